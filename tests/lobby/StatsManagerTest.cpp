// The career statistics: one finished match at a time over the real Stats repository in a
// data folder of its own, the registration day on the game's clock, the "Player_Stats"
// analytics event through the service container, and the repository's migration.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "framework/data/DataTestFolders.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using App::AppManagerSlot;
using App::RepositoryContainer;
using Common::UserType;
using Platform::DateTime;

// One key for the default that Ship lays down, the player's own file that Store and ReadStored
// work on, and the comparison of the two after a Load.
constexpr const char* STATS_KEY = "Data/Common/Stats";
// 2027-03-01T10:00:00Z.
constexpr std::int64_t NOW_MS = 1'803'895'200'000;

// A shipped default as the game's: every counter 0, no registration day, no court, no streak.
const std::string SHIPPED =
    R"({"Version":"1.0","StatsData":{"CareerData":{"RegisterDay":"0001-01-01T00:00:00.0000000",
    "CourtStatsList":[]},"RecentData":{"WinStreak":0,"LoseStreak":0}}})";

// Only the winner and the court are filled in. The tests rely on the other counters starting at 0:
// a match made here adds to the match, win and loss counts but nothing to scores or shots.
Data::GameStatsData Match(UserType winner, const std::string& court = "1") {
    Data::GameStatsData match;
    match.Winner = winner;
    match.CourtId = court;
    return match;
}

// The app manager container with its default managers over the player repositories, only
// "Stats" shipped (by the test) and loaded; the clock held at NOW_MS.
class StatsManagerTest : public ::testing::Test {
protected:
    // Nothing is loaded here. Each test calls Load itself, so that it can first put a file of its
    // own in the data folder, or run without a repository.
    void SetUp() override {
        Platform::Clock::SetManual(NOW_MS);
        managers =
            Platform::SceneObject::Create("AppManagerContainer")->AddBehaviour<App::AppManagerContainer>();
        managers->Init();
        stats = managers->Get<AppManagerSlot::Stats>();
        folders.Ship(STATS_KEY, SHIPPED);
    }

    // Reads the file again each time it is called, so a test can Store new text, call Load and see
    // what the repository makes of it. The stats pointer from SetUp stays in use across the calls.
    void Load() {
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Get<App::RepositorySlot::Stats>()->Load();
    }
    // Career and Recent look at the values in memory, and Stored at the file. Comparing the two
    // tells whether a change was saved or only counted.
    const Data::StatsCareerData& Career() const { return stats->Stats().CareerData; }
    const Data::StatsRecentData& Recent() const { return stats->Stats().RecentData; }
    Platform::Json Stored() const { return Platform::Json::parse(folders.ReadStored(STATS_KEY)); }

    // Declared first and so destroyed last, after the log capture and the data folders. The two
    // raw pointers below are not deleted by the fixture.
    Platform::Engine engine;
    Testing::DataTestFolders folders;
    Platform::LogCapture log;
    App::AppManagerContainer* managers = nullptr;
    StatsManager* stats = nullptr;
};

// A unique streak is counted at the moment the win streak becomes 2, not at its first win and not
// again at 3 or 4. The best and worst values only follow a streak upwards.
TEST_F(StatsManagerTest, AStreakCountsOnceWhenItReachesTwoWinsAndTheBestsNeverFall) {
    struct Step {
        UserType winner;
        int uniqueStreaks, winStreak, loseStreak, bestWin, worstLose;
    };
    // Four wins make one unique streak, counted in the second row. Two losses then set the win
    // streak to 0 while the best stays 4. The next two wins reach 2 again and make the count 2.
    // The closing loss starts a losing streak of 1, under the worst of 2.
    const Step steps[] = {
        {UserType::Player, 0, 1, 0, 1, 0}, {UserType::Player, 1, 2, 0, 2, 0},
        {UserType::Player, 1, 3, 0, 3, 0}, {UserType::Player, 1, 4, 0, 4, 0},
        {UserType::Enemy, 1, 0, 1, 4, 1},  {UserType::Enemy, 1, 0, 2, 4, 2},
        {UserType::Player, 1, 1, 0, 4, 2}, {UserType::Player, 2, 2, 0, 4, 2},
        {UserType::Enemy, 2, 0, 1, 4, 2},
    };
    Load();
    std::vector<int> events;
    // The event comes once for each match, even when the value does not change: the second loss in
    // a row reports 0 after 0. The size check in the loop depends on that.
    stats->OnWinStreakValueChangedEvent.Add(
        [&](Core::KEventSender sender, const WinStreakValueChangedEventArgs& e) {
            EXPECT_EQ(sender, stats);
            events.push_back(e.Value);
        });
    int match = 0;
    for (const Step& step : steps) {
        // The increment sits inside the trace, so match is the number of the current step, from 1,
        // and also the number of events expected by then.
        SCOPED_TRACE(++match);
        stats->DistributeGameData(Match(step.winner));
        EXPECT_EQ(Career().TotalUniqueWinStreakCount, step.uniqueStreaks);
        EXPECT_EQ(Recent().WinStreak, step.winStreak);
        EXPECT_EQ(Recent().LoseStreak, step.loseStreak);
        EXPECT_EQ(Career().BestWinStreak, step.bestWin);
        EXPECT_EQ(Career().WorstLoseStreak, step.worstLose);
        // An ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ(events.size(), static_cast<std::size_t>(match));
        EXPECT_EQ(events.back(), step.winStreak);
        EXPECT_EQ(Stored()["StatsData"]["RecentData"]["WinStreak"], step.winStreak) << "saved at once";
    }
    // Nine steps: 4 + 2 wins and 2 + 1 losses.
    EXPECT_EQ(Career().TotalMatchCount, 9);
    EXPECT_EQ(Career().WinCount, 6);
    EXPECT_EQ(Career().LostCount, 3);
}

// IncreaseLoseStreak does the part of a lost match that touches the loss count and the streaks. It
// neither counts the match nor writes the file, so a caller must do both.
TEST_F(StatsManagerTest, AQuitMatchCountsItsLossOnTheStreaksAndLeavesTheSavingToTheCaller) {
    Load();
    stats->DistributeGameData(Match(UserType::Player));
    stats->DistributeGameData(Match(UserType::Player));
    // A marker in place of the saved file. Had IncreaseLoseStreak saved, the text would no longer
    // be the bare braces checked below.
    folders.Store(STATS_KEY, "{}");
    stats->IncreaseLoseStreak();
    EXPECT_EQ(Career().LostCount, 1);
    EXPECT_EQ(Career().TotalMatchCount, 2) << "the caller counts the match";
    EXPECT_EQ(Recent().WinStreak, 0);
    EXPECT_EQ(Recent().LoseStreak, 1);
    EXPECT_EQ(Career().WorstLoseStreak, 1);
    EXPECT_EQ(folders.ReadStored(STATS_KEY), "{}");

    // The card totals add up (2 + 1 = 3 used) and do reach the file. The whole record is written
    // with them, so the loss that was only in memory until now is stored too.
    stats->AddTotalCardDataAmount(3);
    stats->AddTotalUsedCardDataAmount(2);
    stats->AddTotalUsedCardDataAmount(1);
    EXPECT_EQ(Stored()["StatsData"]["CareerData"]["TotalCard"], 3);
    EXPECT_EQ(Stored()["StatsData"]["CareerData"]["TotalUsedCard"], 3);
    EXPECT_EQ(Stored()["StatsData"]["CareerData"]["LostCount"], 1);
}

TEST_F(StatsManagerTest, ShotsScoresAndCourtsAddUpAndTheDerivedValuesFollow) {
    Load();
    // A reference to the live record, not a copy, so these checks have to come before the first
    // match is counted. With no matches and no shots every divisor is 0, and the derived values
    // must answer 0 instead of dividing.
    const Data::StatsCareerData& none = Career();
    EXPECT_EQ(none.WinRatio(), 0.0f);
    EXPECT_EQ(none.AverageScore(), 0);
    EXPECT_EQ(none.ShotCount1PointRatio(), 0.0f);
    EXPECT_EQ(none.ShotCount2PointRatio(), 0.0f);
    EXPECT_EQ(none.ShotCount3PointRatio(), 0.0f);
    EXPECT_EQ(Data::CourtStatsData{}.WinRatio(), 0.0f);

    // The two matches differ in each value that keeps a maximum, and the better one comes first. A
    // best that simply took the latest match would therefore show as 10, 1 or 2 instead of 21, 3
    // or 6.
    Data::GameStatsData first = Match(UserType::Player, "2");
    first.TotalScore = 21;
    first.ShotCount1PointTotal = 4;
    first.ShotCount1PointSuccessful = 1;
    first.ShotCount3PointTotal = 2;
    first.ShotCount3PointSuccessful = 2;
    first.TotalCleanShot = 3;
    first.BestComboCount = 6;
    Data::GameStatsData second = Match(UserType::Enemy, "1");
    second.TotalScore = 10;
    second.ShotCount1PointTotal = 4;
    second.ShotCount1PointSuccessful = 2;
    second.TotalCleanShot = 1;
    second.BestComboCount = 2;
    stats->DistributeGameData(first);
    stats->DistributeGameData(second);
    // A scoreless third match. It brings the divisor of the average to 3 and gives court "2" its
    // second record entry to merge.
    stats->DistributeGameData(Match(UserType::Enemy, "2"));

    EXPECT_EQ(Career().TotalScore, 31);
    EXPECT_EQ(Career().MaxScored, 21);
    // 31 points over 3 matches, cut to a whole number.
    EXPECT_EQ(Career().AverageScore(), 10);
    EXPECT_EQ(Career().ShotCount1PointTotal, 8);
    EXPECT_EQ(Career().ShotCount1PointSuccessful, 3);
    // Ratios are percentages over the summed shots: 1 + 2 of 4 + 4 is 3 of 8, or 37.5. No 2-point
    // shot was tried, so that ratio stays 0.
    EXPECT_FLOAT_EQ(Career().ShotCount1PointRatio(), 37.5f);
    EXPECT_FLOAT_EQ(Career().ShotCount3PointRatio(), 100.0f);
    EXPECT_EQ(Career().ShotCount2PointRatio(), 0.0f);
    EXPECT_EQ(Career().TotalCleanShot, 4);
    EXPECT_EQ(Career().BestCleanShot, 3);
    EXPECT_EQ(Career().BestCombo, 6);
    EXPECT_FLOAT_EQ(Career().WinRatio(), 100.0f / 3.0f);

    // In the order first played; a later match updates the court's own record.
    const auto& courts = Career().CourtStatsList;
    // The list is indexed below, so a wrong size has to end the test here.
    ASSERT_EQ(courts.size(), 2u);
    EXPECT_EQ(courts[0].CourtId, "2");
    EXPECT_EQ(courts[0].TotalMatchCount, 2);
    EXPECT_EQ(courts[0].WinCount, 1);
    EXPECT_EQ(courts[0].LostCount, 1);
    EXPECT_FLOAT_EQ(courts[0].WinRatio(), 50.0f);
    EXPECT_EQ(courts[1].CourtId, "1");
    EXPECT_EQ(courts[1].LostCount, 1);

    // The derived values are written to the file as well, though a load does not take them back
    // from it.
    const Platform::Json career = Stored()["StatsData"]["CareerData"];
    EXPECT_EQ(career["AverageScore"], 10);
    EXPECT_EQ(career["CourtStatsList"][0]["WinRatio"], 50.0);
}

// Every counter of the file at the top of int: the matches after it leave each there, where
// plain int arithmetic would wrap them negative.
TEST_F(StatsManagerTest, CountersAtTheTopOfIntStayThereThroughWinsLossesAndCards) {
    Platform::Json file = Platform::Json::parse(SHIPPED);
    Platform::Json& stored = file["StatsData"]["CareerData"];
    // The stored counters by name. AverageScore and the ratios are left out because they are
    // computed from these.
    for (const char* name :
         {"TotalMatchCount", "WinCount", "LostCount", "MaxScored", "TotalScore", "ShotCount1PointTotal",
          "ShotCount1PointSuccessful", "ShotCount2PointTotal", "ShotCount2PointSuccessful",
          "ShotCount3PointTotal", "ShotCount3PointSuccessful", "BestWinStreak", "TotalUniqueWinStreakCount",
          "WorstLoseStreak", "TotalCleanShot", "BestCleanShot", "BestCombo", "TotalCard", "TotalUsedCard"})
        stored[name] = INT_MAX;
    stored["CourtStatsList"] = {
        {{"CourtId", "1"}, {"TotalMatchCount", INT_MAX}, {"WinCount", INT_MAX}, {"LostCount", INT_MAX}}};
    // Both streaks start at the top, so the win below tries the cap on one and the reset of the
    // other in a single match.
    file["StatsData"]["RecentData"] = {{"WinStreak", INT_MAX}, {"LoseStreak", INT_MAX}};
    folders.Store(STATS_KEY, file.dump());
    Load();

    Data::GameStatsData won = Match(UserType::Player);
    won.TotalScore = 30;
    won.ShotCount1PointTotal = won.ShotCount2PointTotal = won.ShotCount3PointTotal = 5;
    won.ShotCount1PointSuccessful = won.ShotCount2PointSuccessful = won.ShotCount3PointSuccessful = 4;
    won.TotalCleanShot = 3;
    stats->DistributeGameData(won);
    // Checked before the loss, which sets the win streak to 0.
    EXPECT_EQ(Recent().WinStreak, INT_MAX);
    stats->DistributeGameData(Match(UserType::Enemy));
    stats->IncreaseLoseStreak();
    stats->AddTotalCardDataAmount(5);
    stats->AddTotalUsedCardDataAmount(5);

    const Platform::Json career = Stored()["StatsData"]["CareerData"];
    // Walks whatever integers the career record holds instead of a fixed list. A new counter
    // written there must also be added to the names above, or it fails here.
    for (const auto& [name, value] : career.items()) {
        if (value.is_number_integer() && name != "AverageScore") {
            EXPECT_EQ(value, INT_MAX) << name;
        }
    }
    // The one derived integer: a total score at the top divided by a match count at the top is 1.
    EXPECT_EQ(career["AverageScore"], 1);
    EXPECT_EQ(career["CourtStatsList"][0]["TotalMatchCount"], INT_MAX);
    EXPECT_EQ(career["CourtStatsList"][0]["WinCount"], INT_MAX);
    EXPECT_EQ(career["CourtStatsList"][0]["LostCount"], INT_MAX);
    // The win set the losing streak to 0, then the lost match and IncreaseLoseStreak added one
    // each.
    EXPECT_EQ(Stored()["StatsData"]["RecentData"]["LoseStreak"], 2) << "the win ended the old one";
    EXPECT_EQ(Stored()["StatsData"]["RecentData"]["WinStreak"], 0);
    EXPECT_FLOAT_EQ(Career().WinRatio(), 100.0f);

    // The win in the first pass cleared the losing streak before it could be pushed past the top.
    // The same file is loaded again and only a loss is added, to try that cap too.
    folders.Store(STATS_KEY, file.dump());
    Load();
    stats->IncreaseLoseStreak();
    EXPECT_EQ(Recent().LoseStreak, INT_MAX);
}

// What a counter that once wrapped round left in the file: each negative count becomes 0,
// with a warning naming it; the counts that were sound stay.
TEST_F(StatsManagerTest, NegativeCountsInTheFileAreClampedToZeroWithAWarningEach) {
    // The match count is what an int shows three steps past its top: 2147483647 + 3 wraps to
    // -2147483646. One bad value sits in each place that holds counts: the career, a court inside
    // the list and the recent streaks.
    folders.Store(STATS_KEY, R"({"Version":"1.0","StatsData":{"CareerData":{"TotalMatchCount":-2147483646,
        "WinCount":12,"CourtStatsList":[{"CourtId":"1","TotalMatchCount":3,"LostCount":-1}]},
        "RecentData":{"WinStreak":-5,"LoseStreak":0}}})");
    Load();
    EXPECT_EQ(Career().TotalMatchCount, 0);
    EXPECT_EQ(Career().WinCount, 12);
    EXPECT_EQ(Career().CourtStatsList.at(0).TotalMatchCount, 3);
    EXPECT_EQ(Career().CourtStatsList.at(0).LostCount, 0);
    EXPECT_EQ(Recent().WinStreak, 0);
    // The first line is checked with its full range and the value kept. The other two stop after
    // the field's path and number, which is enough to tell them apart.
    for (const char* line :
         {"[StatsDataRepository] - Load: StatsData.CareerData.TotalMatchCount -2147483646 is outside "
          "0..2147483647; 0 is kept",
          "[StatsDataRepository] - Load: StatsData.CareerData.CourtStatsList[0].LostCount -1 is outside",
          "[StatsDataRepository] - Load: StatsData.RecentData.WinStreak -5 is outside"})
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, line)) << line;
    // Exactly the three bad values warn. Counters missing from the file and a streak of 0 do not.
    EXPECT_EQ(log.Count("is outside"), 3);

    // Counting on from the stored number would have left the file negative.
    stats->DistributeGameData(Match(UserType::Player));
    EXPECT_EQ(Stored()["StatsData"]["CareerData"]["TotalMatchCount"], 1) << "counting goes on from 0";
}

TEST_F(StatsManagerTest, DerivedValuesInTheFileAreRecomputedNotRead) {
    // Each derived value contradicts its counters: 1 win in 4 matches is 25 and not 90, no
    // TotalScore gives an average of 0 and not 77, and a court with 2 matches and no win has a
    // ratio of 0 and not 99.
    folders.Store(STATS_KEY, R"({"Version":"1.0","StatsData":{"CareerData":{"TotalMatchCount":4,"WinCount":1,
        "WinRatio":90.0,"AverageScore":77,"CourtStatsList":[{"CourtId":"1","TotalMatchCount":2,"WinRatio":99}]}}})");
    Load();
    EXPECT_FLOAT_EQ(Career().WinRatio(), 25.0f);
    EXPECT_EQ(Career().AverageScore(), 0);
    EXPECT_EQ(Career().CourtStatsList.at(0).WinRatio(), 0.0f);
}

// --- the registration day ---

TEST_F(StatsManagerTest, TheFirstLaunchSetsTheRegistrationDayOnceAndTheDaysCountFromIt) {
    Load();
    // Launch is the step that sets the day and saves it. Load alone leaves the day unset.
    managers->Launch();
    ASSERT_TRUE(folders.Stored(STATS_KEY));
    EXPECT_EQ(Stored()["StatsData"]["CareerData"]["RegisterDay"], "2027-03-01T10:00:00.0000000Z");
    EXPECT_EQ(StatsCareerDataHelper::GetRegisterDayCount(), 0);

    struct Case {
        double days;
        int count;
    };
    // Whole days, cut; a clock turned back before the day counts none.
    const Case cases[] = {{0.99, 0}, {1.0, 1}, {2.9, 2}, {-3.0, 0}, {-0.5, 0}, {400.2, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        Platform::Clock::SetManual(NOW_MS + static_cast<std::int64_t>(c.days * 86'400'000));
        EXPECT_EQ(StatsCareerDataHelper::GetRegisterDayCount(), c.count);
    }

    // A later launch keeps the day and has nothing to save.
    Platform::Clock::SetManual(NOW_MS + 86'400'000);
    // The clock now stands a day later, so a second launch that set the day anew would change the
    // file text, the stored day and the count of 1.
    const std::string saved = folders.ReadStored(STATS_KEY);
    Load();
    managers->Launch();
    EXPECT_EQ(Career().RegisterDay, DateTime::FromUnixMs(NOW_MS));
    EXPECT_EQ(folders.ReadStored(STATS_KEY), saved);
    EXPECT_EQ(StatsCareerDataHelper::GetRegisterDayCount(), 1);
}

// The shipped default holds the first day of year 1, which stands for no day set. Taken as a real
// date it would give more than 700,000 days.
TEST_F(StatsManagerTest, ARegistrationDayNotSetCountsNoDay) {
    Load();
    EXPECT_EQ(StatsCareerDataHelper::GetRegisterDayCount(), 0);
}

// --- "Player_Stats" ---

class PlayerStatsEventTest : public StatsManagerTest {
protected:
    // The base comes first, since it makes the manager container that the app state manager is
    // hung under and handed to. Without the services and the app state manager the event cannot be
    // sent in full.
    void SetUp() override {
        StatsManagerTest::SetUp();
        Platform::Random::SetSeed(7);
        Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
        services = object->AddBehaviour<App::ServiceContainer>();
        services->SetSceneServices(
            nullptr,
            object->CreateChild("TimerService")->AddBehaviour<Infrastructure::Services::TimerService>(),
            object->CreateChild("AudioService")->AddBehaviour<Infrastructure::Services::AudioService>());
        engine.Tick(0.02f);
        services->Init();
        services->BeginServices();
        engine.Tick(0.02f);  // the analytics dependency check answers
        appState = managers->Object().CreateChild("AppStateManager")->AddBehaviour<App::AppStateManager>();
        managers->SetSceneManagers(nullptr, appState);
        appState->OnStartMatchmaking({});
        Load();
        // Last on purpose, so that events logged while the services were starting are not taken
        // for the test's own.
        Platform::Analytics::ClearLoggedEvents();
    }
    // The services end while the engine, a member of the fixture, is still alive. The base fixture
    // has no TearDown of its own; one added there would have to be called from here.
    void TearDown() override { services->DeInit(); }

    // The last "Player_Stats" parameter of that name.
    static Platform::AnalyticsParameter::Value Parameter(const std::string& name) {
        // Goes from the newest event back, so after several matches the latest one answers. An
        // event of that name without the parameter is passed over for an older one.
        for (auto it = Platform::Analytics::LoggedEvents().rbegin();
             it != Platform::Analytics::LoggedEvents().rend(); ++it) {
            if (it->name != "Player_Stats") continue;
            for (const Platform::AnalyticsParameter& p : it->parameters)
                if (p.name == name) return p.value;
        }
        // ADD_FAILURE records the failure but does not leave the function, so a value still has to
        // be returned.
        ADD_FAILURE() << "no " << name;
        return std::string();
    }

    App::ServiceContainer* services = nullptr;
    App::AppStateManager* appState = nullptr;
};

TEST_F(PlayerStatsEventTest, EachMatchSendsTheCareerAsItNowStandsInTheEventsOrderAndKinds) {
    managers->Launch();                        // registration day: now
    Platform::Analytics::ClearLoggedEvents();  // the launch's own, "tutorial_begin" among them
    // Three days and five seconds after the launch. The event must carry 3.0, so the seconds are
    // cut before the number is sent as a double.
    Platform::Clock::SetManual(NOW_MS + 3 * 86'400'000 + 5000);
    Data::GameStatsData match = Match(UserType::Player);
    match.TotalScore = 12;
    match.TotalCleanShot = 2;
    match.BestComboCount = 7;
    match.ShotCount2PointTotal = 4;
    match.ShotCount2PointSuccessful = 1;
    stats->DistributeGameData(match);

    const auto& events = Platform::Analytics::LoggedEvents();
    // One match sends one event. The ASSERT also guards the indexing below.
    ASSERT_EQ(events.size(), 1u);
    std::vector<std::string> names;
    for (const auto& p : events[0].parameters) names.push_back(p.name);
    // Comparing whole vectors fixes the order of the names, not just their presence.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "Game_Id", "Match_Count", "Win_Ratio", "Win_Count", "Lose_Count", "Best_Lose_Streak",
                  "Best_Win_Streak", "Total_Unique_Win_Streak", "Best_Combo_Shot_Count",
                  "Best_Clean_Shot_Count", "Best_Clean_Shot_Score", "Best_Combo_Shot_Score", "Best_Score",
                  "Registration_Day", "RatioOf1Pt", "RatioOf2Pt", "RatioOf3Pt", "Player_Id", "Session_Id"}));
    using Value = Platform::AnalyticsParameter::Value;
    EXPECT_EQ(Parameter("Game_Id"), Value(appState->GameId()));
    // Value is a variant, and its comparison covers the kind held as well as the number: an
    // integer 1 would not equal a double 1.0. The types written here are part of what is tested.
    EXPECT_EQ(Parameter("Match_Count"), Value(std::int64_t{1}));
    EXPECT_EQ(Parameter("Win_Ratio"), Value(100.0));
    EXPECT_EQ(Parameter("Best_Combo_Shot_Count"), Value(std::int64_t{7}));
    EXPECT_EQ(Parameter("Best_Clean_Shot_Score"), Value(std::int64_t{2}));
    // A best combo of 7 less the first four baskets.
    EXPECT_EQ(Parameter("Best_Combo_Shot_Score"), Value(std::int64_t{3}));
    EXPECT_EQ(Parameter("Best_Score"), Value(std::int64_t{12}));
    EXPECT_EQ(Parameter("Registration_Day"), Value(3.0));
    EXPECT_EQ(Parameter("RatioOf2Pt"), Value(25.0));
    EXPECT_EQ(Parameter("RatioOf1Pt"), Value(0.0));
}

TEST_F(PlayerStatsEventTest, TheComboScoreStartsAfterFourBaskets) {
    struct Case {
        int combo;
        std::int64_t score;
    };
    // The score is the combo less 4 and never below 0. Each match is saved and Load reads the file
    // back, so the career's best combo carries over from case to case. The rising order keeps each
    // case's own combo the best so far; a smaller one after a larger would not be.
    const Case cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 1}, {9, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        Load();
        Data::GameStatsData match = Match(UserType::Enemy);
        match.BestComboCount = c.combo;
        stats->DistributeGameData(match);
        EXPECT_EQ(Parameter("Best_Combo_Shot_Score"), Platform::AnalyticsParameter::Value(c.score));
    }
}

// Runs on the plain fixture, which makes no service container and no app state manager.
TEST_F(StatsManagerTest, WithoutTheAnalyticsServiceOrTheRepositoryAMatchIsHandledAsFarAsItCan) {
    stats->DistributeGameData(Match(UserType::Player));
    stats->IncreaseLoseStreak();
    stats->AddTotalCardDataAmount(1);
    EXPECT_EQ(Career().TotalMatchCount, 0);
    // Counts what was logged since the fixture began, so a further call on the manager above can
    // change the number. Each of the calls returns without a crash and no file is made.
    EXPECT_EQ(Core::MissingLine::Count(log, "StatsManager", "StatsDataRepository"), 4);
    EXPECT_FALSE(folders.Stored(STATS_KEY));

    // The same manager picks up the repository once it is loaded, without being made again.
    Load();
    stats->DistributeGameData(Match(UserType::Player));
    EXPECT_EQ(Career().TotalMatchCount, 1);
    EXPECT_TRUE(folders.Stored(STATS_KEY));
    // The match is counted and saved although its event cannot go out. One line for two matches:
    // the earlier one, without a repository, did not get as far as the event.
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticService"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppStateManager"), 1);
}

// --- the repository ---

// A shipped default with values of its own, so what is taken from it shows.
const std::string RICH_DEFAULT = R"({"Version":"2.0","StatsData":{"CareerData":{"TotalMatchCount":7,
    "CourtStatsList":[{"CourtId":"default"}]},"RecentData":{"WinStreak":3,"LoseStreak":2}}})";

// The unit taken from the default is a whole record: the statistics, the career, the court list or
// the streaks. A single number missing inside a record that is there becomes 0 instead.
TEST_F(StatsManagerTest, TheMigrationTakesFromTheDefaultOnlyTheRecordsTheFileLacks) {
    struct Case {
        const char* what;
        const char* stored;
        int matches;
        std::vector<std::string> courts;
        int winStreak, loseStreak;
    };
    // A stored streak record with WinStreak 1 alone gives 1 and 0, not the default's 2 losses, and
    // an empty one gives 0 and 0. An empty court list counts as present and stays empty. At the
    // same version nothing is taken from the default, so absent or null records read as empty.
    const Case cases[] = {
        {"older, complete",
         R"({"Version":"1.0","StatsData":{"CareerData":{"TotalMatchCount":4,"CourtStatsList":[]},
            "RecentData":{"WinStreak":1,"LoseStreak":0}}})",
         4,
         {},
         1,
         0},
        {"older, without career",
         R"({"Version":"1.0","StatsData":{"RecentData":{"WinStreak":1}}})",
         7,
         {"default"},
         1,
         0},
        {"older, career without courts",
         R"({"Version":"1.0","StatsData":{"CareerData":{"TotalMatchCount":4},"RecentData":{}}})",
         4,
         {"default"},
         0,
         0},
        {"older, without streaks",
         R"({"Version":"1.0","StatsData":{"CareerData":{"TotalMatchCount":4,
            "CourtStatsList":[{"CourtId":"1"}]}}})",
         4,
         {"1"},
         3,
         2},
        {"older, without statistics", R"({"Version":"1.0"})", 7, {"default"}, 3, 2},
        {"same version, without streaks",
         R"({"Version":"2.0","StatsData":{"CareerData":{"TotalMatchCount":4}}})",
         4,
         {},
         0,
         0},
        {"same version, null streaks", R"({"Version":"2.0","StatsData":{"RecentData":null}})", 0, {}, 0, 0},
    };
    // Replaces the all-zero default that SetUp shipped. It has to happen before the first Load, as
    // a zero default could not be told from a missing value.
    folders.Ship(STATS_KEY, RICH_DEFAULT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folders.Store(STATS_KEY, c.stored);
        Load();
        EXPECT_EQ(Career().TotalMatchCount, c.matches);
        std::vector<std::string> courts;
        for (const auto& court : Career().CourtStatsList) courts.push_back(court.CourtId);
        EXPECT_EQ(courts, c.courts);
        EXPECT_EQ(Recent().WinStreak, c.winStreak);
        EXPECT_EQ(Recent().LoseStreak, c.loseStreak);
        // Whatever the stored version was, the loaded data carries the default's afterwards.
        EXPECT_EQ(
            RepositoryContainer::Instance().Get<App::RepositorySlot::Stats>()->DataCollection()->Version,
            "2.0");
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Managers
