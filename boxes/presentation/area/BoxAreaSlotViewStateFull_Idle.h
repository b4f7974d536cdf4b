#pragma once

#include <memory>

#include "boxes/presentation/area/BoxAreaSlotFullSubState.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// A box waiting to be unlocked: its unlock time and the unlock button, which opens the box
// info popup. A hand points at the button from the 10th to the 15th second the view is shown,
// counted by the timer service's timer "BoxAreaSlotViewStateFull_Idle_" + ItemInstanceId.
class BoxAreaSlotViewStateFull_Idle : public BoxAreaSlotFullSubState {
public:
    static constexpr int TIMER_INTERVAL = 1;
    static constexpr float IDLE_STATE_HAND_ANIM_SHOW_TIME = 5.0f;
    static constexpr float IDLE_STATE_HAND_ANIM_DURATION = 10.0f;
    static constexpr const char* TIMER_NAME_PREFIX = "BoxAreaSlotViewStateFull_Idle_";
    static constexpr const char* BUTTON_NAME = "Btn_BoxSlot_Unlock";
    static constexpr const char* TUTORIAL_BUTTON_NAME = "Btn_BoxSlot_TutorialBoxUnlock";
    // The tutorial's Box step that waits for this button.
    static constexpr int BOX_STEP_SLOT_TO_UNLOCK = 2;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtDuration = nullptr;
        Platform::Image* ImgBoxTop = nullptr;
        Platform::Image* ImgBoxBottom = nullptr;
        UI::Controls::KButton* BtnUnlock = nullptr;
        Platform::SceneObject* GoHandAnim = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    Components::UI::BorderedTextUIComponent* TxtDuration() const { return _txtDuration.Get(); }
    UI::Controls::KButton* BtnUnlock() const { return _btnUnlock.Get(); }
    Platform::SceneObject* GoHandAnim() const { return _goHandAnim.Get(); }
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

    void OnBtnUnlockClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void StartHandTimer();
    void OnTimerTick(Services::Timer::KTimer& timer, float elapsed);
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void SetHandShown(bool shown);

    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtDuration;
    Platform::Weak<UI::Controls::KButton> _btnUnlock;
    Platform::Weak<Platform::SceneObject> _goHandAnim;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
