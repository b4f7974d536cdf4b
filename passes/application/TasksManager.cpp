/*
 * Runs the claiming of task rewards and of the big reward that opens once no task is in progress.
 * Task lists and states live in the per-type modules, and the manager forwards life-cycle calls,
 * queries and progress reports to them. A claim is checked, its rewards are turned into currency
 * lines for the grant and into cached cards and boxes, and one of two flags records which kind of
 * claim is waiting. The grant's outcome comes back through GrantSucceeded or GrantFailed, which
 * read that flag to finish the claim, so the flag and caches must be set before the grant is sent.
 */
#include "passes/application/TasksManager.h"

#include <algorithm>

#include "app/AppManagerSlot.h"
#include "app/LoadingView.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxRewardData.h"
#include "cards/application/CardManager.h"
#include "common/IncreaseTaskProgressData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/data/RewardConfigData.h"
#include "passes/application/data/TasksDataRepository.h"
#include "passes/application/modules/MissionModule.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Data::TaskState;
using Data::TaskType;
using Extensions::KExtensions;
using Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData;
using Platform::EnumName;
using Platform::Log;

constexpr const char* OWNER = "TasksManager";

// Claimable and Claimed both count as out of progress. An empty list gives true, since none_of
// finds nothing to object to.
bool AllOutOfProgress(const std::vector<Data::TaskData>& tasks) {
    return std::none_of(tasks.begin(), tasks.end(),
                        [](const Data::TaskData& task) { return task.State == TaskState::InProgress; });
}

}  // namespace

TasksManager::TasksManager() = default;
TasksManager::~TasksManager() = default;

// --- life cycle ---

void TasksManager::OnBuild() {
    // Building starts from empty caches, and clearing the map destroys the modules of an earlier
    // build. The other life-cycle steps loop over this map, so they do nothing until it is filled.
    _cachedRewardBoxIdList.clear();
    _cachedRewardBoxContentList.clear();
    _modulesDict.clear();
    // Mission is the only type given a module here; for any other type the getters below answer
    // with their fallbacks.
    _modulesDict[TaskType::Mission] = std::make_unique<Modules::MissionModule>();
}

void TasksManager::OnBegin() {
    for (auto& [type, module] : _modulesDict) {
        module->Build();
        module->Begin();
    }
}

void TasksManager::OnReBegin() {
    for (auto& [type, module] : _modulesDict) module->ReBegin();
}

void TasksManager::OnRegister() {
    for (auto& [type, module] : _modulesDict) module->Register();
    // The grant's outcome is listened for only if the reward manager is found. The subscription
    // goes into the same set as the module events, so OnUnRegister drops them together.
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "OnRegister")) {
        _grant.Listen(_subscriptions, this, *reward);
    }
    for (auto& [type, module] : _modulesDict)
        _subscriptions.Add(module->OnTasksStartedEvent, this, &TasksManager::OnModuleTasksStarted);
}

void TasksManager::OnUnRegister() {
    for (auto& [type, module] : _modulesDict) module->UnRegister();
    _subscriptions.Clear();
}

void TasksManager::OnEnd() {
    for (auto& [type, module] : _modulesDict) module->End();
}

void TasksManager::OnModuleTasksStarted(Core::KEventSender sender, const Core::KEventArgs& e) {
    // Passes on the sender it received, so listeners see where the event started and not this
    // manager.
    KExtensions::Raise(OnTasksStartedEvent, sender, e);
}

// --- getters ---

Modules::TaskModule* TasksManager::GetModule(TaskType taskType) const {
    auto it = _modulesDict.find(taskType);
    return it != _modulesDict.end() ? it->second.get() : nullptr;
}

std::vector<Data::TaskData>& TasksManager::GetActiveTasksList(TaskType taskType) {
    if (Modules::TaskModule* module = GetModule(taskType)) return module->GetActiveTasksList();
    // The fallback list is a member because the method returns a mutable reference. It is emptied
    // on each use, so entries a caller added earlier do not show up again.
    _noTasks.clear();
    return _noTasks;
}

const Data::IRewardConfig* TasksManager::GetActiveBigRewardData(TaskType taskType) {
    Modules::TaskModule* module = GetModule(taskType);
    return module != nullptr ? module->GetActiveBigRewardData() : nullptr;
}

TaskState TasksManager::GetActiveBigRewardState(TaskType taskType) {
    Modules::TaskModule* module = GetModule(taskType);
    // Without a module the answer is InProgress, so an unknown type is not taken for claimable or
    // already claimed.
    return module != nullptr ? module->GetActiveBigRewardState() : TaskState::InProgress;
}

void TasksManager::SetActiveBigRewardState(TaskType taskType, TaskState state) {
    if (Modules::TaskModule* module = GetModule(taskType)) module->SetActiveBigRewardState(state);
}

int TasksManager::GetDayCountFromFirstInitialization(TaskType taskType) {
    Modules::TaskModule* module = GetModule(taskType);
    // The fallback is 1 here and in the three getters below, not 0.
    return module != nullptr ? module->GetDayCountFromFirstInitialization() : 1;
}

int TasksManager::GetRewardMultiplier(TaskType taskType) {
    Modules::TaskModule* module = GetModule(taskType);
    return module != nullptr ? module->GetRewardMultiplier() : 1;
}

int TasksManager::GetRewardDayMinClamp(TaskType taskType) {
    Modules::TaskModule* module = GetModule(taskType);
    return module != nullptr ? module->GetRewardDayMinClamp() : 1;
}

int TasksManager::GetRewardDayClamp(TaskType taskType) {
    Modules::TaskModule* module = GetModule(taskType);
    return module != nullptr ? module->GetRewardDayClamp() : 1;
}

// --- progress ---

void TasksManager::IncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) {
    Log::Info("{0}.IncreaseTaskProgress: TaskSubType: {1}", OWNER, EnumName(report.TaskSubType));
    // The report reaches the module first and the check follows, so the report that finishes the
    // last task also opens the big reward. Later reports set Claimable again, which changes
    // nothing, until the state is Claimed; from then on it is left alone.
    for (auto& [type, module] : _modulesDict) {
        module->IncreaseTaskProgress(report);
        if (AllOutOfProgress(module->GetActiveTasksList()) &&
            module->GetActiveBigRewardState() != TaskState::Claimed)
            if (Modules::TaskModule* missions = GetModule(TaskType::Mission))
                missions->SetActiveBigRewardState(TaskState::Claimable);
    }
    // Raised once per report after the whole loop, so listeners see the updated tasks and big
    // reward state together.
    KExtensions::Raise(OnTaskProgressIncreasedEvent, this);
}

// --- claims ---

void TasksManager::ClaimTaskRewards(const Data::TaskClaimRewardData& claim) {
    Log::Info("{0}.ClaimTaskRewards: TaskType: {1} - TaskSubType: {2}", OWNER, EnumName(claim.TaskType),
              EnumName(claim.TaskSubType));
    Modules::TaskModule* module = GetModule(claim.TaskType);
    // Points into the module's own list, so the state checked below is the live one and not a copy
    // sent by the caller. It stays null when the module or the id is unknown, which ends in the
    // refusal below.
    Data::TaskData* task = nullptr;
    if (module != nullptr)
        for (Data::TaskData& each : module->GetActiveTasksList())
            if (each.Id == claim.Id) {
                task = &each;
                break;
            }
    // One claim waits at a time: the cached rewards and the grant's ticket are the manager's one set.
    if (task == nullptr || task->State != TaskState::Claimable || task->Config == nullptr ||
        IsClaimInProgress()) {
        if (IsClaimInProgress())
            Log::Warning("[{0}] - ClaimTaskRewards: a claim waits for its grant; {1} refused", OWNER,
                         claim.Id);
        // Refusals for any reason raise the same event with the refused claim. The flags and
        // caches are not touched, so a claim still waiting for its grant keeps its data.
        KExtensions::Raise(OnTaskRewardClaimFailedEvent, this, TaskRewardClaimFailedEventArgs(claim));
        return;
    }
    // Both are set before Send, because the outcome handlers have only the flag and this cached
    // copy to tell which task was claimed. The task itself stays Claimable until the grant
    // succeeds.
    _claimTaskRewardDataInProgress = true;
    _cachedTaskClaimRewardData = claim;
    std::vector<GrantVirtualCurrencyRewardRequestData> lines;
    std::vector<Data::CardData> cards;
    for (const auto& reward : task->Config->RewardConfigList)
        if (reward) AddReward(*reward, *module, true, lines, cards);
    // Replaces the card list of any earlier claim, unlike the box lists, which AddReward appends
    // to.
    _cachedRewardedCardList = std::move(cards);
    _grant.Send(std::move(lines));
}

void TasksManager::ClaimBigReward(TaskType taskType) {
    Log::Info("{0}.ClaimBigReward: TaskType: {1}", OWNER, EnumName(taskType));
    Modules::TaskModule* module = GetModule(taskType);
    // Paid once: a big reward already claimed is refused like one still running.
    if (module == nullptr || !AllOutOfProgress(module->GetActiveTasksList()) ||
        module->GetActiveBigRewardState() == TaskState::Claimed || IsClaimInProgress()) {
        KExtensions::Raise(OnTaskBigRewardClaimFailedEvent, this, TaskBigRewardClaimFailedEventArgs());
        return;
    }
    _claimBigRewardDataInProgress = true;
    std::vector<GrantVirtualCurrencyRewardRequestData> lines;
    std::vector<Data::CardData> cards;
    // The big reward passes false for day scaling, so its currency is paid at the configured
    // value. Without reward data the grant is still sent, with no lines.
    if (const Data::IRewardConfig* reward = module->GetActiveBigRewardData())
        AddReward(*reward, *module, false, lines, cards);
    _cachedRewardedCardList = std::move(cards);
    _grant.Send(std::move(lines));
}

// Sorts one reward into the claim: currency becomes a grant line, a box is rolled at once and
// split into currency lines and cards. Nothing is paid here. Rewards that are neither kind are
// ignored.
void TasksManager::AddReward(const Data::IRewardConfig& reward, Modules::TaskModule& module, bool dayScaled,
                             std::vector<GrantVirtualCurrencyRewardRequestData>& lines,
                             std::vector<Data::CardData>& cards) {
    if (const auto* currency = dynamic_cast<const Data::CurrencyRewardConfigData*>(&reward)) {
        // With dayScaled, only "GO" goes through the day formula, "GM" keeps its configured value
        // and other codes become 0. For a Value of 5, "GM" gives a line of 5 and an unlisted code
        // a line of 0; without dayScaled both give 5.
        int amount = currency->Value;
        if (dayScaled) {
            if (currency->VCType == "GO")
                amount = currency->GetRewardValue(module.GetDayCountFromFirstInitialization(),
                                                  module.GetRewardMultiplier(), module.GetRewardDayMinClamp(),
                                                  module.GetRewardDayClamp());
            else if (currency->VCType != "GM")
                amount = 0;
        }
        lines.push_back({currency->VCType, amount});
        return;
    }
    const auto* box = dynamic_cast<const Data::BoxRewardConfigData*>(&reward);
    if (box == nullptr) return;
    auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "ClaimTaskRewards");
    if (boxes == nullptr) return;
    // The roll needs the box's configuration; without it the box is left out of the claim.
    if (boxes->GetDefaultBoxConfigData(box->BoxId) == nullptr) {
        Log::Warning("[{0}] - AddReward: box {1} has no box configuration; skipped", OWNER, box->BoxId);
        return;
    }
    Data::BoxRewardContent content = boxes->GetDefaultBoxRewardContents(box->BoxId);
    // Box currency is added to the first line of the same code. If a direct reward has put 100
    // "GO" in the lines and the box holds 50 "GO", one line of 150 remains. A code not yet present
    // gets its own line.
    for (const Data::BoxCurrencyRewardData& each : content.CurrencyRewardDataList) {
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const auto& l) { return l.VirtualCurrency == each.VCType; });
        if (line != lines.end())
            line->Amount += each.Amount;
        else
            lines.push_back({each.VCType, each.Amount});
    }
    // Cards merge the same way by CardId: 2 copies from one box and 3 from the next become one
    // entry with Count 5.
    for (const Data::BoxCardRewardData& each : content.CardRewardDataList) {
        auto card =
            std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.CardId == each.CardId; });
        if (card != cards.end())
            card->Count += each.Count;
        else
            cards.push_back({each.CardId, each.Count});
    }
    // The two lists are paired by index, so both grow together and only after the early returns
    // above. The content is moved last, once both loops have read it.
    _cachedRewardBoxIdList.push_back(box->BoxId);
    _cachedRewardBoxContentList.push_back(std::move(content));
}

void TasksManager::GrantSucceeded() {
    // The flag picks the kind of claim and is lowered first. An outcome that arrives with neither
    // flag up does nothing.
    if (_claimTaskRewardDataInProgress) {
        _claimTaskRewardDataInProgress = false;
        // A local copy, so the event below still carries this claim if a listener starts another
        // one and overwrites the cache.
        const Data::TaskClaimRewardData claim =
            _cachedTaskClaimRewardData.value_or(Data::TaskClaimRewardData{});
        if (Modules::TaskModule* module = GetModule(claim.TaskType))
            module->SetTaskState(claim.Id, TaskState::Claimed);
        GiveCachedRewards();
        KExtensions::Raise(OnTaskRewardClaimSucceededEvent, this, TaskRewardClaimSucceededEventArgs(claim));
    } else if (_claimBigRewardDataInProgress) {
        _claimBigRewardDataInProgress = false;
        // Marked Claimed before the cards are handed out: adding them reports progress, and
        // IncreaseTaskProgress would otherwise set the finished reward back to Claimable.
        if (Modules::TaskModule* missions = GetModule(TaskType::Mission))
            missions->SetActiveBigRewardState(TaskState::Claimed);
        GiveCachedRewards();
        KExtensions::Raise(OnTaskBigRewardClaimSucceededEvent, this, TaskBigRewardClaimSucceededEventArgs());
    }
}

void TasksManager::GrantFailed() {
    if (_claimTaskRewardDataInProgress) {
        _claimTaskRewardDataInProgress = false;
        // The rolled boxes are dropped before the event is raised. The task's state was not
        // changed by the claim, so it can be claimed again, and its boxes are then rolled anew.
        DropCachedBoxRewards();
        const Data::TaskClaimRewardData claim =
            _cachedTaskClaimRewardData.value_or(Data::TaskClaimRewardData{});
        KExtensions::Raise(OnTaskRewardClaimFailedEvent, this, TaskRewardClaimFailedEventArgs(claim));
        _cachedTaskClaimRewardData.reset();
    } else if (_claimBigRewardDataInProgress) {
        _claimBigRewardDataInProgress = false;
        DropCachedBoxRewards();
        KExtensions::Raise(OnTaskBigRewardClaimFailedEvent, this, TaskBigRewardClaimFailedEventArgs());
    }
}

// --- rewards ---

void TasksManager::GiveCachedRewards() {
    GiveCachedCardRewards();
    GiveCachedBoxRewards();
}

void TasksManager::GiveCachedCardRewards() {
    if (_cachedRewardedCardList.empty()) return;
    // Taken first: adding cards reports progress, which may run a nested fan-out.
    const std::vector<Data::CardData> cards = std::move(_cachedRewardedCardList);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly; the empty check
    // above relies on that.
    _cachedRewardedCardList.clear();
    if (auto* manager = App::Need<App::AppManagerSlot::Card>(OWNER, "GiveCachedCardRewards"))
        manager->AddCardListToPlayer(cards);
}

void TasksManager::GiveCachedBoxRewards() {
    // The currency and cards in these boxes already went into the grant lines and card list in
    // AddReward. Here the same rolled contents become popup entries, one per box, so the popup
    // shows what was rolled for the claim. Lists of unequal length show nothing, as their indices
    // would not match.
    if (!_cachedRewardBoxIdList.empty() &&
        _cachedRewardBoxIdList.size() == _cachedRewardBoxContentList.size()) {
        std::vector<Data::BoxRewardPopupDataContent> entries;
        if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveCachedBoxRewards"))
            for (std::size_t i = 0; i < _cachedRewardBoxIdList.size(); ++i)
                entries.push_back(
                    {_cachedRewardBoxIdList[i], boxes->CalculateBoxRewards(_cachedRewardBoxContentList[i])});
        if (!entries.empty()) {
            if (App::LoadingView* loading = App::LoadingView::Instance()) loading->HideLoading();
            Helpers::PopupHelper::ShowBoxRewardPopupForced(entries);
        }
    }
    // Runs whether or not a popup was shown. AddReward only appends, so boxes left here would
    // appear again with the next claim.
    DropCachedBoxRewards();
}

void TasksManager::DropCachedBoxRewards() {
    _cachedRewardBoxIdList.clear();
    _cachedRewardBoxContentList.clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
