/*
 * Keeps the time left and the gem price of a running unlock current while the view is visible.
 * OnShow writes both once, then subscribes to the duration clock, the app-enter event and the box
 * manager's skip failure; their handlers lead to RefreshDuration or RefreshSkipPrice. The seconds
 * are not stored here: each refresh asks RemainingSeconds again. OnHide removes the click listener
 * and the subscriptions together.
 */
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_InProgress.h"

#include <string>

#include "app/AppEnterEventArgs.h"
#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/IAppController.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/ITutorialBoxPart.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/presentation/area/BoxAreaSlotSupport.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::ITutorialBoxPart;

using Application::Calculators::PriceCalculator;

constexpr const char* OWNER = "BoxAreaSlotViewStateFull_InProgress";

}  // namespace

void BoxAreaSlotViewStateFull_InProgress::SetSceneReferences(const SceneReferences& r) {
    _txtUnlockPrice = r.TxtUnlockPrice;
    _txtDuration = r.TxtDuration;
    SetBoxImages(r.ImgBoxTop, r.ImgBoxBottom);
    _btnSkip = r.BtnSkip;
}

// Looks the live record up on each call, because the clock counts that one down and not the slot's
// copy. The copy's duration is the fallback once the live record is gone, and no box gives 0.
int BoxAreaSlotViewStateFull_InProgress::RemainingSeconds() const {
    if (!_boxData) return 0;
    const Data::TimedBoxData* live = BoxAreaSlotSupport::LiveBox(_boxData->ItemInstanceId);
    // The time text and the price both start from this rounding, so 59.6 seconds left count as 60
    // for either.
    return PriceCalculator::ToWholeSeconds(live != nullptr ? live->Duration : _boxData->Duration);
}

void BoxAreaSlotViewStateFull_InProgress::OnShow() {
    // One reading serves both texts, so they agree on the first display.
    const int seconds = RemainingSeconds();
    if (auto* text = _txtDuration.Get()) text->SetText(BoxAreaSlotSupport::FormatDuration(seconds));
    // The first price skips the IsPriceRefreshSecond test; otherwise the text would keep its old
    // content until the next refresh second. With an interval of 60 and 130 seconds left, the
    // price for 130 shows at once and the next change comes at 120.
    if (auto* text = _txtUnlockPrice.Get())
        text->SetText(std::to_string(PriceCalculator::CalculateUnlockingBoxGemPrice(seconds)));
    ShowBoxPictures();
    BoxAreaSlotSupport::NameButtonForTutorial(_btnSkip.Get(), BUTTON_NAME, TUTORIAL_BUTTON_NAME, OWNER);

    if (auto* button = _btnSkip.Get()) button->AddOnClickListener([this] { OnBtnSkipClicked(); });
    // Each source is looked up and subscribed on its own, so a missing one costs only its own
    // updates.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnShow"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &BoxAreaSlotViewStateFull_InProgress::OnDurationTicked);
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnShow"))
        _subscriptions.Add(boxes->OnBoxUnlockSkipFailedEvent, this,
                           &BoxAreaSlotViewStateFull_InProgress::OnBoxUnlockSkipFailed);
    if (App::IAppController* app = App::IAppController::Instance())
        _subscriptions.Add(app->OnAppEnterEvent(), this, &BoxAreaSlotViewStateFull_InProgress::OnAppEnter);
    else
        Core::Missing(OWNER, "OnShow", "AppController");
}

void BoxAreaSlotViewStateFull_InProgress::OnHide() {
    if (auto* button = _btnSkip.Get()) button->RemoveOnClickListener();
    // Drops all three event subscriptions, whose handlers are bound to this view.
    _subscriptions.Clear();
}

void BoxAreaSlotViewStateFull_InProgress::RefreshDuration() {
    if (auto* text = _txtDuration.Get())
        text->SetText(BoxAreaSlotSupport::FormatDuration(RemainingSeconds()));
    RefreshSkipPrice();
}

void BoxAreaSlotViewStateFull_InProgress::RefreshSkipPrice() {
    const int seconds = RemainingSeconds();
    // On other seconds the text is left as it is: with an interval of 60, the price written at 120
    // still stands at 119 and is replaced at 60.
    if (!PriceCalculator::IsPriceRefreshSecond(seconds)) return;
    if (auto* text = _txtUnlockPrice.Get())
        text->SetText(std::to_string(PriceCalculator::CalculateUnlockingBoxGemPrice(seconds)));
}

void BoxAreaSlotViewStateFull_InProgress::OnDurationTicked(Core::KEventSender, const Core::KEventArgs&) {
    RefreshDuration();
}

void BoxAreaSlotViewStateFull_InProgress::OnAppEnter(Core::KEventSender, const App::AppEnterEventArgs&) {
    RefreshDuration();
}

void BoxAreaSlotViewStateFull_InProgress::OnBoxUnlockSkipFailed(Core::KEventSender, const Core::KEventArgs&) {
    RefreshSkipPrice();
}

void BoxAreaSlotViewStateFull_InProgress::OnBtnSkipClicked() {
    constexpr const char* STEP = "OnBtnSkipClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // Only tutorial step 5 is completed here; at other times the click goes straight to the popup.
    if (Application::Helpers::TutorialHelper::IsBoxStepInProgress(BOX_STEP_OPEN_NOW, OWNER)) {
        if (auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, STEP))
            tutorial->CompleteBoxPartTutorialStep();
    }
    // The click itself neither spends gems nor changes the box; it only opens the popup.
    if (_boxData) BoxAreaSlotSupport::OpenBoxInfoPopup(OWNER, STEP, *_boxData);
}

}  // namespace Tessaly::Swishvale::Lobby
