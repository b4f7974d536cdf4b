/*
 * Shows a box's pictures with nothing that changes over time, so it needs no timer or event
 * subscriptions. The button listener lives from show to hide, and a click plays the feedback and
 * opens the info popup.
 */
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Locked.h"

#include "app/Feedback.h"
#include "boxes/presentation/area/BoxAreaSlotSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "BoxAreaSlotViewStateFull_Locked";
}

void BoxAreaSlotViewStateFull_Locked::SetSceneReferences(const SceneReferences& r) {
    SetBoxImages(r.ImgBoxTop, r.ImgBoxBottom);
    _btnShowBoxInfoPopup = r.BtnShowBoxInfoPopup;
}

void BoxAreaSlotViewStateFull_Locked::OnShow() {
    ShowBoxPictures();
    if (auto* button = _btnShowBoxInfoPopup.Get())
        button->AddOnClickListener([this] { OnBtnShowBoxInfoPopupClicked(); });
}

void BoxAreaSlotViewStateFull_Locked::OnHide() {
    // Undoes the listener from OnShow, whose callback captures `this` and would otherwise outlast
    // the showing.
    if (auto* button = _btnShowBoxInfoPopup.Get()) button->RemoveOnClickListener();
}

void BoxAreaSlotViewStateFull_Locked::OnBtnShowBoxInfoPopupClicked() {
    constexpr const char* STEP = "OnBtnShowBoxInfoPopupClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // Without a box the click gives its feedback and nothing else.
    if (_boxData) BoxAreaSlotSupport::OpenBoxInfoPopup(OWNER, STEP, *_boxData);
}

}  // namespace Tessaly::Swishvale::Lobby
