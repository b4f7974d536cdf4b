/*
 * Connects the home menu's daily rewards button to a click event: each press plays its sound and
 * haptic and then raises the event for listeners such as the controller.
 */
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonView.h"

#include "app/Feedback.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {
constexpr const char* OWNER = "HomeMenuDailyRewardsButtonView";
}

void HomeMenuDailyRewardsButtonView::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (_btnDailyRewards == nullptr) return;
    // Held weakly, so a press after the view's destruction does nothing.
    const Platform::Weak<HomeMenuDailyRewardsButtonView> self(this);
    _btnDailyRewards->AddOnClickListener([self] {
        if (HomeMenuDailyRewardsButtonView* view = self.Get()) view->OnBtnDailyRewardsClicked();
    });
}

// Also called first by OnAddEvents, so it must cope with no listener and no button.
void HomeMenuDailyRewardsButtonView::OnRemoveEvents() {
    if (_btnDailyRewards != nullptr) _btnDailyRewards->RemoveOnClickListener();
}

void HomeMenuDailyRewardsButtonView::OnBtnDailyRewardsClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnDailyRewardsClicked");
    // Raised last, so the feedback starts before a listener opens anything.
    Extensions::KExtensions::Raise(OnBtnDailyRewardsClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::FreeTV
