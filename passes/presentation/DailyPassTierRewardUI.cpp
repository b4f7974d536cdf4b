/*
 * Draws one tier's reward in two independent parts: the widget inside the reward group and the
 * lock or claimed look around it. A show does both and then hooks the end of the lock animation; a
 * refresh redoes only the look, so the widget stays until a hide or the next show clears the
 * group. The look follows from the tier's state and the manager's played flag. When the lock
 * animation ends, the same state method runs again and, with the flag now set, settles on the
 * unlocked look.
 */
#include "passes/presentation/DailyPassTierRewardUI.h"

#include <memory>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassTierItemRewardUIs.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "DailyPassTierRewardUI";

// A widget of `templateName` under `parent`, shown with `data`.
template <typename TWidget, typename TData>
void MakeWidget(const std::string& templateName, Platform::SceneObject& parent, std::shared_ptr<TData> data) {
    // A missing object and an object without a TWidget both end as a null widget, so one check
    // covers the two.
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(templateName, &parent);
    TWidget* widget = object != nullptr ? object->Get<TWidget>() : nullptr;
    if (widget == nullptr) return;  // the instantiation logged what it missed
    // The data goes in before Show, so that it is there when the widget's own show code runs.
    widget->SetData(std::move(data));
    widget->Show();
}

}  // namespace

void DailyPassTierRewardUI::OnShow() {
    SetState();
    BuildContent();
    // The hook is added once per object: _listening is never set back, so later shows do not stack
    // a second callback. If no animation player is found it stays false and the next show tries
    // again.
    if (!_listening && _references.LockAnimation != nullptr) {
        if (auto* animator = _references.LockAnimation->Get<Platform::AnimationPlayer>()) {
            animator->AddHook(this, LOCK_ANIMATION_END, [this] { OnLockAnimationEnded(); });
            _listening = true;
        }
    }
}

void DailyPassTierRewardUI::OnHide() {
    ClearContent();
}

void DailyPassTierRewardUI::ClearContent() {
    Platform::SceneObject* group =
        _references.RewardGroup != nullptr ? &_references.RewardGroup->Object() : nullptr;
    if (group == nullptr) return;
    // The pointers are copied first because destroying a child can change the list that Children()
    // gives.
    std::vector<Platform::SceneObject*> children;
    for (const auto& child : group->Children()) children.push_back(child.get());
    for (Platform::SceneObject* child : children) {
        child->SetActive(false);
        Platform::SceneObject::Destroy(child);
    }
}

void DailyPassTierRewardUI::BuildContent() {
    // Clearing here as well as on hide keeps a second show without a hide from leaving two
    // widgets. It comes before the data check, so a row without data ends up with an empty group.
    ClearContent();
    const auto& data = Data();
    if (!data || _references.RewardGroup == nullptr || data->RewardData == nullptr) return;
    Platform::SceneObject& group = _references.RewardGroup->Object();
    const auto* manager = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "BuildContent");
    // The manager's record of the tier; the row's own copy without the manager.
    const auto reward = [&]<typename T>(T*) -> const T* {
        const T* found =
            manager != nullptr ? manager->GetRewardData<T>(data->DailyPassType, data->Tier) : nullptr;
        // The cast gives null when the row's record is not of class T; the case that asked then
        // makes no widget.
        return found != nullptr ? found : dynamic_cast<const T*>(data->RewardData);
    };
    // The row's own record picks the case, even when the manager's record fills the widget. The
    // null pointers passed to the lambda are never read; they only tell it which T to use.
    switch (data->RewardData->Type) {
        case Data::DailyPassTierRewardType::GM:
            if (const auto* gem = reward(static_cast<Data::DailyPassTierGemRewardConfigData*>(nullptr))) {
                auto widget = std::make_shared<Data::DailyPassTierGemRewardUIData>();
                // The record is copied into the widget's data, so the widget keeps no pointer to
                // the manager's or the config's record.
                widget->GemRewardData = *gem;
                MakeWidget<DailyPassTierGemRewardUI>(_references.GemTemplate, group, widget);
            }
            break;
        case Data::DailyPassTierRewardType::GO:
            if (const auto* gold = reward(static_cast<Data::DailyPassTierGoldRewardConfigData*>(nullptr))) {
                auto widget = std::make_shared<Data::DailyPassTierGoldRewardUIData>();
                widget->GoldRewardData = *gold;
                MakeWidget<DailyPassTierGoldRewardUI>(_references.GoldTemplate, group, widget);
            }
            break;
        case Data::DailyPassTierRewardType::Box:
            if (const auto* box = reward(static_cast<Data::DailyPassTierBoxRewardConfigData*>(nullptr))) {
                auto widget = std::make_shared<Data::DailyPassTierBoxRewardUIData>();
                widget->BoxRewardData = *box;
                MakeWidget<DailyPassTierBoxRewardUI>(_references.BoxTemplate, group, widget);
            }
            break;
    }
}

void DailyPassTierRewardUI::SetState() {
    const auto& data = Data();
    if (!data) return;
    // Overlay and opacity start from the unlocked look because the branches set only what differs.
    // Without this, a row that was drawn as claimed would stay at 0.66 after its state changes.
    UI::Controls::SetShown(_references.LockedOverlay, false);
    if (_references.RewardGroup != nullptr) _references.RewardGroup->SetAlpha(1.0f);
    auto* manager = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "SetState");
    const Data::DailyPassTierAnimationData* flag =
        manager != nullptr ? manager->GetDailyPassTierRewardAnimationData(data->DailyPassType, data->Tier)
                           : nullptr;
    // A non-null flag implies a non-null manager, which the call at the end of this branch relies
    // on. An available tier without a flag record skips the animation and takes the last branch.
    if (data->State == Data::DailyPassTierRewardState::Available && flag != nullptr &&
        !flag->IsRewardAnimationPlayed) {
        UI::Controls::SetShown(_references.ImgLock, false);
        // The clip starts when the object is shown, so it is switched off first to start again
        // even if it was already on.
        UI::Controls::SetShown(_references.LockAnimation, false);
        UI::Controls::SetShown(_references.LockAnimation, true);
        UI::Controls::SetShown(_references.LockedOverlay, true);
        // Marked as the clip starts, not when it ends: the end hook calls SetState again, and an
        // unset flag would start the clip over.
        manager->DailyPassTierRewardAnimationPlayed(data->DailyPassType, data->Tier);
    } else if (data->State == Data::DailyPassTierRewardState::Claimed) {
        UI::Controls::SetShown(_references.LockAnimation, false);
        if (_references.RewardGroup != nullptr) _references.RewardGroup->SetAlpha(CLAIMED_ALPHA);
    } else if (data->State == Data::DailyPassTierRewardState::Locked) {
        UI::Controls::SetShown(_references.LockAnimation, false);
        UI::Controls::SetShown(_references.ImgLock, true);
        UI::Controls::SetShown(_references.LockedOverlay, true);
    } else {
        // An available tier whose animation has played lands here: no lock animation, no overlay,
        // full opacity.
        UI::Controls::SetShown(_references.LockAnimation, false);
    }
}

void DailyPassTierRewardUI::OnLockAnimationEnded() {
    SetState();
}

}  // namespace Tessaly::Swishvale::Passes
