/*
 * Runs the daily-rewards button: its click listener lives from show to hide, and a tap opens the
 * popup through the daily-rewards manager. The permission check is static because the strip also
 * uses it before it shows the bar.
 */
#include "lobby/presentation/profilebar/DailyRewardsBarUI.h"

#include "app/AppManagerSlot.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "lobby/application/ILobbyDailyRewards.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {

namespace Lookups = ProfileBarLookups;

bool DailyRewardsBarUI::AllowShowDailyRewards(const char* owner, const char* step) {
    auto* daily = App::NeedAs<App::AppManagerSlot::DailyRewards, Application::Managers::ILobbyDailyRewards>(
        owner, step);
    return daily != nullptr && daily->AllowShowDailyRewards();
}

void DailyRewardsBarUI::OnShow() {
    if (UI::Controls::KButton* button = _references.BtnDailyRewards) {
        // Removed before adding, so a repeated show leaves one handler.
        button->RemoveOnClickListener();
        button->AddOnClickListener([this] { OnBtnDailyRewardsClicked(); });
    }
}

void DailyRewardsBarUI::OnHide() {
    if (_references.BtnDailyRewards != nullptr) _references.BtnDailyRewards->RemoveOnClickListener();
}

void DailyRewardsBarUI::OnBtnDailyRewardsClicked() {
    App::Feedback::PlayButtonFeedback(OBJECT_NAME, "OnBtnDailyRewardsClicked", false);
    Lookups::SendMenuButtonClick(OBJECT_NAME, "OnBtnDailyRewardsClicked", BTN_NAME);
    // Asked again at the tap, since the answer may have changed after the bar was shown. Feedback
    // and the click record have already gone out by then.
    if (!AllowShowDailyRewards(OBJECT_NAME, "OnBtnDailyRewardsClicked")) return;
    // Looked up again because the check above returns only a bool.
    if (auto* daily =
            App::NeedAs<App::AppManagerSlot::DailyRewards, Application::Managers::ILobbyDailyRewards>(
                OBJECT_NAME, "ShowDailyRewardsPopup"))
        daily->ShowDailyRewardsPopup();
}

}  // namespace Tessaly::Swishvale::Lobby
