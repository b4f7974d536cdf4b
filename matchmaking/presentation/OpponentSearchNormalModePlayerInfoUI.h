#pragma once

#include <vector>

#include "matchmaking/presentation/OpponentSearchPlayerInfoUI.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Matchmaking {

// The normal-mode panel adds the court's entry fee and the coins that fly from it to the
// reward counter once the opponent is found.
class OpponentSearchNormalModePlayerInfoUI : public OpponentSearchPlayerInfoUI {
public:
    static constexpr float ENTRANCE_COST_DURATION = 1.0f;
    static constexpr float COIN_MOVE_DURATION = 0.5f;
    // Between one coin's start and the next one's.
    static constexpr float COIN_STAGGER = 0.05f;

    // The coins start hidden; each shows while it flies.
    void SetNormalModeReferences(BorderedText* txtEntryFee, std::vector<Platform::Image*> animationCoinList);
    BorderedText* TxtEntryFee() const { return _txtEntryFee; }
    const std::vector<Platform::Image*>& AnimationCoinList() const { return _animationCoinList; }

    void SetEntranceCost(int cost);
    // Counts the fee down from `cost` to 0.
    void PlayEntranceCostAnimation(int cost);
    // Every coin, in list order, flies to about `target` (scene position), staggered.
    void PlayCoinAnimation(Platform::Vec3 target);
    // One coin: to the target shifted up or down by a random amount up to 1 scene unit.
    void CoinAnimation(Platform::Image* coin, Platform::Vec3 target, float delay);

private:
    BorderedText* _txtEntryFee = nullptr;
    std::vector<Platform::Image*> _animationCoinList;
};

}  // namespace Tessaly::Swishvale::Matchmaking
