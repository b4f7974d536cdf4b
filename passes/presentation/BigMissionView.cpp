/*
 * Draws the big reward, the count of finished missions and the claim state, and passes a claim
 * click on as an event. OnShow fills in everything, while a refresh runs ShowState alone, so the
 * reward and the count stay as the last OnShow drew them.
 */
#include "passes/presentation/BigMissionView.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/data/RewardConfigData.h"
#include "passes/application/TasksManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "BigMissionView";
}

void BigMissionView::OnShow() {
    if (!_model) return;
    // Each branch below shows only its own part, so the previous reward must be hidden first. A
    // reward of another type, or a currency code other than the two tested, leaves them all
    // hidden.
    MissionViewParts::HideRewards(_references);
    if (const auto* box = dynamic_cast<const Data::BoxRewardConfigData*>(_model->RewardConfig)) {
        MissionViewParts::ShowBox(_references, box->BoxId);
    } else if (const auto* currency =
                   dynamic_cast<const Data::CurrencyRewardConfigData*>(_model->RewardConfig)) {
        if (currency->VCType == "GM") MissionViewParts::ShowGems(_references, currency->Value);
        if (currency->VCType == "GO") MissionViewParts::ShowCoins(_references, currency->Value);
    }
    int finished = 0;
    int count = 0;
    if (auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "OnShow")) {
        const auto& missions = tasks->GetActiveTasksList(_model->TaskType);
        count = static_cast<int>(missions.size());
        // Every state but InProgress counts as finished: with six missions, two of them
        // InProgress, the progress is 4 of 6. Without a tasks manager it stays 0 of 0.
        for (const Data::TaskData& mission : missions)
            if (mission.State != Data::TaskState::InProgress) ++finished;
    }
    MissionViewParts::ShowProgress(_references, finished, count);
    ShowState();
}

void BigMissionView::ShowState() {
    if (!_model) return;
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "ShowState");
    MissionViewParts::ShowState(
        _references,
        tasks != nullptr ? tasks->GetActiveBigRewardState(_model->TaskType) : Data::TaskState::InProgress,
        _tweens);
}

void BigMissionView::OnAddEvents() {
    // Dropping the earlier listener first keeps a repeated call from leaving two, which would
    // raise the claim event twice for one click.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnClaim) {
        // The listener holds the view weakly, so a click that comes after the view is gone does
        // nothing.
        const Platform::Weak<BigMissionView> self(this);
        button->AddOnClickListener([self] {
            if (BigMissionView* view = self.Get()) view->OnBtnClaimClicked();
        });
    }
}

void BigMissionView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnClaim) button->RemoveOnClickListener();
}

void BigMissionView::OnBtnClaimClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnClaimClicked");
    Extensions::KExtensions::Raise(OnClaimClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Passes
