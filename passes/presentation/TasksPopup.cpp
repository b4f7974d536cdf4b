/*
 * Runs the missions popup: builds one controller per active mission plus one for the big mission,
 * and keeps the countdown current. Showing builds the content and then subscribes to events;
 * hiding unsubscribes first and then releases, so no event meets half-released rows. While the
 * popup is open, a new set of tasks leads to a full Build, a claim result to a refresh of the
 * existing rows, and a timer tick to a new countdown text.
 */
#include "passes/presentation/TasksPopup.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "lobby/application/data/RewardConfigData.h"
#include "passes/application/TasksManager.h"
#include "passes/presentation/BigMissionController.h"
#include "passes/presentation/NormalMissionController.h"
#include "passes/presentation/NormalMissionView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Passes {

TESSALY_POPUP(TasksPopup, Lobby);

namespace {

constexpr const char* OWNER = "TasksPopup";

// The sort key of a mission: the code of its first reward when that is a currency. A mission
// whose first reward is anything else has none and goes after every other.
const std::string* FirstCurrencyCode(const Data::TaskData& task) {
    if (task.Config == nullptr || task.Config->RewardConfigList.empty()) return nullptr;
    // The cast yields null for a reward of another kind, which the sort treats like a mission
    // without rewards.
    const auto* currency =
        dynamic_cast<const Data::CurrencyRewardConfigData*>(task.Config->RewardConfigList.front().get());
    return currency != nullptr ? &currency->VCType : nullptr;
}

// Descending by the code's text ("GO" before "GM"), stable; no code last.
std::vector<const Data::TaskData*> SortedMissions(const std::vector<Data::TaskData>& missions) {
    std::vector<const Data::TaskData*> sorted;
    for (const Data::TaskData& mission : missions) sorted.push_back(&mission);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Data::TaskData* a, const Data::TaskData* b) {
        const std::string* ka = FirstCurrencyCode(*a);
        const std::string* kb = FirstCurrencyCode(*b);
        // Two missions without a code compare as equal, which keeps the ordering valid for the
        // sort and leaves them in list order. Codes GM, none, GO, GM come out as GO, GM, GM, none.
        if (ka == nullptr || kb == nullptr) return ka != nullptr && kb == nullptr;
        return *ka > *kb;
    });
    return sorted;
}

}  // namespace

// Defined here because the header only forward-declares the controllers, and the unique_ptr
// members need the complete types to destroy them.
TasksPopup::TasksPopup() = default;
TasksPopup::~TasksPopup() = default;

void TasksPopup::OnShow() {
    Build();
    AddEvents();
}

void TasksPopup::OnHide() {
    RemoveEvents();
    Release();
}

void TasksPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnHide) {
        // The button keeps this listener, so it holds the popup weakly and a press after the popup
        // is gone does nothing.
        const Platform::Weak<TasksPopup> self(this);
        button->AddOnClickListener([self] {
            if (TasksPopup* popup = self.Get()) popup->OnBtnHideClicked();
        });
    }
    if (auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(tasks->OnTasksStartedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { Build(); });
        // A failed claim refreshes the rows just as a successful one does.
        auto refresh = [this](Core::KEventSender, const auto&) { RefreshRows(); };
        _subscriptions.Add(tasks->OnTaskRewardClaimSucceededEvent, this, refresh);
        _subscriptions.Add(tasks->OnTaskRewardClaimFailedEvent, this, refresh);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { WriteTimeLeft(); });
}

void TasksPopup::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnHide) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Can run on an empty popup, as it does at the start of the first Build.
void TasksPopup::Release() {
    for (const auto& row : _missionControllers) {
        // The view is fetched before DeInit, so destroying its object does not depend on what the
        // controller still holds afterwards. Row objects are destroyed because Build instantiated
        // them; the big mission's view belongs to the popup's own layout and stays for the next
        // Build.
        NormalMissionView* view = row->View();
        row->DeInit();
        if (view != nullptr) Platform::SceneObject::Destroy(&view->Object());
    }
    _missionControllers.clear();
    if (_bigMissionController) _bigMissionController->DeInit();
    _bigMissionController.reset();
}

void TasksPopup::Build() {
    Release();
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "Build");
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    if (tasks != nullptr && _references.ContentContainer != nullptr) {
        // Registered before the loop, which instantiates the rows by template name.
        NormalMissionView::TEMPLATE.Register();
        for (const Data::TaskData* mission :
             SortedMissions(tasks->GetActiveTasksList(Data::TaskType::Mission))) {
            Platform::SceneObject* row = Platform::ObjectTemplates::Instantiate(_references.MissionTemplate,
                                                                                _references.ContentContainer);
            NormalMissionView* view = row != nullptr ? row->Get<NormalMissionView>() : nullptr;
            if (view == nullptr) continue;  // the instantiation logged what it missed
            // Rows stay inactive while the list is being put together and are shown at the end of
            // Build.
            row->SetActive(false);
            row->SetName("Mission_" + mission->Id);
            auto model = factory.CreateModel<NormalMissionModel>();
            model->TaskData = *mission;
            _missionControllers.push_back(factory.CreateController<NormalMissionController>(model, view));
        }
    }
    // The big mission gets its controller even when the tasks manager is missing; its reward
    // config is then null and there are no rows.
    auto big = factory.CreateModel<BigMissionModel>();
    big->TaskType = Data::TaskType::Mission;
    big->RewardConfig = tasks != nullptr ? tasks->GetActiveBigRewardData(Data::TaskType::Mission) : nullptr;
    _bigMissionController = factory.CreateController<BigMissionController>(big, _references.BigMissionView);
    WriteTimeLeft();
    _bigMissionController->Show();
    for (const auto& row : _missionControllers) row->Show();
}

void TasksPopup::RefreshRows() {
    for (const auto& row : _missionControllers) row->Refresh();
}

std::string TasksPopup::TimeLeftText(double seconds) {
    if (seconds <= 0.0) return FINISHED;
    // A full day or more uses the format with days, anything shorter the one with seconds: 19800
    // seconds, five and a half hours, takes HH_MM_SS.
    return Util::KTimeUtil::Format(seconds, seconds >= Util::KTimeUtil::DayTotalSeconds
                                                ? Util::KTimeFormatStyle::DD_HH_MM
                                                : Util::KTimeFormatStyle::HH_MM_SS);
}

void TasksPopup::WriteTimeLeft() {
    const Platform::DateTime now = Platform::DateTime::Now();
    // Both the time and its date come from a single reading of the clock, so midnight cannot fall
    // between them. At 18:30 the day has run 66600 seconds, and 86400 - 66600 = 19800 are left.
    const double left = Util::KTimeUtil::DayTotalSeconds - now.SecondsSince(now.Date());
    if (_references.TxtTimeLeft != nullptr) _references.TxtTimeLeft->SetText(TimeLeftText(left));
}

}  // namespace Tessaly::Swishvale::Passes
