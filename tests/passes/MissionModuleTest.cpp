/*
 * Drives MissionModule across changes of the local day and checks the mission ids, progress and
 * big reward state it then holds. Launch loads the title data, Begin builds a module over it, and
 * time moves either by reloading the repositories some days later or by a clock jump followed by
 * one tick made by hand. What a module starts is kept in the repositories, so a second module in
 * the same test resumes from the first one's data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TaskProgress.h"
#include "passes/application/modules/MissionModule.h"
#include "passes/data/TasksDataTestSupport.h"
#include "platform/json/Json.h"

// The mission module on the local clock: which group starts at begin and on the one-second
// tick, and that missions the tick starts advance.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Application::Modules::MissionModule;

class MissionModuleTest : public TasksDataTest {
protected:
    // A module built and begun over the loaded repositories, counting its starts.
    std::unique_ptr<MissionModule> Begin() {
        auto module = std::make_unique<MissionModule>();
        // Subscribed before Build and Begin, because the first group is started while they run and
        // the count would otherwise miss it.
        module->OnTasksStartedEvent.Add(module.get(),
                                        [this](Core::KEventSender, const Core::KEventArgs&) { ++started; });
        module->Build();
        module->Begin();
        return module;
    }
    std::vector<std::string> Ids(MissionModule& module) {
        std::vector<std::string> ids;
        for (const TaskData& mission : module.GetActiveTasksList()) ids.push_back(mission.Id);
        return ids;
    }
    // To the first second after the next local midnight, then one tick.
    void TickAfterMidnight(MissionModule& module) {
        // Ticks are 100 ns long, so 1e7 of them make a second. At noon the gap is 43200 s and the
        // jump 43201 s, just past midnight.
        const double toMidnight = (Today().AddDays(1).Ticks() - Platform::DateTime::Now().Ticks()) / 1e7;
        Platform::Clock::Jump(toMidnight + 1.0);
        module.OnDurationManagerTimerTicked(nullptr, Core::KEventArgs::Empty());
    }
    void PlayMatch(MissionModule& module) {
        module.IncreaseTaskProgress(TaskProgress(TaskSubType::PlayMatch, 1));
    }
    int Progress(MissionModule& module, const std::string& id) {
        const TaskData* mission = module.FindActiveTask(id);
        // -1 tells a mission that is not active from an active one still at 0.
        return mission != nullptr ? mission->CurrentValue : -1;
    }

    int started = 0;
};

TEST_F(MissionModuleTest, TheFirstStartBeginsGroupZeroAndARestartTheSameDayKeepsIt) {
    Launch(MissionsTitleData(5, 3, 3));
    auto module = Begin();
    EXPECT_EQ(Ids(*module), (std::vector<std::string>{"play", "e0"}));
    EXPECT_EQ(module->GetActiveBigRewardState(), TaskState::InProgress);
    EXPECT_EQ(Stored().InitialMissionsStartDate, Today());
    EXPECT_EQ(started, 1);

    PlayMatch(*module);
    module->End();
    module.reset();
    // A quarter of a day is six hours, which keeps the date. The new module can know the progress
    // of 1 only from the stored data.
    ReloadAfterDays(0.25);
    auto again = Begin();
    EXPECT_EQ(Ids(*again), (std::vector<std::string>{"play", "e0"}));
    EXPECT_EQ(Progress(*again, "play"), 1);
}

TEST_F(MissionModuleTest, ThreeDaysAwayInsideTheInitialGroupsStartsDayThree) {
    Launch(MissionsTitleData(5, 3, 3));
    Begin().reset();
    ReloadAfterDays(3);
    auto module = Begin();
    EXPECT_EQ(Ids(*module), (std::vector<std::string>{"play", "e3"}));
}

TEST_F(MissionModuleTest, TheTickAfterMidnightStartsTheNextGroupAndItsMissionsAdvance) {
    Launch(MissionsTitleData(5, 3, 3));
    auto module = Begin();
    // Set to Claimed first, so that InProgress after the tick shows the new group's start put it
    // back.
    module->SetActiveBigRewardState(TaskState::Claimed);
    TickAfterMidnight(*module);
    EXPECT_EQ(Ids(*module), (std::vector<std::string>{"play", "e1"}));
    EXPECT_EQ(module->GetActiveBigRewardState(), TaskState::InProgress);
    // "play" again under its old id, and "e1" new: both held by the processor now.
    PlayMatch(*module);
    EXPECT_EQ(Progress(*module, "play"), 1);
    EXPECT_EQ(Progress(*module, "e1"), 1);
}

TEST_F(MissionModuleTest, AWeeklyMissionHoldsTheNextGroupBack) {
    Platform::Json config = Platform::Json::parse(MissionsTitleData(5, 3, 3));
    // Only e0 becomes weekly. After midnight "play" has run out but e0 has not, and neither e1 nor
    // a fresh "play" may join it.
    for (Platform::Json& mission : config["MissionConfigDataContainer"]["EngagementMissionConfigDataList"])
        if (mission["Id"] == "e0") mission["DurationType"] = 1;
    Launch(config.dump());
    auto module = Begin();
    TickAfterMidnight(*module);
    EXPECT_EQ(Ids(*module), std::vector<std::string>{"e0"});
}

TEST_F(MissionModuleTest, TheLoopingIndexReachingItsEndStartsGroupZeroAgain) {
    Launch(MissionsTitleData(1, 3, 3));
    auto module = Begin();
    TickAfterMidnight(*module);  // past the one initial group: re-anchored looping day
    ASSERT_EQ(module->GetActiveTasksList().size(), 2u);
    const std::string first = module->GetActiveTasksList()[1].Id;
    // The index is the id's second character, so it must be a single digit. From "l1" two more
    // ticks follow: one to l2, one to the end at 3, which starts l0.
    const int index = first[1] - '0';
    for (int day = index; day < 3; ++day) TickAfterMidnight(*module);
    EXPECT_EQ(Ids(*module), (std::vector<std::string>{"play", "l0"}));
}

TEST_F(MissionModuleTest, NoLoopingGroupsStartNothingAndDoNotCrash) {
    Launch(MissionsTitleData(1, 0, 0));
    auto module = Begin();
    TickAfterMidnight(*module);
    EXPECT_TRUE(module->GetActiveTasksList().empty());
    EXPECT_EQ(module->GetActiveBigRewardData(), nullptr);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
