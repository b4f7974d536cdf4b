#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/HomeMenuSeasonPassButtonModel.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
class Slider;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Passes {

// The Home tab's season pass button "HomeMenuSeasonPassButtonView": the season, its current
// tier with the tier's progress bar and "{Xp}/{Req}", the time to the season's end and a badge
// when rewards wait. Looks, first match wins: locked (below the unlock level, or before its
// one-time unlock animation: the locked parts dark "#281779", their texts shaded), waiting
// (the pass not initialised: the waiting indicator), idle (no record or no season), active
// (info, timer, progress, badge), claim-only (as active, without the timer). The unlock
// animation plays 0.2 s after the first unlocked show and marks the player's menu state; a
// light sweep plays 2 to 5 s after every set-up. A press raises OnBtnSeasonPassClickedEvent.
class HomeMenuSeasonPassButtonView : public Tessaly::Mvc::KView<HomeMenuSeasonPassButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuSeasonPassButtonView"
    static constexpr const char* BTN_SEASON_PASS = "BtnSeasonPass";
    static constexpr const char* BTN_LOCKED = "BtnSeasonPassLocked";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* ANIMATION_STATE = "HomeMenuButtonAnimation";
    static constexpr const char* UNLOCK_ANIMATION_STATE = "UnlockAnimation";
    static constexpr const char* LOCKED_COLOR = "#281779";
    static constexpr const char* UNLOCKED_COLOR = "#FFFFFF";
    static constexpr float UNLOCK_ANIMATION_DELAY = 0.2f;
    static constexpr float ANIMATION_WAIT_MIN = 2.0f;
    static constexpr float ANIMATION_WAIT_MAX = 5.0f;

    Core::KEventHandler<> OnBtnSeasonPassClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* LockedStateContainer = nullptr;
        Platform::SceneObject* BallAnimationContainer = nullptr;
        Platform::SceneObject* ButtonAnimationContainer = nullptr;
        Platform::SceneObject* InfoContainer = nullptr;
        Platform::SceneObject* TimerContainer = nullptr;
        Platform::SceneObject* WaitingIndicator = nullptr;
        Platform::SceneObject* LockInfoContainer = nullptr;
        Platform::SceneObject* ClaimBadge = nullptr;
        Platform::Text* TxtSeasonName = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        Platform::Text* TxtTier = nullptr;
        Platform::Text* TxtProgress = nullptr;
        Platform::Text* TxtRequiredLevel = nullptr;
        Platform::Slider* ProgressSlider = nullptr;
        UI::Controls::KButton* BtnSeasonPass = nullptr;
        UI::Controls::KButton* BtnLocked = nullptr;
        Platform::AnimationPlayer* UnlockAnimator = nullptr;
        UI::Views::AnimViewController* UnlockAnimView = nullptr;
        Platform::AnimationPlayer* ButtonAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Below the unlock level, or the unlock animation not played yet.
    bool IsLocked() const;
    // Unlocked by level and the unlock animation still to play.
    bool AllowPlayUnlockAnimation() const;
    // The whole set-up: badge, texts, slider, states, animations.
    void Init();
    void InitStates();
    void OnBtnSeasonPassClicked();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override { Init(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitTexts();
    void InitSlider();
    void InitAnimations();
    void InitTimer();
    void SetLockedLook(bool locked);
    void PlayUnlockAnimation();
    Platform::Routine PlayButtonAnimation();
    void OnUnlockAnimationFinished(Core::KEventSender, const Core::KEventArgs&) { InitStates(); }
    void OnDurationTicked(Core::KEventSender, const Core::KEventArgs&);

    SceneReferences _references;
    // The unlock animation is waiting for its delay, so a second set-up does not start it again.
    bool _unlockAnimationPending = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
