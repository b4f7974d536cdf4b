#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "common/CourtConfigData.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Matchmaking {

struct OpponentSearchNormalModeRewardsUIData : Core::Behaviours::KBehaviourData {
    // The court being entered.
    Data::CourtConfigInfoData CourtConfigInfoData;
};

// The normal search's reward counter between the panels: the court's coin reward counted up,
// and on a court whose first leaderboard is the ring board the ring group in place of the
// coins once the count is over.
class OpponentSearchNormalModeRewardsUI
    : public Core::Behaviours::KBehaviour<OpponentSearchNormalModeRewardsUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr float REWARDS_DURATION = 1.0f;
    static constexpr float RING_BOUNCE_SCALE = 1.1f;

    struct SceneReferences {
        // Also where the coins fly to.
        BorderedText* TxtCoinRewards = nullptr;
        Platform::SceneObject* GoCoinRewardsContainer = nullptr;
        Platform::SceneObject* GoRingRewardsContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    BorderedText* TxtCoinRewards() const { return _references.TxtCoinRewards; }
    const SceneReferences& References() const { return _references; }

    // Counter "0", coin group shown, ring group hidden.
    void Init();
    void InitTexts();
    void InitContainers();
    // Counts from 0 up to `rewards` over a second after `delay`; then the ring swap, if any.
    void PlayRewardsAnimation(int rewards, float delay);

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override {}

private:
    void ShowRingRewards();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Matchmaking
