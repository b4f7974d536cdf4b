/*
 * Draws one tier row and reports taps on its claim button. OnShow fills in the numbers, slider,
 * marker and reward from the model and the manager, while OnRefresh updates just the claim state,
 * on the row and in its reward widget. A tap leaves as an event, so the view itself never calls
 * the manager to claim.
 */
#include "passes/presentation/DailyPassTierEntityView.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassTierRewardUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "DailyPassTierEntityView";

}  // namespace

void DailyPassTierEntityView::OnShow() {
    if (!_model || _model->TierConfigData == nullptr) return;
    const Data::DailyPassType type = _model->DailyPassType;
    const Data::DailyPassTierConfigData& tier = *_model->TierConfigData;
    auto* manager = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "OnShow");
    if (_references.TxtRequiredValue != nullptr)
        _references.TxtRequiredValue->SetText(
            std::to_string(manager != nullptr ? manager->CalculateTotalRequiredValue(type, tier.Id) : 0));
    const Data::DailyPassTierUserData* current =
        manager != nullptr ? manager->GetCurrentTierUserData(type) : nullptr;
    // True only when the manager was found, which is why the total below is read through manager
    // without another null check.
    const bool isCurrent = current != nullptr && current->Id == tier.Id;
    UI::Controls::SetShown(_references.CurrentValueMarker, isCurrent);
    if (isCurrent && _references.TxtCurrentValue != nullptr)
        _references.TxtCurrentValue->SetText(std::to_string(manager->CalculateTotalCurrentValue(type)));
    if (_references.Slider != nullptr) {
        // The slider measures this tier alone, not the running total in the required text: a tier
        // that needs 50 with a value of 20 stands at 20 on a scale from 0 to 50.
        _references.Slider->SetRange(0.0f, static_cast<float>(tier.TierRequiredValue));
        _references.Slider->SetValueWithoutNotify(static_cast<float>(_model->TierUserData.Value));
    }
    if (DailyPassTierRewardUI* reward = _references.RewardUI) {
        if (tier.RewardData == nullptr) {
            // OnRefresh tests this active flag, so a row without a reward does not refresh data
            // left in the widget.
            reward->Object().SetActive(false);
        } else {
            auto data = std::make_shared<Data::DailyPassTierRewardUIData>();
            data->DailyPassType = type;
            // A borrowed pointer: the tier config keeps ownership and must outlive the widget's
            // use of this data.
            data->RewardData = tier.RewardData.get();
            data->State = _model->State();
            data->Tier = tier.Id;
            reward->SetData(data);
            reward->Show();
        }
    }
    ShowStateDisplay();
}

void DailyPassTierEntityView::OnRefresh() {
    if (!_model) return;
    ShowStateDisplay();
    DailyPassTierRewardUI* reward = _references.RewardUI;
    if (reward != nullptr && reward->Object().ActiveSelf() && reward->Data()) {
        // The new state has to be in the widget's data before its Refresh, which is given no
        // arguments. The amount, box and tier number are left as OnShow set them.
        reward->Data()->State = _model->State();
        reward->Refresh();
    }
}

void DailyPassTierEntityView::OnHide() {
    if (DailyPassTierRewardUI* reward = _references.RewardUI) reward->Hide();
}

// Reads _model unchecked, so callers must test it first, as OnShow and OnRefresh do. All three
// displays are set on every call, so the one for the previous state is switched off; a state other
// than these three would hide them all.
void DailyPassTierEntityView::ShowStateDisplay() {
    const Data::DailyPassTierRewardState state = _model->State();
    UI::Controls::SetShown(_references.AvailableDisplay, state == Data::DailyPassTierRewardState::Available);
    UI::Controls::SetShown(_references.LockedDisplay, state == Data::DailyPassTierRewardState::Locked);
    UI::Controls::SetShown(_references.ClaimedDisplay, state == Data::DailyPassTierRewardState::Claimed);
}

void DailyPassTierEntityView::OnAddEvents() {
    // A second show without a hide between must not claim twice on one tap.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnClaim) {
        // The listener holds a weak handle instead of this, so a tap that arrives after the view
        // is gone finds null and does nothing.
        const Platform::Weak<DailyPassTierEntityView> self(this);
        button->AddOnClickListener([self] {
            if (DailyPassTierEntityView* view = self.Get()) view->OnBtnClaimClicked();
        });
    }
}

void DailyPassTierEntityView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnClaim) button->RemoveOnClickListener();
}

void DailyPassTierEntityView::OnBtnClaimClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnClaimClicked");
    Extensions::KExtensions::Raise(OnRewardClaimClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Passes
