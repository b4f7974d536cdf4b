/*
 * Exercises a single TaskData against configuration records built by hand, without loading the
 * task title data for most cases. SetConfig links a record to the task, and progress and the shown
 * text are then worked out through that link. The task holds a plain pointer, so each test keeps
 * the record alive for as long as the task uses it. Most tests run tables of cases through one
 * loop and name the failing case in the message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <type_traits>

#include "passes/application/data/TasksDataRepository.h"
#include "passes/data/TasksDataTestSupport.h"

// One started task: its progress, its configuration link narrowed to its kind, its run time and
// the text shown for it.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

// Builds the base record whatever sub type is asked for. That suits unfiltered kinds, and it also
// yields a filtered kind without its own fields, which the linking test needs.
std::unique_ptr<TaskConfigData> Plain(TaskSubType subType, int required) {
    auto config = std::make_unique<TaskConfigData>();
    config->Id = "m";
    config->TaskSubType = subType;
    config->RequiredValue = required;
    return config;
}

TEST(TaskDataTest, ProgressStopsAtTheRequiredValueAndMakesTheTaskClaimable) {
    const auto config = Plain(TaskSubType::PlayMatch, 10);
    struct Case {
        int current;
        TaskState state;
        int add;
        int expectedValue;
        TaskState expectedState;
    };
    // Progress is capped: 8 + 5 gives 10, not 13, and reaching 10 turns the state to Claimable. A
    // claimed task stays Claimed instead of becoming claimable again. In the last row 5 + INT_MAX
    // does not fit in an int, so the cap has to hold without relying on that sum.
    const Case cases[] = {
        {8, TaskState::InProgress, 5, 10, TaskState::Claimable},
        {10, TaskState::Claimable, 5, 10, TaskState::Claimable},
        {10, TaskState::Claimed, 1, 10, TaskState::Claimed},
        {0, TaskState::InProgress, 3, 3, TaskState::InProgress},
        {9, TaskState::InProgress, 1, 10, TaskState::Claimable},
        {5, TaskState::InProgress, INT_MAX, 10, TaskState::Claimable},
    };
    for (const Case& c : cases) {
        TaskData task;
        task.SetConfig(config.get());
        task.CurrentValue = c.current;
        task.State = c.state;
        task.IncreaseProgress(c.add);
        EXPECT_EQ(task.CurrentValue, c.expectedValue) << c.current << " + " << c.add;
        EXPECT_EQ(task.State, c.expectedState) << c.current << " + " << c.add;
    }

    // Without a record there is no required value to measure against, so the added 5 is dropped
    // and the task stays at 0, in progress.
    TaskData unlinked;
    unlinked.IncreaseProgress(5);
    EXPECT_EQ(unlinked.CurrentValue, 0);
    EXPECT_EQ(unlinked.State, TaskState::InProgress);
}

TEST(TaskDataTest, AFilteredKindLinksOnlyItsOwnRecord) {
    WinMatchOnCourtTaskConfigData court;
    court.TaskSubType = TaskSubType::WinMatchOnCourt;
    const auto plainCourt = Plain(TaskSubType::WinMatchOnCourt, 1);
    const auto play = Plain(TaskSubType::PlayMatch, 1);
    // The reverse mismatch: a court record whose sub type is PlayMatch. It is accepted below,
    // because the sub type decides whether a particular record class is demanded, and PlayMatch
    // demands none.
    WinMatchOnCourtTaskConfigData courtRecordAsPlay;
    courtRecordAsPlay.TaskSubType = TaskSubType::PlayMatch;

    TaskData task;
    task.SetConfig(&court);
    EXPECT_EQ(task.Config, &court);
    // Follows a successful link on purpose. The null afterwards shows that a refused record also
    // clears the previous link, where a fresh task would be null anyway.
    task.SetConfig(plainCourt.get());
    EXPECT_EQ(task.Config, nullptr);
    task.SetConfig(play.get());
    EXPECT_EQ(task.Config, play.get());
    task.SetConfig(&courtRecordAsPlay);
    EXPECT_EQ(task.Config, &courtRecordAsPlay);
    task.SetConfig(nullptr);
    EXPECT_EQ(task.Config, nullptr);
}

// A day is 24 * 3600 = 86400 seconds, a week 7 * 86400 = 604800, and a month counts as 30 days, 30
// * 86400 = 2592000. Yearly and Permanent give 0, so callers must not read 0 as a task that has
// already run out. Both accessors have to agree.
TEST(TaskDataTest, RunTimeByDurationType) {
    struct Case {
        TaskDurationType type;
        int seconds;
    };
    for (const Case& c : {Case{TaskDurationType::Daily, 86400}, Case{TaskDurationType::Weekly, 604800},
                          Case{TaskDurationType::Monthly, 2592000}, Case{TaskDurationType::Yearly, 0},
                          Case{TaskDurationType::Permanent, 0}}) {
        TaskConfigData config;
        config.DurationType = c.type;
        EXPECT_EQ(config.Duration(), c.seconds) << Platform::EnumName(c.type);
        EXPECT_EQ(config.GetDurationBySeconds(), c.seconds);
    }
}

// Each filtered kind fills {0} and {1} from its own field; enumerations by member name.
TEST_F(TasksDataTest, TheDescriptionTakesTheArgumentsOfItsKind) {
    // The store box case needs the launched box configuration, which is where the id StoreRareBox
    // gets its shown name "Rare Box".
    Launch(MissionsTitleData(1, 1, 1), {{"BoxConfig_v4", ShippedTitleData("BoxConfig_v4")}});
    struct Case {
        const char* what;
        std::function<std::unique_ptr<TaskConfigData>()> make;
        const char* text;
        const char* shown;
    };
    // Returns a factory for one record kind. The std::type_identity argument carries the type, so
    // TConfig is deduced without spelling out a call to the lambda's operator().
    auto make = []<typename TConfig>(std::type_identity<TConfig>, TaskSubType subType, int required,
                                     auto fill) {
        // Captures by copy, because the factory is called after make has returned and its
        // parameters are gone. The declared return type converts the pointer to the base class, so
        // all kinds fit one table.
        return [=]() -> std::unique_ptr<TaskConfigData> {
            auto config = std::make_unique<TConfig>();
            config->TaskSubType = subType;
            config->RequiredValue = required;
            fill(*config);
            return config;
        };
    };
    // The order of arguments differs by kind. Play feature puts the name in {0} and the count in
    // {1}, while court, shot, stats and store box put the count first. Score difference fills {0}
    // with 10, its difference, not with the required value of 2. A box id without a configuration
    // is shown as the id itself.
    const Case cases[] = {
        {"plain", make(std::type_identity<TaskConfigData>{}, TaskSubType::PlayMatch, 3, [](auto&) {}),
         "Play {0} matches", "Play 3 matches"},
        {"play feature",
         make(std::type_identity<PlayFeatureTaskConfigData>{}, TaskSubType::PlayFeature, 3,
              [](auto& c) { c.FeatureName = FeatureName::DezaZevor; }),
         "Play {0} {1} times", "Play DezaZevor 3 times"},
        {"score difference",
         make(std::type_identity<WinMatchWithScoreDifferenceTaskConfigData>{},
              TaskSubType::WinMatchWithScoreDifference, 2, [](auto& c) { c.ScoreDifference = 10; }),
         "Win by {0} points", "Win by 10 points"},
        {"court",
         make(std::type_identity<WinMatchOnCourtTaskConfigData>{}, TaskSubType::WinMatchOnCourt, 1,
              [](auto& c) { c.CourtId = "2"; }),
         "Win {0} match on court {1}", "Win 1 match on court 2"},
        {"shot",
         make(std::type_identity<MakeSpecificShotTaskConfigData>{}, TaskSubType::MakeSpecificShot, 4,
              [](auto& c) { c.ShotType = Common::BallPoint::ThreePts; }),
         "Make {0} {1}", "Make 4 ThreePts"},
        {"stats",
         make(std::type_identity<EarnStatsTaskConfigData>{}, TaskSubType::EarnStats, 5,
              [](auto& c) { c.LeaderboardType = Common::LeaderboardType::GOAT; }),
         "Earn {0} {1}", "Earn 5 GOAT"},
        {"store box",
         make(std::type_identity<OpenSpecificStoreBoxWithGemTaskConfigData>{},
              TaskSubType::OpenSpecificStoreBoxWithGem, 1, [](auto& c) { c.BoxId = "StoreRareBox"; }),
         "Open {0} {1}", "Open 1 Rare Box"},
        {"store box without a config",
         make(std::type_identity<OpenSpecificStoreBoxWithGemTaskConfigData>{},
              TaskSubType::OpenSpecificStoreBoxWithGem, 1, [](auto& c) { c.BoxId = "NoSuchBox"; }),
         "Open {0} {1}", "Open 1 NoSuchBox"},
        {"specific card",
         make(std::type_identity<UseSpecificPowerupCardTaskConfigData>{}, TaskSubType::UseSpecificPowerUpCard,
              2, [](auto& c) { c.PowerUpCardId = Common::CardId::SlowMo; }),
         "Use SlowMo {0} times", "Use SlowMo 2 times"},
    };
    for (const Case& c : cases) {
        // Owns the record for this iteration. Being declared before the task, it is also destroyed
        // after it, so the task's link stays valid throughout.
        std::unique_ptr<TaskConfigData> config = c.make();
        config->TaskDescription = c.text;
        TaskData task;
        task.Id = "m";
        task.SetConfig(config.get());
        EXPECT_EQ(task.GetTaskDescriptiom(), c.shown) << c.what;
    }
}

TEST(TaskDataTest, ADescriptionThatDoesNotFormatIsShownAsItStands) {
    Platform::LogCapture log;
    WinMatchWithScoreDifferenceTaskConfigData config;
    config.TaskSubType = TaskSubType::WinMatchWithScoreDifference;
    config.ScoreDifference = 10;
    TaskData task;
    task.Id = "by10";
    task.SetConfig(&config);
    // Three ways to fail: {1} when this kind supplies one argument, a brace that is never closed,
    // and a format specification that is never closed. Each must give back the raw text rather
    // than throw.
    for (const char* text : {"Win by {0} in {1} matches", "Win {", "Win {0:d"}) {
        // Changes the record already linked to the task. The new text is picked up because the
        // description is read through the link at each call.
        config.TaskDescription = text;
        EXPECT_EQ(task.GetTaskDescriptiom(), text);
    }
    // One message per failed text, naming the task's Id so that the faulty mission can be found.
    EXPECT_EQ(log.Count("GetTaskDescriptiom: the description of by10 does not format"), 3);
    // A task without a record has no description and yields an empty string.
    EXPECT_EQ(TaskData{}.GetTaskDescriptiom(), "");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
