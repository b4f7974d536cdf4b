/*
 * Drives the leave-training question: it switches the pause-menu state as the popup opens and
 * closes, and listens to its two buttons and to the end of training. Stay only hides the popup.
 * Leave hides it and passes a static function to the transition, so the remaining steps do not
 * depend on the popup still existing.
 */
#include "tutorial/presentation/training/QuitTrainingPopup.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "game/application/GamePauseMenuState.h"
#include "game/application/input/InputManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/application/training/TrainingStateManager.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Tutorial {

TESSALY_POPUP(QuitTrainingPopup, Training);

namespace {

using UI::Controls::KButton;

constexpr const char* OWNER = "QuitTrainingPopup";

// Without a state manager the change is skipped and the popup still opens or closes; step names
// the calling method for the lookup.
void SetPauseMenuState(Game::GamePauseMenuState state, const char* step) {
    if (TrainingStateManager* manager = App::Need<TrainingManagerSlot::State>(OWNER, step))
        manager->ChangeGamePauseMenuState(state);
}

}  // namespace

void QuitTrainingPopup::SetReferences(KButton* btnLeave, KButton* btnStay) {
    _btnLeave = btnLeave;
    _btnStay = btnStay;
}

void QuitTrainingPopup::OnShow() {
    SetPauseMenuState(Game::GamePauseMenuState::Enabled, "OnShow");
    AddEvents();
}

void QuitTrainingPopup::OnHide() {
    // Undoes OnShow on every way of closing, whether by Stay, Leave or the end of training.
    SetPauseMenuState(Game::GamePauseMenuState::Disabled, "OnHide");
    RemoveEvents();
}

void QuitTrainingPopup::Init() {
    SetPauseMenuState(Game::GamePauseMenuState::Enabled, "Init");
}

void QuitTrainingPopup::OnAddEvents() {
    // Guards against a second add without a removal between, which would subscribe to the finish
    // event twice.
    if (_isSubscribed) OnRemoveEvents();
    Platform::Weak<QuitTrainingPopup> self(this);
    if (KButton* leave = _btnLeave.Get())
        leave->AddOnClickListener([self] {
            if (QuitTrainingPopup* popup = self.Get()) popup->OnBtnLeaveClicked();
        });
    if (KButton* stay = _btnStay.Get())
        stay->AddOnClickListener([self] {
            if (QuitTrainingPopup* popup = self.Get()) popup->OnBtnStayClicked();
        });
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "OnAddEvents"))
        _subscriptions.Add(state->OnTrainingFinishedEvent, this, &QuitTrainingPopup::OnTrainingFinished);
    _isSubscribed = true;
}

void QuitTrainingPopup::OnRemoveEvents() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    // The buttons are held weakly, so each is checked again here: it may be gone before the popup
    // is.
    if (KButton* leave = _btnLeave.Get()) leave->RemoveOnClickListener();
    if (KButton* stay = _btnStay.Get()) stay->RemoveOnClickListener();
    _subscriptions.Clear();
}

void QuitTrainingPopup::OnBtnStayClicked() {
    Hide();
}

void QuitTrainingPopup::OnTrainingFinished(Core::KEventSender, const TrainingFinishedEventArgs&) {
    // Training can finish after the popup has closed, as it does on the Leave path, and then there
    // is nothing to hide.
    if (Visible()) Hide();
}

void QuitTrainingPopup::OnBtnLeaveClicked() {
    // Hidden before the transition starts, so the pause-menu state is already Disabled when
    // training is finished.
    Hide();
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(&QuitTrainingPopup::LeaveWhenCovered);
    } else {
        // Nothing covers the screen, but the player asked to leave: leave at once.
        Core::Missing(OWNER, "OnBtnLeaveClicked", "TransitionView");
        LeaveWhenCovered();
    }
}

// Each step looks up its own manager, so a missing one skips that step and not the others. The app
// state changes last, after the two steps that need training's own managers.
void QuitTrainingPopup::LeaveWhenCovered() {
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "LeaveWhenCovered"))
        state->FinishTraining();
    if (Game::InputManager* input = App::Need<TrainingManagerSlot::Input>(OWNER, "LeaveWhenCovered"))
        input->SetAllowUpdateShootInputs(false);
    if (App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "LeaveWhenCovered"))
        appState->StopTraining();
}

}  // namespace Tessaly::Swishvale::Tutorial
