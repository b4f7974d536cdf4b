#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonModel.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Lobby {

// The play area's Blacktop button "PlayAreaMenuBlacktopButtonView". Its looks: locked (Blacktop
// below its unlock level, or unlocked before its one-time unlock animation has played: the
// padlock with the level, the white art dark "#281779", the texts shaded); unlocked and
// waiting (the manager not initialised: the waiting marker, not pressable); unlocked and ready
// (its idle animation "PlayAreaBlacktopButtonAnimation"). The unlock animation plays 0.2 s after
// the first show once unlocked and marks the "BlacktopButton" menu state (saved); its end
// redraws the button. A press of the ready button shows the waiting marker and raises
// OnBtnBlacktopClickedEvent.
class PlayAreaMenuBlacktopButtonView : public Tessaly::Mvc::KView<PlayAreaMenuBlacktopButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuBlacktopButtonView"
    static constexpr const char* BTN_BLACKTOP = "BtnBlacktop";
    static constexpr const char* BTN_LOCKED = "BtnBlacktopLocked";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* ANIMATION_STATE = "PlayAreaBlacktopButtonAnimation";
    static constexpr const char* UNLOCK_ANIMATION_STATE = "UnlockAnimation";
    static constexpr const char* LOCKED_COLOR = "#281779";
    static constexpr const char* UNLOCKED_COLOR = "#FFFFFF";
    static constexpr float UNLOCK_ANIMATION_DELAY = 0.2f;

    // Sender the view, empty arguments.
    Core::KEventHandler<> OnBtnBlacktopClickedEvent;

    struct SceneReferences {
        UI::Controls::KButton* BtnBlacktop = nullptr;
        UI::Controls::KButton* BtnLocked = nullptr;
        Components::UI::BorderedTextUIComponent* TxtRequiredLevel = nullptr;
        // The white art the locked look darkens.
        Platform::SceneObject* LockedStateManipulationContainer = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        Platform::AnimationPlayer* UnlockAnimator = nullptr;
        UI::Views::AnimViewController* UnlockAnimController = nullptr;
        Platform::AnimationPlayer* ContentAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Blacktop unlocked and the button's unlock animation not played yet.
    bool AllowPlayUnlockAnimation() const;
    void RefreshStates();
    void SetWaitingResponse(bool on);
    void OnBtnBlacktopClicked();

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshStates(); }
    void OnHide() override { _unlockAnimationPending = false; }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitButtons();
    void InitUnlockAnimation();
    void ShowLockedState();
    void HideLockedState();
    void SetLockedLook(bool locked);
    Platform::Routine PlayUnlockAnimation();

    SceneReferences _references;
    // The unlock animation waits for its delay: a second show does not start it again.
    bool _unlockAnimationPending = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
