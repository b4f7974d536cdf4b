/*
 * Writes the player's placement on a timed event's button and passes presses on to whoever
 * subscribed to the view's event.
 */
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonView.h"

#include "app/Feedback.h"
#include "events/application/data/EventData.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {

void PlayAreaMenuEventButtonView::InitContent() {
    const Data::EventUserData* window = _model ? _model->ActiveEventUserData.get() : nullptr;
    // Without a window the text keeps what it had: the template's empty string or an earlier
    // placement. Position 0 gives "1st" and 11 gives "12th".
    if (window == nullptr || _txtRanking == nullptr) return;
    // Positions count from 0; the placement shown from 1.
    _txtRanking->SetText(
        Extensions::KExtensions::AddOrdinal(window->PlayerLeaderboardEntryData.Position + 1));
}

void PlayAreaMenuEventButtonView::OnAddEvents() {
    // Dropping the old listener first keeps repeated calls from stacking listeners.
    OnRemoveEvents();
    if (_button == nullptr) return;
    // The listener holds a weak handle, so a click that comes after the view is gone does nothing.
    const Platform::Weak<PlayAreaMenuEventButtonView> self(this);
    _button->AddOnClickListener([self] {
        if (PlayAreaMenuEventButtonView* view = self.Get()) view->OnBtnClicked();
    });
}

void PlayAreaMenuEventButtonView::OnRemoveEvents() {
    if (_button != nullptr) _button->RemoveOnClickListener();
}

void PlayAreaMenuEventButtonView::OnBtnClicked() {
    App::Feedback::PlayClip(Owner(), CLICK_CLIP);
    App::Feedback::PlayHaptic(Owner(), "OnBtnClicked");
    OnBtnClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Lobby
