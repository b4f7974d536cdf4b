#pragma once

#include "matchmaking/presentation/OpponentSearchAnimationController.h"

namespace Tessaly::Swishvale::Matchmaking {

// The normal-mode search: the VS label drops in while searching; when the opponent is found
// the entry-fee badges pop in, the coin sound follows 0.8 s later, and the part is over 1.0 s
// after the found moment.
class OpponentSearchNormalModeAnimationController : public OpponentSearchAnimationController {
public:
    static constexpr float COIN_MOVE_SFX_DELAY = 0.8f;
    static constexpr float ANIMATIONS_FINISHED_DELAY = 1.0f;

    void SetEntryFeeReferences(Element* playerEntryFeeContainer, Element* opponentEntryFeeContainer) {
        _playerEntryFeeContainer = playerEntryFeeContainer;
        _opponentEntryFeeContainer = opponentEntryFeeContainer;
    }
    Element* PlayerEntryFeeContainer() const { return _playerEntryFeeContainer; }
    Element* OpponentEntryFeeContainer() const { return _opponentEntryFeeContainer; }

    void PlayMenuShowAnimation() override;

protected:
    // Both fee badges flat and wide (1.5, 0, 1), shown.
    void OnInit() override;
    void PlayOpponentFoundAnimation() override;

private:
    void PlayEntryFeeAnimation();
    void PlaySfxCoinMove();

    Element* _playerEntryFeeContainer = nullptr;
    Element* _opponentEntryFeeContainer = nullptr;
};

}  // namespace Tessaly::Swishvale::Matchmaking
