/*
 * Opens a finished box along one of two paths. Outside tutorial step 9 a click turns on the
 * waiting indicator and passes the box's id to the box manager; the indicator goes off when the
 * manager reports a failed open, or on the next show. During step 9 the tutorial part opens its
 * own box and the indicator is not used. The click listener and the failure subscription last from
 * show to hide.
 */
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Unlocked.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/ITutorialBoxPart.h"
#include "boxes/presentation/area/BoxAreaSlotSupport.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::ITutorialBoxPart;
constexpr const char* OWNER = "BoxAreaSlotViewStateFull_Unlocked";
}  // namespace

void BoxAreaSlotViewStateFull_Unlocked::SetSceneReferences(const SceneReferences& r) {
    SetBoxImages(r.ImgBoxTop, r.ImgBoxBottom);
    _btnOpen = r.BtnOpen;
    _waitingResponse = r.WaitingResponse;
}

void BoxAreaSlotViewStateFull_Unlocked::SetWaitingResponse(bool shown) {
    if (Platform::SceneObject* waiting = _waitingResponse.Get()) waiting->SetActive(shown);
}

void BoxAreaSlotViewStateFull_Unlocked::OnShow() {
    // A successful open does not turn the indicator off here, so without this reset the next box
    // shown in the slot could start with it on.
    SetWaitingResponse(false);
    ShowBoxPictures();
    BoxAreaSlotSupport::NameButtonForTutorial(_btnOpen.Get(), BUTTON_NAME, TUTORIAL_BUTTON_NAME, OWNER);
    if (auto* button = _btnOpen.Get()) button->AddOnClickListener([this] { OnBtnOpenClicked(); });
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnShow"))
        _subscriptions.Add(boxes->OnBoxOpenFailedEvent, this,
                           &BoxAreaSlotViewStateFull_Unlocked::OnBoxOpenFailed);
}

void BoxAreaSlotViewStateFull_Unlocked::OnHide() {
    if (auto* button = _btnOpen.Get()) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// The click listener is still attached, so the player can try again once the indicator is off.
void BoxAreaSlotViewStateFull_Unlocked::OnBoxOpenFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaitingResponse(false);
}

void BoxAreaSlotViewStateFull_Unlocked::OnBtnOpenClicked() {
    constexpr const char* STEP = "OnBtnOpenClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // The ordinary path sits inside this branch and returns; everything below it belongs to
    // tutorial step 9.
    if (!Application::Helpers::TutorialHelper::IsBoxStepInProgress(BOX_STEP_OPEN_TUTORIAL_BOX, OWNER)) {
        if (!_boxData) return;
        auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, STEP);
        // Checked before the indicator goes on, since without a manager no failure event would
        // turn it off again.
        if (boxes == nullptr) return;
        // Comes before the request, so a failure raised during FinishUnlockProcess can still
        // switch the indicator off; in the reverse order it would stay on.
        SetWaitingResponse(true);
        boxes->FinishUnlockProcess(_boxData->ItemInstanceId);
        return;
    }
    auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, STEP);
    if (tutorial == nullptr) return;
    // When the tutorial refuses, the click ends here: no step is sent to analytics and no box is
    // opened.
    if (!tutorial->AllowOpenTutorialBox()) return;
    Infrastructure::Services::Analytics::AnalyticService::SendTutorialStep(
        OWNER, STEP, Infrastructure::Services::Analytics::FirebaseAnalyticHelper::Tutorial_Step_17, "");
    tutorial->OpenTutorialBox();
}

}  // namespace Tessaly::Swishvale::Lobby
