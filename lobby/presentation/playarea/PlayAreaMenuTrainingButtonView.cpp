/*
 * Turns a tap on the training button into a click sound, a haptic and then the click event, with
 * the listener attached in OnAddEvents and taken off in OnRemoveEvents.
 */
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonView.h"

#include "app/Feedback.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuTrainingButtonView";
}

void PlayAreaMenuTrainingButtonView::OnAddEvents() {
    // The lambda holds a bare `this`, so the listener has to come off before the view goes.
    if (_btnTraining) _btnTraining->AddOnClickListener([this] { OnBtnTrainingClicked(); });
}

void PlayAreaMenuTrainingButtonView::OnRemoveEvents() {
    if (_btnTraining) _btnTraining->RemoveOnClickListener();
}

void PlayAreaMenuTrainingButtonView::OnBtnTrainingClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnTrainingClicked");
    OnBtnTrainingClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Lobby
