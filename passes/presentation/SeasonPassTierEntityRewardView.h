#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/SeasonPassTierEntityRewardModel.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class CanvasGroup;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Passes {

// A reward slot of a container: the opacity group the widget hangs under, its lock image and
// the lock-opening animation (its object is activated to play it once).
struct SeasonPassTierRewardSlot {
    Platform::CanvasGroup* CgReward = nullptr;
    Platform::SceneObject* GoLockImage = nullptr;
    Tessaly::UI::Views::AnimViewController* LockAnimViewController = nullptr;
};

// The box of one track of a tier row: the track's state (Locked: lock and locked mark;
// Claimable: the claim area; Claimed: the claimed mark over the rewards at 0.66 opacity;
// Active: the rewards only), the claim button and the lock-opening, claimable and claimed
// animations. The lock opens once per track of a season (the record's flag), and on a
// premium track only for an owner of the premium pass.
template <typename TModel>
class SeasonPassTierEntityRewardView : public Tessaly::Mvc::KView<TModel> {
public:
    static constexpr const char* BTN_CLAIM = "BtnClaim";
    static constexpr const char* CLAIM_STATE = "Show";
    static constexpr float CLAIMED_ALPHA = 0.66f;
    static constexpr float CLAIMED_FADE_SECONDS = 0.5f;

    Core::KEventHandler<> OnBtnClaimClickedEvent;
    Core::KEventHandler<> OnUnlockAnimationFinishedEvent;

    struct SceneReferences {
        Platform::SceneObject* GoStateAvailable = nullptr;
        Platform::SceneObject* GoStateLocked = nullptr;
        Platform::SceneObject* GoStateClaimed = nullptr;
        Tessaly::UI::Controls::KButton* BtnClaim = nullptr;
        Platform::AnimationPlayer* AnimatorClaim = nullptr;
        Platform::AnimationPlayer* AnimatorClaimed = nullptr;
        // One slot (one-reward container) or top and bottom (two-reward container); the
        // first slot's lock animation is the one whose end is reported.
        std::vector<SeasonPassTierRewardSlot> Slots;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void RefreshState();
    bool AllowPlayUnlockAnimation() const;
    void PlayUnlockAnimation();
    void PlayClaimableAnimation();
    void PlayClaimedAnimation();
    void OnBtnClaimClicked();

protected:
    // "ClaimSingle" or "ClaimDouble".
    virtual const char* ClaimedState() const = 0;
    void OnShow() override;
    void OnRefresh() override { RefreshState(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void SetGroupAlpha(float alpha);

    SceneReferences _references;
    std::vector<Platform::TweenPtr> _fades;
    Platform::Subscriptions _subscriptions;
};

class SeasonPassTierEntitySingleRewardView
    : public SeasonPassTierEntityRewardView<SeasonPassTierEntitySingleRewardModel> {
public:
    // "SeasonPass_Free_SingleRewardContainer" and "SeasonPass_Premium_SingleRewardContainer".
    static const Tessaly::Mvc::KViewTemplate FREE_TEMPLATE;
    static const Tessaly::Mvc::KViewTemplate PREMIUM_TEMPLATE;
    static constexpr const char* CLAIMED_STATE = "ClaimSingle";

protected:
    const char* ClaimedState() const override { return CLAIMED_STATE; }
};

class SeasonPassTierEntityDoubleRewardView
    : public SeasonPassTierEntityRewardView<SeasonPassTierEntityDoubleRewardModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPass_Premium_DoubleRewardContainer"
    static constexpr const char* CLAIMED_STATE = "ClaimDouble";

protected:
    const char* ClaimedState() const override { return CLAIMED_STATE; }
};

}  // namespace Tessaly::Swishvale::Passes
