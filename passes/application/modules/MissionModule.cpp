/*
 * Runs the player's missions from start to end: it picks the group of the day, removes missions
 * whose time is over and passes progress reports on to the processors that count them. OnBuild
 * fills the routing table and creates the processors, OnBegin starts them and then calls Init, and
 * each timer tick looks for ended missions and may start the next group. The list of active
 * missions belongs to the tasks repository and is changed in place, so changes last only once
 * StoreMissions or another save has run. A report goes by its sub type either to a filtered
 * processor or to the default one.
 */
#include "passes/application/modules/MissionModule.h"

#include <algorithm>
#include <numeric>

#include "app/AppManagerSlot.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/timing/DurationManager.h"
#include "common/IncreaseTaskProgressData.h"
#include "passes/application/data/TasksConfigDataRepository.h"
#include "passes/application/data/TasksDataRepository.h"
#include "passes/application/processors/TaskProcessorFactory.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Modules {
namespace {

using Data::TaskData;
using Data::TaskSubType;
using Platform::DateTime;
using Platform::EnumName;
using Platform::Log;

constexpr const char* OWNER = "MissionModule";

// A filter as the log shows it: enumerations by member name.
template <typename T>
std::string FilterText(const T& value) {
    // `if constexpr` compiles just the branch that fits T; std::to_string accepts neither a string
    // nor a scoped enumeration, so a plain `if` would not build.
    if constexpr (std::is_enum_v<T>)
        return std::string(EnumName(value));
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else
        return std::to_string(value);
}

}  // namespace

MissionModule::MissionModule() = default;
MissionModule::~MissionModule() = default;

Data::TasksDataRepository* MissionModule::Tasks(const char* step) const {
    // The step name ends up in the line logged when the repository is not there. Callers have to
    // test the result for nullptr.
    return App::Need<App::RepositorySlot::Tasks>(OWNER, step);
}

const Data::TasksConfigDataRepository* MissionModule::Config(const char* step) const {
    return App::Need<App::ConfigRepositorySlot::TasksConfig>(OWNER, step);
}

// --- life cycle ---

void MissionModule::OnBuild() {
    Log::Info("{0}.OnBuild", OWNER);
    // The routing step of each filtered sub type: the report as its record, its value and filter logged.
    auto route = [this]<typename TReport>(TaskSubType subType, const char* name, const char* filterName,
                                          auto filterOf, TReport*) {
        // The last parameter of `route` is not read: the null pointer passed there only lets the
        // compiler deduce TReport. The stored function outlives OnBuild, so it captures by value;
        // the two names are string literals and stay valid.
        _increaseTaskProgressActionByTypeDict[subType] = [this, subType, name, filterName, filterOf](
                                                             const Data::IIncreaseTaskProgressData& r) {
            // The table is keyed by the sub type the report states, which does not prove its
            // class. The pointer form of dynamic_cast gives nullptr on a mismatch instead of
            // throwing.
            const auto* report = dynamic_cast<const TReport*>(&r);
            if (report == nullptr) {
                Log::Error("{0}.{1}: the report is not a {2} record; lost", OWNER, name, EnumName(subType));
                return;
            }
            Log::Info("{0}.{1}: Value: {2} - {3}: {4}", OWNER, name, report->Value, filterName,
                      FilterText(filterOf(*report)));
            // Looked up when a report arrives, not when the route is made, because the processors
            // are created further down in OnBuild. find() also avoids adding an empty entry, as
            // operator[] would.
            Processors::TaskProcessor* processor = nullptr;
            if (auto it = _specificProcessorDict.find(subType); it != _specificProcessorDict.end())
                processor = it->second.get();
            if (processor == nullptr) {
                Log::Warning("{0}.{1}: GetProcessor Failed! TaskSubType: {2}", OWNER, name,
                             EnumName(subType));
                return;
            }
            processor->IncreaseTaskProgress(*report);
        };
    };
    using namespace Data;
    // Each call binds one sub type to its record class and to the field that filters it. A new
    // filtered sub type needs a route here and an entry in SPECIFIC_TASK_SUB_TYPES: without the
    // route its reports fall to the default processor, without the entry they end in the warning
    // above.
    route(
        TaskSubType::UseSpecificPowerUpCard, "IncreaseUseSpecificPowerUpCardTaskProgress", "CardId",
        [](const IncreaseSpecificUsePowerUpCardTaskProgressData& r) { return r.CardId; },
        static_cast<IncreaseSpecificUsePowerUpCardTaskProgressData*>(nullptr));
    route(
        TaskSubType::WinMatchOnCourt, "IncreaseWinMatchOnCourtTaskProgress", "CourtId",
        [](const IncreaseWinMatchOnCourtTaskProgressData& r) { return r.CourtId; },
        static_cast<IncreaseWinMatchOnCourtTaskProgressData*>(nullptr));
    route(
        TaskSubType::WinMatchWithScoreDifference, "IncreaseWinMatchWithScoreDifferenceTaskProgress",
        "ScoreDifference",
        [](const IncreaseWinMatchWithScoreDifferenceTaskProgressData& r) { return r.ScoreDifference; },
        static_cast<IncreaseWinMatchWithScoreDifferenceTaskProgressData*>(nullptr));
    route(
        TaskSubType::MakeSpecificShot, "IncreaseMakeSpecificShotTaskProgress", "ShotType",
        [](const IncreaseMakeSpecificShotTaskProgressData& r) { return r.ShotType; },
        static_cast<IncreaseMakeSpecificShotTaskProgressData*>(nullptr));
    route(
        TaskSubType::EarnStats, "IncreaseEarnStatsTaskProgress", "LeaderboardType",
        [](const IncreaseEarnStatsTaskProgressData& r) { return r.LeaderboardType; },
        static_cast<IncreaseEarnStatsTaskProgressData*>(nullptr));
    route(
        TaskSubType::PlayFeature, "IncreasePlayFeatureTaskProgress", "FeatureName",
        [](const IncreasePlayFeatureTaskProgressData& r) { return r.FeatureName; },
        static_cast<IncreasePlayFeatureTaskProgressData*>(nullptr));
    route(
        TaskSubType::StorePurchase, "IncreaseStorePurchaseTaskProgress", "ProductItemType",
        [](const IncreaseStorePurchaseTaskProgressData& r) { return r.ProductItemType; },
        static_cast<IncreaseStorePurchaseTaskProgressData*>(nullptr));
    route(
        TaskSubType::GetSpecificFreeTVReward, "IncreaseGetSpecificFreeTVRewardTaskProgress", "RewardType",
        [](const IncreaseGetSpecificFreeTVRewardTaskProgressData& r) { return r.RewardType; },
        static_cast<IncreaseGetSpecificFreeTVRewardTaskProgressData*>(nullptr));
    // The two box routes both filter by BoxId but have separate sub types and records, so a timed
    // box does not count for a store box mission.
    route(
        TaskSubType::OpenSpecificTimedBoxWithGem, "IncreaseOpenSpecificTimedBoxWithGemTaskProgress", "BoxId",
        [](const IncreaseOpenSpecificTimedBoxWithGemTaskProgressData& r) { return r.BoxId; },
        static_cast<IncreaseOpenSpecificTimedBoxWithGemTaskProgressData*>(nullptr));
    route(
        TaskSubType::OpenSpecificStoreBoxWithGem, "IncreaseOpenSpecificStoreBoxWithGemTaskProgress", "BoxId",
        [](const IncreaseOpenSpecificStoreBoxWithGemTaskProgressData& r) { return r.BoxId; },
        static_cast<IncreaseOpenSpecificStoreBoxWithGemTaskProgressData*>(nullptr));

    _defaultProcessor = Processors::CreateDefaultTaskProcessor(*this);
    // Drops the processors of an earlier build before the new ones are made.
    _specificProcessorDict.clear();
    // The factory's result is stored as it comes, so the loops over this map test each processor
    // before using it.
    for (TaskSubType subType : Processors::SPECIFIC_TASK_SUB_TYPES)
        _specificProcessorDict[subType] = Processors::CreateSpecificTaskProcessor(subType, *this);
    _defaultProcessor->Build();
    for (auto& [subType, processor] : _specificProcessorDict)
        if (processor) processor->Build();
}

void MissionModule::OnBegin() {
    Log::Info("{0}.OnBegin", OWNER);
    // Needs OnBuild to have run, as the default processor is used without a test. All processors
    // begin before the first one adds its events, so an event cannot reach one that has not begun.
    _defaultProcessor->Begin();
    for (auto& [subType, processor] : _specificProcessorDict)
        if (processor) processor->Begin();
    _defaultProcessor->AddEvents();
    for (auto& [subType, processor] : _specificProcessorDict)
        if (processor) processor->AddEvents();
    // Last, because Init hands the missions to processors that must already be running.
    Init();
}

void MissionModule::OnEnd() {
    Log::Info("{0}.OnEnd", OWNER);
    // The reverse of OnBegin: events are removed from all processors before the first one ends, so
    // none is called after its End.
    for (auto* each : {_defaultProcessor.get()})
        if (each) each->RemoveEvents();
    for (auto& [subType, processor] : _specificProcessorDict)
        if (processor) processor->RemoveEvents();
    if (_defaultProcessor) _defaultProcessor->End();
    for (auto& [subType, processor] : _specificProcessorDict)
        if (processor) processor->End();
}

void MissionModule::OnAddEvents() {
    // Without the duration manager there is no tick, and ended missions are then cleared only by
    // Init.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &MissionModule::OnDurationManagerTimerTicked);
}

void MissionModule::OnRemoveEvents() {
    _subscriptions.Clear();
}

// --- start of missions ---

void MissionModule::Init() {
    Log::Info("{0}.Init", OWNER);
    // Has to come before InitProcessors, which assigns whatever the list holds at that moment.
    InitMissions();
    InitProcessors();
}

void MissionModule::InitMissions() {
    Log::Info("{0}.InitMissions", OWNER);
    // Ended missions go first: both start methods return at once while the list holds anything, so
    // a leftover would block the new group.
    SelectAllMissionsEnded();
    StartMissions();
    StoreMissions();
}

void MissionModule::InitProcessors() {
    Log::Info("{0}.InitProcessors", OWNER);
    const std::vector<TaskData>& missions = OnGetActiveTasksList();
    for (const TaskData& mission : missions) AssignProcessor(mission);
    // The sub types no active mission counts, as one line each.
    for (int n = 0; n <= static_cast<int>(TaskSubType::OpenSpecificStoreBoxWithGem); ++n) {
        // The loop runs from 0 to OpenSpecificStoreBoxWithGem; a sub type numbered above that gets
        // no line here. This part only logs.
        const auto subType = static_cast<TaskSubType>(n);
        const bool any = std::any_of(missions.begin(), missions.end(),
                                     [&](const TaskData& m) { return m.TaskSubType() == subType; });
        if (any) continue;
        if (Data::IsFilteredTaskSubType(subType))
            Log::Info("{0}.Init{1}Processor: missions is null or empty!", OWNER, EnumName(subType));
        else
            Log::Info("{0}.InitDefaultTasksProcessor: missions is null or empty! TaskSubType: {1}", OWNER,
                      EnumName(subType));
    }
}

void MissionModule::AssignProcessor(const TaskData& mission) {
    const TaskSubType subType = mission.TaskSubType();
    // Unfiltered sub types share the default processor; each filtered one has its own. A mission
    // whose processor is missing stays in the list but is not counted by any.
    if (!Data::IsFilteredTaskSubType(subType)) {
        _defaultProcessor->SetTask(mission);
        return;
    }
    auto it = _specificProcessorDict.find(subType);
    if (it == _specificProcessorDict.end() || !it->second) {
        Log::Warning("{0}.Init{1}Processor: GetProcessor Failed! TaskSubType: {1}", OWNER, EnumName(subType));
        return;
    }
    it->second->SetTask(mission);
}

Processors::TaskProcessor* MissionModule::GetProcessor(TaskSubType subType) const {
    // Makes the same choice as AssignProcessor. The two have to agree, or SelectAllMissionsEnded
    // would drop a mission from a processor other than the one that holds it.
    if (!Data::IsFilteredTaskSubType(subType)) return _defaultProcessor.get();
    auto it = _specificProcessorDict.find(subType);
    return it != _specificProcessorDict.end() ? it->second.get() : nullptr;
}

void MissionModule::StartMissions() {
    Log::Info("{0}.StartMissions", OWNER);
    if (AllowStartInitialMissions())
        StartInitialMissions();
    else
        StartLoopingMissions();
    // Raised even if no mission was added, for example because the list was not empty.
    RaiseOnTasksStartedEvent();
}

bool MissionModule::AllowStartInitialMissions() {
    Data::TasksDataRepository* tasks = Tasks("AllowStartInitialMissions");
    // A missing repository or config answers false, which sends StartMissions to the looping path;
    // that path makes its own checks and returns.
    return tasks != nullptr && tasks->IsInInitialMissionGroups();
}

void MissionModule::StartInitialMissions() {
    Log::Info("{0}.StartInitialMissions", OWNER);
    Data::TasksDataRepository* tasks = Tasks("StartInitialMissions");
    const Data::TasksConfigDataRepository* config = Config("StartInitialMissions");
    if (tasks == nullptr || config == nullptr || tasks->DataCollection() == nullptr) return;
    // A group starts only into an empty list, so missions of two days do not mix.
    if (!OnGetActiveTasksList().empty()) return;
    // Reopens the big reward for the new day. This call saves before the missions are added; the
    // callers of StartMissions run StoreMissions afterwards to save those.
    OnSetActiveBigRewardClaimed(Data::TaskState::InProgress);
    const int dayIndex = tasks->GetInitialMissionGroupIndex();
    // On day 0 the start is put at today's local midnight, so the index moves on at midnight and
    // not at the hour of the first start. From day 1 on the stored date must stay, or the count
    // would begin again.
    if (dayIndex == 0) tasks->DataCollection()->InitialMissionsStartDate = DateTime::Today();
    StartGroup("StartInitialMissions", dayIndex, config->GetInitialMissionConfigByDayIndex(dayIndex));
}

void MissionModule::StartLoopingMissions() {
    Log::Info("{0}.StartLoopingMissions", OWNER);
    Data::TasksDataRepository* tasks = Tasks("StartLoopingMissions");
    const Data::TasksConfigDataRepository* config = Config("StartLoopingMissions");
    if (tasks == nullptr || config == nullptr || tasks->DataCollection() == nullptr) return;
    if (!OnGetActiveTasksList().empty()) return;
    const bool unset = tasks->DataCollection()->LoopingMissionsStartDate == DateTime::MinValue();
    // An unset start would read as looping day 0 below, so it is set first. For a start 12 days
    // ago, with 5 groups and 7 big rewards, index 12 lies past the last reward (6); the start
    // moves to two days ago and dayIndex becomes 2.
    if (unset || !tasks->IsInActiveMissionGroup()) tasks->UpdateLoopingMissionGroupStartDate();
    const int dayIndex = tasks->GetLoopingMissionsGroupIndex();
    // No looping groups, or a day past the big rewards (re-anchoring could not move it): nothing
    // to start, and no big reward to open.
    if (config->GetLoopingMissionsIdConfigList().empty() || !tasks->IsInActiveMissionGroup()) {
        // Re-anchoring can fail to help when there are more groups than big rewards: with 10
        // groups, 7 rewards and index 8, the remainder is 8 again, still above 6.
        Log::Warning(
            "[{0}] - StartLoopingMissions: looping day {1} has no group or big reward; nothing started",
            OWNER, dayIndex);
        return;
    }
    OnSetActiveBigRewardClaimed(Data::TaskState::InProgress);
    StartGroup("StartLoopingMissions", dayIndex, config->GetLoopingMissionConfigByDayIndex(dayIndex));
}

void MissionModule::StartGroup(const char* step, int dayIndex, const Data::MissionsIdConfigData* group) {
    const Data::TasksConfigDataRepository* config = Config(step);
    if (config == nullptr) return;
    if (group == nullptr) {
        Log::Warning("[{0}] - {1}: no mission group of day {2}; nothing started", OWNER, step, dayIndex);
        return;
    }
    // Each id list is searched in its own pool only, so a premium id listed under engagement is
    // not found. The order of the three calls is the order of the missions in the list.
    std::vector<TaskData> started;
    InitMissionsFromConfigList(group->EngagementMissionIdList, config->GetEngagementMissionConfigDataList(),
                               started);
    InitMissionsFromConfigList(group->MonetizationMissionIdList,
                               config->GetMonetizationMissionConfigDataList(), started);
    InitMissionsFromConfigList(group->PremiumMissionIdList, config->GetPremiumMissionConfigDataList(),
                               started);
    std::vector<TaskData>& active = OnGetActiveTasksList();
    // Changes the repository's list in memory only; StoreMissions saves it.
    active.insert(active.end(), started.begin(), started.end());
}

void MissionModule::InitMissionsFromConfigList(const std::vector<std::string>& ids,
                                               const std::vector<std::unique_ptr<Data::TaskConfigData>>& pool,
                                               std::vector<TaskData>& started) {
    // Read once, so missions from one list share a start day even if midnight passes during the
    // loop.
    const DateTime today = DateTime::Today();
    for (const std::string& id : ids) {
        // Empty pool entries are skipped, and of two entries with the same id the first is taken.
        auto found = std::find_if(pool.begin(), pool.end(), [&](const auto& c) { return c && c->Id == id; });
        if (found == pool.end()) {
            Log::Warning("[{0}] - InitMissionsFromConfigList: mission {1} is not in its pool; not started",
                         OWNER, id);
            continue;
        }
        TaskData mission;
        mission.Id = id;
        mission.State = Data::TaskState::InProgress;
        mission.CurrentValue = 0;
        mission.StartDate = today;
        // Counted from midnight, not from now: a duration of 86400 seconds started at 18:00 ends
        // at the next midnight, six hours later. The duration comes from the pool's record,
        // because SetConfig may leave the mission without a configuration.
        mission.EndDate = today.AddSeconds((*found)->Duration());
        mission.SetConfig(found->get());
        started.push_back(std::move(mission));
    }
}

bool MissionModule::SelectAllMissionsEnded() {
    std::vector<TaskData>& active = OnGetActiveTasksList();
    // One moment for the whole pass, so missions with the same end date leave together.
    const DateTime now = DateTime::Now();
    bool any = false;
    std::erase_if(active, [&](const TaskData& mission) {
        // A mission whose end equals now has ended. Its state is not looked at, so a claimable
        // mission leaves as well.
        if (mission.EndDate > now) return false;
        // Done before the mission is erased, since its id and its sub type, read through Config,
        // are needed to find and clear the processor's entry.
        if (Processors::TaskProcessor* processor = GetProcessor(mission.TaskSubType()))
            processor->DropTask(mission.Id);
        any = true;
        return true;
    });
    return any;
}

void MissionModule::StoreMissions() {
    // Gives the stored list back to its own setter, which saves it. The argument is a copy, so
    // afterwards the list holds new elements and earlier pointers from FindActiveTask are no
    // longer valid.
    if (Data::TasksDataRepository* tasks = Tasks("StoreMissions"))
        tasks->UpdateActiveMissionDataList(tasks->GetActiveMissionDataList());
}

void MissionModule::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // A tick on which nothing ended stops here, without a log line or a config lookup.
    if (!SelectAllMissionsEnded()) return;
    Log::Info("{0}.OnDurationManagerTimerTicked", OWNER);
    const Data::TasksConfigDataRepository* config = Config("OnDurationManagerTimerTicked");
    // The configured counts add up to the size of a full set: counts of 3, 2 and 1 want 6
    // missions. With no config the sum stays 0 and the size test below returns.
    int wanted = 0;
    if (config != nullptr)
        for (const auto& count : config->GetMissionEngagementTypeCountDataList()) wanted += count.Count;
    if (static_cast<int>(OnGetActiveTasksList().size()) >= wanted) return;
    // Being below the wanted number is not enough for new missions: the start methods add some
    // only when the list is empty, so the rest of a running group is played out first.
    StartMissions();
    // Saved before the processors are assigned, because StoreMissions replaces the list's
    // elements.
    StoreMissions();
    // The new missions go to their processors at once (a processor holds an id once).
    for (const TaskData& mission : OnGetActiveTasksList()) AssignProcessor(mission);
}

// --- family operations ---

Data::TaskData* MissionModule::FindActiveTask(std::string_view id) {
    // The pointer leads into the stored list and holds only until that list gains, loses or
    // replaces elements.
    for (TaskData& mission : OnGetActiveTasksList())
        if (mission.Id == id) return &mission;
    return nullptr;
}

std::vector<TaskData>& MissionModule::OnGetActiveTasksList() {
    // Static so that a reference can be returned without a repository; it is cleared at each such
    // call, so additions do not pile up.
    static std::vector<TaskData> none;
    Data::TasksDataRepository* tasks = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tasks>();
    if (tasks != nullptr) return tasks->GetActiveMissionDataList();
    none.clear();
    return none;
}

const Data::IRewardConfig* MissionModule::OnGetActiveBigRewardData() {
    Data::TasksDataRepository* tasks = Tasks("OnGetActiveBigRewardData");
    const Data::TasksConfigDataRepository* config = Config("OnGetActiveBigRewardData");
    if (tasks == nullptr || config == nullptr) return nullptr;
    // Initial and looping days share one reward list, each counting from 0: initial day 3 and
    // looping day 3 both take the entry at position 3.
    const int index = tasks->IsInInitialMissionGroups() ? tasks->GetInitialMissionGroupIndex()
                                                        : tasks->GetLoopingMissionsGroupIndex();
    const auto& rewards = config->GetBigRewardConfigDataList();
    // The index is negative when the clock stands a full day or more before the start date. It
    // must be caught here, as the cast to size_t below would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(rewards.size())) {
        Log::Warning("[{0}] - OnGetActiveBigRewardData: day {1} has no big reward", OWNER, index);
        return nullptr;
    }
    return rewards[static_cast<std::size_t>(index)].get();
}

Data::TaskState MissionModule::OnGetActiveBigRewardState() {
    Data::TasksDataRepository* tasks = Tasks("OnGetActiveBigRewardState");
    return tasks != nullptr && tasks->DataCollection() != nullptr ? tasks->DataCollection()->BigRewardState
                                                                  : Data::TaskState::InProgress;
}

void MissionModule::OnSetActiveBigRewardClaimed(Data::TaskState state) {
    Data::TasksDataRepository* tasks = Tasks("OnSetActiveBigRewardClaimed");
    if (tasks == nullptr || tasks->DataCollection() == nullptr) return;
    // Stores whatever state it is given, not only a claimed one: the start methods pass InProgress
    // to reopen the reward. Saving at once keeps a claim across a restart.
    tasks->DataCollection()->BigRewardState = state;
    tasks->Save();
}

int MissionModule::OnGetDayCountFromFirstInitialization() {
    Data::TasksDataRepository* tasks = Tasks("OnGetDayCountFromFirstInitialization");
    // The fallback of 1 matches the repository's own answer for an unset start date, where days
    // count from 1.
    return tasks != nullptr ? tasks->GetDayCountSinceFirstInitialization() : 1;
}

int MissionModule::OnGetRewardMultiplier() {
    const Data::TasksConfigDataRepository* config = Config("OnGetRewardMultiplier");
    // Without a config the factor is 1, which leaves a multiplied amount as it is.
    return config != nullptr ? config->GetRewardMultiplier() : 1;
}

int MissionModule::OnGetRewardDayMinClamp() {
    const Data::TasksConfigDataRepository* config = Config("OnGetRewardDayMinClamp");
    // Falls back to 1 just as OnGetRewardDayClamp does, so without a config the lower bound does
    // not exceed the upper one.
    return config != nullptr ? config->GetRewardDayMinClamp() : 1;
}

int MissionModule::OnGetRewardDayClamp() {
    const Data::TasksConfigDataRepository* config = Config("OnGetRewardDayClamp");
    return config != nullptr ? config->GetRewardDayClamp() : 1;
}

// A claimed mission is saved at once: a restart must not find it claimable and pay it again.
void MissionModule::OnSetTaskState(const std::string& taskId, Data::TaskState state) {
    TaskData* mission = FindActiveTask(taskId);
    // An id no longer in the list, such as a mission that has just ended, changes nothing and
    // saves nothing.
    if (mission == nullptr) return;
    mission->SetState(state);
    if (Data::TasksDataRepository* tasks = Tasks("OnSetTaskState")) tasks->Save();
}

// --- progress ---

void MissionModule::OnIncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) {
    Log::Info("{0}.OnIncreaseTaskProgress: TaskSubType: {1}", OWNER, EnumName(report.TaskSubType));
    // A sub type with a route stops there even if its processor is missing, so a filtered report
    // is not counted by the default processor as well.
    if (auto it = _increaseTaskProgressActionByTypeDict.find(report.TaskSubType);
        it != _increaseTaskProgressActionByTypeDict.end()) {
        it->second(report);
        return;
    }
    IncreaseDefaultTaskProgress(report);
}

void MissionModule::IncreaseDefaultTaskProgress(const Data::IIncreaseTaskProgressData& report) {
    Log::Info("{0}.IncreaseDefaultTaskProgress: SubType: {1} - Value: {2}", OWNER,
              EnumName(report.TaskSubType), report.Value);
    // Before OnBuild the routing table is empty too, so each report arrives here, finds no
    // processor and is only logged.
    if (_defaultProcessor) _defaultProcessor->IncreaseTaskProgress(report);
}

}  // namespace Tessaly::Swishvale::Application::Modules
