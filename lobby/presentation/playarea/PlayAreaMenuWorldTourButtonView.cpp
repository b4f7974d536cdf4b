/*
 * Shows the World Tour pass on its play area button and turns a tap into feedback followed by the
 * click event. The drawing is left to the shared daily-pass content, which also holds the button
 * reference that the listener methods use.
 */
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonView.h"

#include "app/Feedback.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuWorldTourButtonView";
}

void PlayAreaMenuWorldTourButtonView::OnShow() {
    _content.InitData(Data::DailyPassType::WorldTour, Model().get(), OWNER);
    _content.InitProgress(Model().get());
    // InitTier is handed no data, so it stays after the two calls that pass the model to the
    // content.
    _content.InitTier();
}

void PlayAreaMenuWorldTourButtonView::OnAddEvents() {
    if (UI::Controls::KButton* button = References().Button)
        button->AddOnClickListener([this] { OnBtnWorldTourClicked(); });
}

void PlayAreaMenuWorldTourButtonView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = References().Button) button->RemoveOnClickListener();
}

void PlayAreaMenuWorldTourButtonView::OnBtnWorldTourClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnWorldTourClicked");
    OnBtnWorldTourClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Lobby
