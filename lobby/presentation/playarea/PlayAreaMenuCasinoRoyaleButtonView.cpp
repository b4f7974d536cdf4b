/*
 * Fills the Casino Royale button from its model at each show, through the shared daily pass
 * content, and turns a press into a sound, a haptic and an event for the controller.
 */
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonView.h"

#include "app/Feedback.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuCasinoRoyaleButtonView";
}

void PlayAreaMenuCasinoRoyaleButtonView::OnShow() {
    // OnRefresh is empty in this view, so changed pass data appears only when the button is shown
    // again.
    _content.InitData(Data::DailyPassType::CasinoRoyale, Model().get(), OWNER);
    _content.InitTier();
    _content.InitProgress(Model().get());
}

void PlayAreaMenuCasinoRoyaleButtonView::OnAddEvents() {
    if (UI::Controls::KButton* button = References().Button)
        button->AddOnClickListener([this] { OnBtnCasinoRoyaleClicked(); });
}

void PlayAreaMenuCasinoRoyaleButtonView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = References().Button) button->RemoveOnClickListener();
}

void PlayAreaMenuCasinoRoyaleButtonView::OnBtnCasinoRoyaleClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnCasinoRoyaleClicked");
    OnBtnCasinoRoyaleClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Lobby
