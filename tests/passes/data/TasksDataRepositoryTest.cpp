/*
 * Drives the tasks repository through real loads, with generated mission configs and a hand-set
 * clock, and checks the dates, indices, links and rewards that result. Launch stores the title
 * data and does the first load, which stamps the initial start date, so the fixture tests call it
 * before anything else. They then edit Stored() in memory and either read Tasks() at once or call
 * ReloadAfterDays, which saves the edits, moves the clock and loads them back. Indices are whole
 * days since a stored start, so the expectations depend on the fixture starting at noon local
 * time.
 */
#include <gtest/gtest.h>

#include "passes/application/data/TasksDataRepository.h"
#include "passes/data/TasksDataTestSupport.h"

// The player's missions: whole local days, the first load's start date, the looping start's
// re-anchoring, and the missions a load can no longer link.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

TEST(WholeDaysBetweenTest, TheDayPartOfTheSpanTruncatedTowardZero) {
    const DateTime from = *DateTime::FromParts(2026, 3, 10, 0, 0, 0, 0, DateTimeKind::Local);
    struct Case {
        double hours;
        int days;
    };
    // Truncation and flooring part ways only below zero: -36 h is -1.5 days and gives -1, where a
    // floor would give -2. For the same reason -23 h is still day 0.
    for (const Case& c : {Case{0, 0}, Case{23 + 59.0 / 60, 0}, Case{24, 1}, Case{47.9, 1}, Case{-23, 0},
                          Case{-36, -1}, Case{-48, -2}, Case{24 * 400, 400}}) {
        EXPECT_EQ(WholeDaysBetween(from, from.AddHours(c.hours)), c.days) << c.hours << " h";
    }
}

TEST_F(TasksDataTest, TheFirstLoadStartsTheInitialGroupsTodayAndLeavesTheLoopingStartUnset) {
    Launch(MissionsTitleData(3, 7, 7));
    EXPECT_EQ(Stored().InitialMissionsStartDate, *DateTime::FromParts(2026, 3, 10));
    EXPECT_EQ(Stored().LoopingMissionsStartDate, DateTime::MinValue());
    EXPECT_EQ(Tasks().GetDayCountSinceFirstInitialization(), 1);
    EXPECT_EQ(Tasks().GetInitialMissionGroupIndex(), 0);
    EXPECT_TRUE(Tasks().IsInInitialMissionGroups());
    // With the looping start unset this index reads 0, while GetActiveMissionGroupIndex counts
    // from 0001-01-01 in the same state.
    EXPECT_EQ(Tasks().GetLoopingMissionsGroupIndex(), 0);

    // Local midnight, in the file too: the start reads back as the same local date.
    ReloadAfterDays(0.4);
    // 0.4 of a day is 9 h 36 min, so the clock stands at 21:36 on the same date and the day count
    // must not move.
    EXPECT_EQ(Stored().InitialMissionsStartDate, *DateTime::FromParts(2026, 3, 10));
    EXPECT_EQ(Tasks().GetDayCountSinceFirstInitialization(), 1);
}

TEST_F(TasksDataTest, ALocalMidnightPassedCountsADayWhateverTheHour) {
    Launch(MissionsTitleData(3, 7, 7));
    // 12:00 local; 11 h 59 min later it is 23:59, then 00:01 of the next day.
    Platform::Clock::Jump(11 * 3600 + 59 * 60);
    EXPECT_EQ(Tasks().GetInitialMissionGroupIndex(), 0);
    Platform::Clock::Jump(120);
    EXPECT_EQ(Tasks().GetInitialMissionGroupIndex(), 1);
    EXPECT_EQ(Tasks().GetDayCountSinceFirstInitialization(), 2);
}

// Each case stores start dates relative to today, loads, and reads the looping index.
TEST_F(TasksDataTest, ALoadReAnchorsTheLoopingStartOnlyWhenItRunsPastTheBigRewards) {
    struct Case {
        const char* what;
        int initialGroups;
        int initialDaysAgo;
        // -1: unset.
        int loopingDaysAgo;
        int loopingIndex;  // -1: the date's day number mod 7
    };
    // With three initial groups the indices 0 to 2 are initial, so a start three days ago gives
    // index 3 and the load anchors the looping start. A looping start 7 or 9 days old is past the
    // seven rewards and wraps to 7 % 7 = 0 or 9 % 7 = 2, while one 4 days old is left as it is.
    const Case cases[] = {
        {"the fourth day after three initial groups", 3, 3, -1, -1},
        {"still in the initial groups", 3, 2, -1, 0},
        {"the looping index would be 7", 3, 30, 7, 0},
        {"nine days away", 3, 30, 9, 2},
        {"within the big rewards", 3, 30, 4, 4},
        {"no initial groups at all", 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Clock::SetManual(NOW_MS);
        Launch(MissionsTitleData(c.initialGroups, 7, 7));
        // The dates go in after Launch, which loads the repository, and before ReloadAfterDays,
        // whose save carries them into the load being tested.
        Stored().InitialMissionsStartDate = Today().AddDays(-c.initialDaysAgo);
        Stored().LoopingMissionsStartDate =
            c.loopingDaysAgo < 0 ? DateTime::MinValue() : Today().AddDays(-c.loopingDaysAgo);
        ReloadAfterDays(0);
        const int expected = c.loopingIndex < 0 ? DayNumber() % 7 : c.loopingIndex;
        EXPECT_EQ(Tasks().GetLoopingMissionsGroupIndex(), expected);
        // This holds even for the row still in its initial groups: the check covers the looping
        // index being in range, not the initial groups being over.
        EXPECT_TRUE(Tasks().IsInLoopingMissionGroups());
        if (c.initialDaysAgo == 2) {
            EXPECT_EQ(Stored().LoopingMissionsStartDate, DateTime::MinValue());
        }
    }
}

TEST_F(TasksDataTest, ReAnchoringKeepsTheRemainderOfTheActiveIndex) {
    Launch(MissionsTitleData(3, 7, 7));
    Stored().LoopingMissionsStartDate = Today().AddDays(-9);
    // The active index is the raw day count from the looping start, without a remainder, so 9
    // names none of the seven groups until the start is moved.
    EXPECT_EQ(Tasks().GetActiveMissionGroupIndex(), 9);
    EXPECT_FALSE(Tasks().IsInActiveMissionGroup());
    Tasks().UpdateLoopingMissionGroupStartDate();
    // 9 % 7 = 2, so the start becomes two days ago: the date moves and the player's place in the
    // cycle stays.
    EXPECT_EQ(Stored().LoopingMissionsStartDate, Today().AddDays(-2));
    EXPECT_EQ(Tasks().GetLoopingMissionsGroupIndex(), 2);

    // From an unset start the active index counts from 0001-01-01: every player on one local
    // date gets the same looping group.
    Stored().LoopingMissionsStartDate = DateTime::MinValue();
    EXPECT_EQ(Tasks().GetActiveMissionGroupIndex(), DayNumber());
    Tasks().UpdateLoopingMissionGroupStartDate();
    // 2026-03-10 is day 739684, which leaves 1 when divided by 7, so the looping index is 1 here.
    EXPECT_EQ(Tasks().GetLoopingMissionsGroupIndex(), DayNumber() % 7);
}

TEST_F(TasksDataTest, AClockSetBackGivesANegativeIndexThatNamesNoGroup) {
    Launch(MissionsTitleData(3, 7, 7));
    Stored().InitialMissionsStartDate = Today().AddDays(2);
    Platform::Clock::Jump(-3600);  // 11:00 local: minus 1 day 13 h
    // From midnight two days ahead back to 11:00 today is -37 h, which truncates to -1.
    EXPECT_EQ(Tasks().GetInitialMissionGroupIndex(), -1);
    // A negative index still counts as initial because it lies below the group count, so callers
    // have to expect the null lookup checked next.
    EXPECT_TRUE(Tasks().IsInInitialMissionGroups());
    EXPECT_EQ(Config().GetInitialMissionConfigByDayIndex(Tasks().GetInitialMissionGroupIndex()), nullptr);
    // The day count is the index plus one, so -1 gives 0 here and the first day gives 1.
    EXPECT_EQ(Tasks().GetDayCountSinceFirstInitialization(), 0);
}

TEST_F(TasksDataTest, NoLoopingGroupsReAnchorNothingAndSayWhy) {
    // With no initial groups the load goes straight to the looping ones, and with none of those
    // either there is no cycle length to take a remainder by. The start stays unset and a warning
    // is logged.
    Launch(MissionsTitleData(0, 0, 0));
    EXPECT_EQ(Stored().LoopingMissionsStartDate, DateTime::MinValue());
    EXPECT_FALSE(Tasks().IsInLoopingMissionGroups());
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Warning,
        "[TasksDataRepository] - UpdateLoopingMissionGroupStartDate: no looping mission groups"));
}

TEST_F(TasksDataTest, ALoadLinksEveryStoredMissionAndDropsTheOnesWithoutAConfiguration) {
    Launch(MissionsTitleData(1, 1, 1));
    // The config for (1, 1, 1) holds "play", "e0" and "l0", so "gone" is the one id that cannot be
    // linked. Config is left unset here because the load has to fill it in.
    for (const char* id : {"play", "gone", "l0"}) {
        TaskData task;
        task.Id = id;
        task.CurrentValue = 1;
        Stored().ActiveMissionDataList.push_back(task);
    }
    ReloadAfterDays(0);
    ASSERT_EQ(Stored().ActiveMissionDataList.size(), 2u);
    for (const TaskData& task : Stored().ActiveMissionDataList) {
        ASSERT_NE(task.Config, nullptr) << task.Id;
        EXPECT_EQ(task.Config->Id, task.Id);
        EXPECT_EQ(task.RequiredValue(), 3);
        // Progress comes from the saved record and the required value from the linked config, so a
        // load must keep the first while it renews the second.
        EXPECT_EQ(task.CurrentValue, 1);
    }
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Warning,
                     "[TasksDataRepository] - InjectMissionConfigData: mission gone has no configuration"));
    EXPECT_EQ(&Tasks().GetActiveMissionDataList(), &Stored().ActiveMissionDataList);
}

TEST_F(TasksDataTest, UpdatingTheActiveListKeepsTheListObjectAndSavesIt) {
    Launch(MissionsTitleData(1, 1, 1));
    // The reference is taken before the update on purpose: code holding it must see the new
    // missions, so the contents have to be replaced inside the same vector.
    std::vector<TaskData>& live = Tasks().GetActiveMissionDataList();
    TaskData task;
    task.Id = "play";
    Tasks().UpdateActiveMissionDataList({task});
    EXPECT_EQ(&Tasks().GetActiveMissionDataList(), &live);
    ASSERT_EQ(live.size(), 1u);
    // No Save is called here, so finding the id in the stored file shows that the update wrote it.
    EXPECT_NE(folders.ReadStored("Data/Common/Tasks").find("\"play\""), std::string::npos);
}

// Gold 100 with multiplier 2, min clamp 3 and clamp 10, on the day count of the stored start.
TEST_F(TasksDataTest, TheDayCountScalesGoldAndNeverGems) {
    Launch(MissionsTitleData(3, 7, 7));
    CurrencyRewardConfigData gold;
    gold.Value = 100;
    gold.VCType = "GO";
    CurrencyRewardConfigData gems;
    gems.Value = 5;
    gems.VCType = "GM";
    struct Case {
        int daysAgo;
        int gold;
    };
    // Days 1 and 3 are within the min clamp and pay 100 × 2 = 200. Day 4 is past it and pays 100 ×
    // 2 × 4 = 800. Day 20 is capped at 10 and pays 100 × 2 × 10 = 2000.
    for (const Case& c : {Case{0, 200}, Case{2, 200}, Case{3, 800}, Case{19, 2000}}) {
        // No reload is needed, since the day count is worked out from the stored start at each
        // call.
        Stored().InitialMissionsStartDate = Today().AddDays(-c.daysAgo);
        const int day = Tasks().GetDayCountSinceFirstInitialization();
        EXPECT_EQ(day, c.daysAgo + 1);
        EXPECT_EQ(gold.GetRewardValue(day, Config().GetRewardMultiplier(), Config().GetRewardDayMinClamp(),
                                      Config().GetRewardDayClamp()),
                  c.gold)
            << "day " << day;
        EXPECT_EQ(gems.GetRewardValue(day, 2, 3, 10), 5);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
