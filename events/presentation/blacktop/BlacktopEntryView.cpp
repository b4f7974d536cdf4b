/*
 * Draws the court offer and turns button presses into events for its controller. Each show clears
 * the waiting marker and then fills picture, texts and button state from the model, so the model
 * must be set first. While the listeners are attached, a change in the coin balance refreshes the
 * Enter button alone. The view decides nothing about entering: it marks the wait, raises the event
 * and leaves the outcome to the listener.
 */
#include "events/presentation/blacktop/BlacktopEntryView.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "BlacktopEntryView";

using Provider = Infrastructure::Services::SpriteResourceProvider;
using Tessaly::Extensions::KExtensions;

}  // namespace

// Gives 0 when there is no court, so the fee can be read without a check by the caller.
int BlacktopEntryView::EntryFee() const {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    return court != nullptr ? court->CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value : 0;
}

// An earlier Enter may have left the marker on when the panel closed, so it is cleared before
// anything is drawn.
void BlacktopEntryView::OnShow() {
    SetWaitingResponseActive(false);
    Init();
}

void BlacktopEntryView::Init() {
    InitImages();
    InitTexts();
    InitButtons();
}

// A court without environment data leaves the picture as it was. The sprite is looked up by the
// environment's name after RemoveWhiteSpaces, so renaming an environment also changes the sprite
// it asks for.
void BlacktopEntryView::InitImages() {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    if (court == nullptr || !court->CourtEnvironmentConfigData) return;
    Provider::SetPicture(_references.ImgCourt, Provider::GetBlacktopCourt_Large(Provider::RemoveWhiteSpaces(
                                                   court->CourtEnvironmentConfigData->Name)));
}

void BlacktopEntryView::InitTexts() {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    if (court == nullptr) return;
    // A court without an environment has no name to show: its id stands in.
    if (_references.TxtCourtName != nullptr)
        _references.TxtCourtName->SetText(KExtensions::ToUpperInvariant(
            court->CourtEnvironmentConfigData ? court->CourtEnvironmentConfigData->Name : court->Id));
    // Both labels get the same text, one for each look of the button, so InitButtons can switch
    // the look without touching them.
    const std::string fee = Platform::Device::FormatWhole(EntryFee());
    if (_references.TxtEntryFee != nullptr) _references.TxtEntryFee->SetText(fee);
    if (_references.TxtDisableEntryFee != nullptr) _references.TxtDisableEntryFee->SetText(fee);
}

// If the currency manager is missing the button keeps its enabled look; the controller checks
// again on the press. With a fee of 500, the disabled look appears as soon as
// AllowBuyWithCoin(500) turns false.
void BlacktopEntryView::InitButtons() {
    if (_references.BtnEnter == nullptr) return;
    const auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    _references.BtnEnter->SetDisable(currency != nullptr && !currency->AllowBuyWithCoin(EntryFee()));
}

void BlacktopEntryView::SetWaitingResponseActive(bool active) {
    if (_references.GoWaitingResponse != nullptr) _references.GoWaitingResponse->SetActive(active);
}

// The marker goes on before the event is raised, because a listener that refuses turns it off
// while handling the event. In the other order a refusal would leave the marker showing.
void BlacktopEntryView::OnBtnEnterClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnEnterClicked");
    _allowPlayAnimation = true;
    SetWaitingResponseActive(true);
    KExtensions::Raise(OnBtnEnterClickedEvent, this);
}

void BlacktopEntryView::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    KExtensions::Raise(OnBtnHideClickedEvent, this);
}

// Removing first keeps a second call from stacking listeners. The button listeners hold a weak
// reference, so a press that arrives after the view is gone does nothing.
void BlacktopEntryView::OnAddEvents() {
    OnRemoveEvents();
    const Platform::Weak<BlacktopEntryView> self(this);
    if (_references.BtnEnter != nullptr)
        _references.BtnEnter->AddOnClickListener([self] {
            if (BlacktopEntryView* view = self.Get()) view->OnBtnEnterClicked();
        });
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (BlacktopEntryView* view = self.Get()) view->OnBtnHideClicked();
        });
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents"))
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { InitButtons(); });
}

// Drops the button listeners and the coin subscription together; OnAddEvents relies on this for
// its clean start.
void BlacktopEntryView::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnEnter, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Events
