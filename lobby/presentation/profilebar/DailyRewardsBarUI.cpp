#include "lobby/presentation/profilebar/DailyRewardsBarUI.h"

#include "app/Feedback.h"
#include "framework/core/KMissing.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {

namespace Lookups = ProfileBarLookups;

bool DailyRewardsBarUI::AllowShowDailyRewards(const char* owner, const char* step) {
    Core::Missing(owner, step, "DailyRewardsManager (AllowShowDailyRewards)");
    return false;
}

void DailyRewardsBarUI::OnShow() {
    if (UI::Controls::KButton* button = _references.BtnDailyRewards) {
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
    // Then DailyRewardsManager.ShowDailyRewardsPopup, once it allows it.
    AllowShowDailyRewards(OBJECT_NAME, "OnBtnDailyRewardsClicked");
}

}  // namespace Tessaly::Swishvale::Lobby
