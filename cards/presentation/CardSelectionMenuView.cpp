/*
 * Runs the card selection screen around its two slot containers: it shows and hides them, writes
 * the opponent's figures, and handles the buttons, the hint and the highlight overlay. When the
 * highlight runs, the hint is hidden at its start and comes up when the overlay has faded. That
 * sequence goes from InitHighlight through a timer to OnHighlightTimerStop and its tween, and
 * OnHide cleans up after it at whichever stage it stands. Done and Auto leave the view as events,
 * Done only after a random wait.
 */
#include "cards/presentation/CardSelectionMenuView.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotContainerUI.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/presentation/OpponentSearchPlayerInfoUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "services/infrastructure/TimerService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "CardSelectionMenuView";

// A text left unset in the scene references is skipped, so callers need no test of their own.
void Write(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The "{0:0}%" of the search screens' panels.
void WritePoints(Platform::Text* text, float ratio) {
    if (text != nullptr) text->SetText(Matchmaking::OpponentSearchPlayerInfoUI::FormatPoints(ratio));
}

}  // namespace

void CardSelectionMenuView::OnShow() {
    if (_references.DeckContainer != nullptr) _references.DeckContainer->Show();
    if (_references.InventoryContainer != nullptr) _references.InventoryContainer->Show();
    InitOpponentContent();
    InitHighlight();
}

// Besides hiding the containers this ends a highlight in progress: the subscription and the timer
// if it is still waiting, the tween if it is already fading. Without the kill the fade could run
// on and bring up the hint on a hidden view.
void CardSelectionMenuView::OnHide() {
    if (_references.DeckContainer != nullptr) _references.DeckContainer->Hide();
    if (_references.InventoryContainer != nullptr) _references.InventoryContainer->Hide();
    _subscriptions.Clear();
    _highlightTimer.reset();
    if (Platform::CanvasGroup* overlay = _references.HighlightOverlay) Platform::Tweens::Kill(overlay);
}

void CardSelectionMenuView::OnAddEvents() {
    // The listeners hold the view weakly, so a click after its destruction does nothing.
    // OnRemoveEvents takes them off the same three buttons.
    const Platform::Weak<CardSelectionMenuView> self(this);
    if (UI::Controls::KButton* done = _references.BtnDone)
        done->AddOnClickListener([self] {
            if (CardSelectionMenuView* view = self.Get()) view->OnBtnDoneClicked();
        });
    if (UI::Controls::KButton* automatic = _references.BtnAuto)
        automatic->AddOnClickListener([self] {
            if (CardSelectionMenuView* view = self.Get()) view->OnBtnAutoClicked();
        });
    if (UI::Controls::KButton* waiting = _references.BtnWaitingForOpponent)
        waiting->AddOnClickListener([self] {
            if (CardSelectionMenuView* view = self.Get()) view->OnBtnWaitingForOpponentClicked();
        });
}

void CardSelectionMenuView::OnRemoveEvents() {
    for (UI::Controls::KButton* button :
         {_references.BtnDone, _references.BtnAuto, _references.BtnWaitingForOpponent})
        if (button != nullptr) button->RemoveOnClickListener();
}

// Without a model the texts keep what they showed before.
void CardSelectionMenuView::InitOpponentContent() {
    if (!_model) return;
    Write(_references.TxtOpponentName, _model->OpponentName);
    Write(_references.TxtOpponentLevel, std::to_string(_model->OpponentLevel));
    Write(_references.TxtOpponentWinStreak, std::to_string(_model->OpponentWinStreak));
    WritePoints(_references.TxtPoints1, _model->OpponentShotCount1PointRatio);
    WritePoints(_references.TxtPoints2, _model->OpponentShotCount2PointRatio);
    WritePoints(_references.TxtPoints3, _model->OpponentShotCount3PointRatio);
}

// With 0 or 2 matches played the hint is shown at once and the overlay is switched off. With
// exactly 1 the hint is held back, the overlay comes up, and the timer decides when it goes.
void CardSelectionMenuView::InitHighlight() {
    Platform::CanvasGroup* overlay = _references.HighlightOverlay;
    const auto* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "InitHighlight");
    // Only the first card selection after the player's first match is highlighted.
    if (stats == nullptr || stats->Stats().CareerData.TotalMatchCount != 1 || overlay == nullptr) {
        SetHintShown(true);
        if (overlay != nullptr) overlay->Object().SetActive(false);
        return;
    }
    SetHintShown(false);
    // A finished fade leaves the alpha at 0, so it is put back before the overlay is shown again.
    overlay->SetAlpha(1.0f);
    overlay->Object().SetActive(true);
    auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "InitHighlight");
    if (timers == nullptr) return;
    _highlightTimer = timers->CreateTimer(HIGHLIGHT_TIMER_ID);
    // Subscribed before the timer starts, so that its stop cannot be missed.
    _subscriptions.Add(_highlightTimer->OnStop, this, &CardSelectionMenuView::OnHighlightTimerStop);
    _highlightTimer->StartTimer(HIGHLIGHT_DURATION, HIGHLIGHT_DURATION, false);
}

// Lets go of the subscription and the timer, which are made anew for the next highlight, then
// fades the overlay from its current alpha to 0. The overlay is switched off and the hint shown
// only when the fade is complete.
void CardSelectionMenuView::OnHighlightTimerStop(Services::Timer::KTimer&, float) {
    _subscriptions.Clear();
    _highlightTimer.reset();
    Platform::CanvasGroup* overlay = _references.HighlightOverlay;
    if (overlay == nullptr) return;
    const Platform::Weak<CardSelectionMenuView> self(this);
    // The overlay is passed as the tween's target, the same object OnHide gives to Kill to stop
    // this fade.
    Platform::Tweens::To(
        overlay, [overlay] { return overlay->Alpha(); }, [overlay](float alpha) { overlay->SetAlpha(alpha); },
        0.0f, HIGHLIGHT_FADE_DURATION)
        ->OnComplete([self] {
            CardSelectionMenuView* view = self.Get();
            if (view == nullptr) return;
            if (Platform::CanvasGroup* faded = view->_references.HighlightOverlay)
                faded->Object().SetActive(false);
            view->SetHintShown(true);
        });
}

// The object's active flag decides, not its alpha, so the answer is still true during the fade.
bool CardSelectionMenuView::IsHighlightActive() const {
    const Platform::CanvasGroup* overlay = _references.HighlightOverlay;
    return overlay != nullptr && overlay->Object().ActiveSelf();
}

void CardSelectionMenuView::SetHintShown(bool shown) {
    UI::Controls::SetShown(_references.CardSelectInfo, shown);
}

// With 3 selectable cards, 2 chosen ones show the hint and 3 hide it. An active highlight keeps it
// hidden whatever the count.
void CardSelectionMenuView::RefreshCardSelectInfo(int selectedCount) {
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "RefreshCardSelectInfo");
    if (cards == nullptr) return;
    SetHintShown(selectedCount < cards->GetSelectableCardCountByLevel() && !IsHighlightActive());
}

void CardSelectionMenuView::SetTimerText(const std::string& text) {
    Write(_references.TxtTimer, text);
}

void CardSelectionMenuView::ActivateClickBlocker() {
    UI::Controls::SetShown(_references.ClickBlocker, true);
}

// The waiting button appears at once, but the event follows only after the delay, so listeners
// hear of the click up to MAX_OPPONENT_WAIT later.
void CardSelectionMenuView::OnBtnDoneClicked() {
    if (UI::Controls::KButton* waiting = _references.BtnWaitingForOpponent) waiting->Object().SetActive(true);
    SetHintShown(false);
    if (Platform::CanvasGroup* overlay = _references.HighlightOverlay) overlay->Object().SetActive(false);
    // The opponent "chooses" for a while; both ends of the range can be drawn.
    const float delay = Platform::Random::Shared().Range(0.0f, MAX_OPPONENT_WAIT);
    Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), delay, [self = Platform::Weak<CardSelectionMenuView>(this)] {
            // The view is looked up again when the delay is over; if it was destroyed in the
            // meantime, no event is raised.
            if (CardSelectionMenuView* view = self.Get())
                Extensions::KExtensions::Raise(view->OnBtnDoneClickedEvent, view);
        });
}

// Raised at once, without the wait that Done has.
void CardSelectionMenuView::OnBtnAutoClicked() {
    Extensions::KExtensions::Raise(OnBtnAutoClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Cards
