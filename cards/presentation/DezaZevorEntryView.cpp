/*
 * Draws the entry screen and turns its button presses into events for the controller. Each show
 * runs Init, which hides the waiting indicator and then sets the price or free-entry layout and
 * the gem button's look. While listeners are attached, a gem change redraws that look and a timer
 * tick can switch the layout from paid to free. The presses decide nothing here: they play
 * feedback and raise an event, and the gem press also shows the waiting indicator.
 */
#include "cards/presentation/DezaZevorEntryView.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "cards/application/DezaZevorManager.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "DezaZevorEntryView";

}  // namespace

void DezaZevorEntryView::Init() {
    UI::Controls::SetShown(_references.WaitingResponse, false);
    InitContents();
    InitButtons();
}

// Exactly one of the two entry containers is asked to show. A missing manager counts as not free,
// so the gem entry appears. The price goes to both looks of the gem button, so an EntryCost of 120
// writes "120" twice; without a model it is "0". In the free layout the price texts keep their
// last value.
void DezaZevorEntryView::InitContents() {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "InitContents");
    const bool free = dezaZevor != nullptr && dezaZevor->AllowEntryForFree();
    if (!free) {
        const std::string cost = std::to_string(Model() ? Model()->EntryCost : 0);
        if (BorderedText* text = _references.TxtGemAmount) text->SetText(cost);
        if (BorderedText* text = _references.TxtDisableGemAmount) text->SetText(cost);
    }
    UI::Controls::SetShown(_references.EntryWithAd, free);
    UI::Controls::SetShown(_references.EntryWithGem, !free);
    _isFreeEntryStateActive = free;
}

// Without a currency manager the button takes its disabled look, since the price cannot be
// checked.
void DezaZevorEntryView::InitButtons() {
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "InitButtons");
    const int cost = Model() ? Model()->EntryCost : 0;
    // The look only: a press still reaches the controller, which tests the gems again.
    if (KButton* button = _references.BtnEntryWithGem)
        button->SetDisable(currency == nullptr || !currency->AllowBuyWithGem(cost));
}

void DezaZevorEntryView::OnAddEvents() {
    // Clearing first keeps a repeated call from attaching the same handlers twice.
    OnRemoveEvents();
    const Platform::Weak<DezaZevorEntryView> self(this);
    auto listen = [&self](KButton* button, void (DezaZevorEntryView::*handler)()) {
        if (button == nullptr) return;
        // The listener copies the weak handle, because the local one ends with this method. A
        // press that arrives after the view is gone finds null and does nothing.
        button->AddOnClickListener([self, handler] {
            if (DezaZevorEntryView* view = self.Get()) (view->*handler)();
        });
    };
    listen(_references.BtnHide, &DezaZevorEntryView::OnBtnHideClicked);
    listen(_references.BtnEntryWithGem, &DezaZevorEntryView::OnBtnEntryWithGemClicked);
    listen(_references.BtnEntryWithAd, &DezaZevorEntryView::OnBtnEntryWithAdClicked);
    if (auto* duration = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(duration->OnDurationManagerTimerTickedEvent, this,
                           &DezaZevorEntryView::OnDurationManagerTimerTicked);
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents"))
        _subscriptions.Add(currency->OnGemValueChangedEvent, this, &DezaZevorEntryView::OnGemValueChanged);
}

void DezaZevorEntryView::OnRemoveEvents() {
    for (KButton* button : {_references.BtnHide, _references.BtnEntryWithGem, _references.BtnEntryWithAd})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void DezaZevorEntryView::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // Ticks only move the screen from paid to free. Once the free layout is up they stop here, and
    // the way back to the price is the next InitContents, which every show runs.
    if (_isFreeEntryStateActive) return;
    const auto* dezaZevor = App::AppManagerContainer::Find<App::AppManagerSlot::DezaZevor>();
    if (dezaZevor != nullptr && dezaZevor->AllowEntryForFree()) InitContents();
}

void DezaZevorEntryView::OnGemValueChanged(Core::KEventSender,
                                           const Application::Managers::GemValueChangedEventArgs&) {
    InitButtons();
}

void DezaZevorEntryView::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
}

void DezaZevorEntryView::OnBtnEntryWithAdClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnEntryWithAdClicked");
    Extensions::KExtensions::Raise(OnBtnEntryWithAdClickedEvent, this);
}

void DezaZevorEntryView::OnBtnEntryWithGemClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnEntryWithGemClicked");
    // Shown before the event goes out, so a handler that refuses at once can still turn it off;
    // the other order would leave it on after the refusal.
    UI::Controls::SetShown(_references.WaitingResponse, true);
    Extensions::KExtensions::Raise(OnBtnEntryWithGemClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Cards
