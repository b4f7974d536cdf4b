#pragma once

#include "boxes/presentation/area/BoxAreaSlotFullSubState.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// A box ready to open: the Open button asks the box manager to open it and shows the waiting
// indicator until the box leaves the slot (the area's refresh) or the open fails. During the
// tutorial's Box step 9 the tutorial opens its own box instead.
class BoxAreaSlotViewStateFull_Unlocked : public BoxAreaSlotFullSubState {
public:
    static constexpr const char* BUTTON_NAME = "Btn_BoxSlot_Open";
    static constexpr const char* TUTORIAL_BUTTON_NAME = "Btn_BoxSlot_TutorialBoxOpen";
    // The tutorial's Box step that opens the tutorial box from this button.
    static constexpr int BOX_STEP_OPEN_TUTORIAL_BOX = 9;

    struct SceneReferences {
        Platform::Image* ImgBoxTop = nullptr;
        Platform::Image* ImgBoxBottom = nullptr;
        UI::Controls::KButton* BtnOpen = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    UI::Controls::KButton* BtnOpen() const { return _btnOpen.Get(); }
    Platform::SceneObject* WaitingResponse() const { return _waitingResponse.Get(); }

    void OnBtnOpenClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OnBoxOpenFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void SetWaitingResponse(bool shown);

    Platform::Weak<UI::Controls::KButton> _btnOpen;
    Platform::Weak<Platform::SceneObject> _waitingResponse;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
