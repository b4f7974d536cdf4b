/*
 * Fills a mission row from its model and turns a tap on its button into an event. A show draws
 * reward, progress, description and state, while a refresh repeats only the state, so the other
 * parts stay as last shown. The drawing itself is left to MissionViewParts, with this view holding
 * the references and the tweens.
 */
#include "passes/presentation/NormalMissionView.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/data/RewardConfigData.h"
#include "passes/application/TasksManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "NormalMissionView";
}

void NormalMissionView::OnShow() {
    // ShowReward reads the model without a check of its own and relies on this one.
    if (!_model) return;
    const Data::TaskData& task = _model->TaskData;
    ShowReward();
    MissionViewParts::ShowProgress(_references, task.CurrentValue, task.RequiredValue());
    if (_references.TxtTask != nullptr) _references.TxtTask->SetText(task.GetTaskDescriptiom());
    ShowState();
}

void NormalMissionView::ShowReward() {
    MissionViewParts::HideRewards(_references);
    const Data::TaskData& task = _model->TaskData;
    if (task.Config == nullptr) return;
    // Rewards listed before a box stay visible beside it, and those after it are not reached.
    // Amounts are not summed: two gem rewards of 5 and 10 would show 10, the later one. Entries
    // that are neither box nor currency are skipped, and so are other currency types.
    for (const auto& reward : task.Config->RewardConfigList) {
        if (const auto* box = dynamic_cast<const Data::BoxRewardConfigData*>(reward.get())) {
            MissionViewParts::ShowBox(_references, box->BoxId);
            return;
        }
        const auto* currency = dynamic_cast<const Data::CurrencyRewardConfigData*>(reward.get());
        if (currency == nullptr) continue;
        if (currency->VCType == "GM") {
            MissionViewParts::ShowGems(_references, currency->Value);
        } else if (currency->VCType == "GO") {
            // Without the manager the day count is unknown: the configured amount.
            auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "ShowReward");
            // The day count, the multiplier and both clamps are all asked for with this one type,
            // so the amount follows the rules of the mission's own task family.
            const Data::TaskType type = task.TaskType();
            MissionViewParts::ShowCoins(
                _references, tasks == nullptr
                                 ? currency->Value
                                 : currency->GetRewardValue(tasks->GetDayCountFromFirstInitialization(type),
                                                            tasks->GetRewardMultiplier(type),
                                                            tasks->GetRewardDayMinClamp(type),
                                                            tasks->GetRewardDayClamp(type)));
        }
    }
}

void NormalMissionView::ShowState() {
    if (_model) MissionViewParts::ShowState(_references, _model->TaskData.State, _tweens);
}

void NormalMissionView::OnAddEvents() {
    // A second show without a hide between must not claim twice on one tap.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnClaim) {
        // The listener holds the view weakly, so a tap that arrives after the view is gone does
        // nothing.
        const Platform::Weak<NormalMissionView> self(this);
        button->AddOnClickListener([self] {
            if (NormalMissionView* view = self.Get()) view->OnBtnClaimClicked();
        });
    }
}

void NormalMissionView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnClaim) button->RemoveOnClickListener();
}

void NormalMissionView::OnBtnClaimClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnClaimClicked");
    // The view only announces the tap; the claim itself is made by whoever subscribed.
    Extensions::KExtensions::Raise(OnClaimClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Passes
