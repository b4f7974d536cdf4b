/*
 * Drives the King's Cup and GOAT modules through the filling and hourly advance of their simulated
 * leaderboards. A test launches the app state, sets the clock, begins a module and lets the
 * opponents' profiles arrive, then reads the stored record for rows and targets. That order
 * matters, because the arrival computes the targets and also makes the first advance, using the
 * clock, the curves and any previous result in place at that moment. The last test looks at the
 * shipped curves alone, without a module.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "EventsTestSupport.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "app/configurator/EventConfigConfiguratorObject.h"
#include "events/application/modules/GOATEventModule.h"
#include "events/application/modules/KingsCupEventModule.h"
#include "platform/scene/SceneObject.h"

// The simulated board of an event window: the opponents' rows when their profiles arrive,
// their targets around the anchor, and the hourly advance towards them.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Modules::GOATEventModule;
using Application::Modules::KingsCupEventModule;
using Application::Modules::LeaderboardEventModule;

// Runs the module's start-up in its order, Build before Begin, and leaves the caller as owner; the
// window record a test reads from Stored() is there once this returns.
template <typename TModule>
std::unique_ptr<TModule> Begin() {
    auto module = std::make_unique<TModule>();
    module->Build();
    module->Begin();
    return module;
}

using EventBoardTest = EventsTest;

// Without the configurator both curves read as x.
TEST_F(EventBoardTest, TheTargetsFollowBothCurvesAroundTheAnchorAndKingsCupCutsThemToItsWinAmount) {
    EventConfigJson goat;
    Launch({}, &goat);
    auto kingsCup = Begin<KingsCupEventModule>();
    auto goatModule = Begin<GOATEventModule>();
    ASSERT_TRUE(kingsCup->IsWaitingForAIRequest());
    ProfilesArrive(*kingsCup);
    ProfilesArrive(*goatModule);
    EXPECT_FALSE(kingsCup->IsWaitingForAIRequest());

    // With anchor 10 at the fifth place, the top target is three times that. The first five fall
    // from 30 to 10 in steps of 5; the other fourteen fall from 10 to 0 in thirteen steps, cut to
    // whole numbers: 9.23 gives 9 and 8.46 gives 8.
    EXPECT_EQ(Values(Stored().GOATUserActiveData->TargetLeaderboardEntryDataList),
              (std::vector<int>{30, 25, 20, 15, 10, 10, 9, 8, 7, 6, 6, 5, 4, 3, 3, 2, 1, 0, 0}));
    // The same targets cut down to multiples of the win amount 3: 25 becomes 24, 20 becomes 18 and
    // 10 becomes 9.
    EXPECT_EQ(Values(Stored().KingsCupUserActiveData->TargetLeaderboardEntryDataList),
              (std::vector<int>{30, 24, 18, 15, 9, 9, 9, 6, 6, 6, 6, 3, 3, 3, 3, 0, 0, 0, 0}));
    const Data::EventUserData& board = *Stored().KingsCupUserActiveData;
    // Nineteen opponents and the player; the size is asserted before the loop indexes the rows.
    ASSERT_EQ(board.LeaderboardEntryDataList.size(), 20u);
    // Filled at 15:00, the board has had its first advance: sorted highest first, numbered.
    for (std::size_t i = 0; i < board.LeaderboardEntryDataList.size(); ++i) {
        // Positions count from 0, so the leader has position 0 and the last of the twenty rows 19.
        EXPECT_EQ(board.LeaderboardEntryDataList[i].Position, static_cast<int>(i));
        if (i > 0) {
            EXPECT_GE(board.LeaderboardEntryDataList[i - 1].StatValue,
                      board.LeaderboardEntryDataList[i].StatValue);
        }
    }
    EXPECT_EQ(board.PlayerLeaderboardEntryData.PlayFabId, PLAYER);
    for (const Data::LeaderboardEntryData& target : board.TargetLeaderboardEntryDataList)
        EXPECT_NE(target.PlayFabId, PLAYER);
}

// PreviousResult is the player's score in the finished window, Anchor the value it must lead to
// after clamping.
struct AnchorCase {
    int PreviousResult;
    int Anchor;
};
class EventAnchorTest : public EventsTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(EventAnchorTest, ThePreviousWindowsResultSetsTheAnchorWithinItsBounds) {
    Launch({});
    Data::KingsCupEventUserData finished;
    finished.State = Data::EventState::Inactive;
    finished.StartDate = Day(-1);
    finished.EndDate = Day(0);
    finished.PlayerLeaderboardEntryData.PlayFabId = PLAYER;
    finished.PlayerLeaderboardEntryData.StatValue = GetParam().PreviousResult;
    // The finished window has to be stored before the profiles arrive, since the targets are
    // worked out then.
    Stored().KingsCupUserFinishedData = finished;
    auto module = Begin<KingsCupEventModule>();
    ProfilesArrive(*module);
    const auto& targets = Stored().KingsCupUserActiveData->TargetLeaderboardEntryDataList;
    // Guards the fixed indexes below against a shorter list.
    ASSERT_EQ(targets.size(), 19u);
    // The anchor at rank 5 is cut to King's Cup's win amount of 3.
    EXPECT_EQ(targets[4].StatValue, GetParam().Anchor - GetParam().Anchor % 3);
    // Three times the anchor is already a multiple of 3, so nothing is cut here: anchor 50 gives
    // 150 at the top and 48 at the fifth place, anchor 10 gives 30 and 9.
    EXPECT_EQ(targets[0].StatValue, 3 * GetParam().Anchor - 3 * GetParam().Anchor % 3);
}

// A result of 70 is held down to 50 and one of 4 is raised to 10, so both bounds are met.
INSTANTIATE_TEST_SUITE_P(Results, EventAnchorTest, ::testing::Values(AnchorCase{70, 50}, AnchorCase{4, 10}));

// A GOAT window from midnight with every target positive (flat curves), its board filled at
// `elapsed` seconds: how many opponents the first advance moves.
struct MoverCase {
    int Elapsed;
    int Moved;
};
class EventMoversTest : public EventsTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(EventMoversTest, TheShareOfTheWindowGoneSetsHowManyOpponentsMove) {
    App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance();
    App::EventConfigConfiguratorObject flat;
    // A constant curve keeps the targets from falling to zero at the bottom of the board. Under
    // linear curves the last targets are 0, and an opponent moved to 0 could not be told from one
    // that never moved.
    flat.TypeCurveMapList.push_back(
        {Data::KingsCupCurveType::Linear, Platform::AnimationCurve::Constant(1.0f)});
    configurator->SetGOATConfiguratorObject(flat);
    EventConfigJson goat;
    // Equal bounds pin the anchor at 1000 whatever result the player brings.
    goat.AnchorMinStat = 1000;
    goat.AnchorMaxStat = 1000;
    Launch({}, &goat);
    ClockTo(Day(0, GetParam().Elapsed));
    auto module = Begin<GOATEventModule>();
    // The window starts at midnight although the module begins later, so the elapsed seconds are
    // the time gone in the window itself.
    ASSERT_EQ(Stored().GOATUserActiveData->StartDate, Day(0));
    ProfilesArrive(*module);
    const auto& rows = Stored().GOATUserActiveData->LeaderboardEntryDataList;
    // A positive score marks a moved opponent. Even in the earliest case the smaller share is 43,
    // so cutting to a whole number does not hide a mover.
    const long moved = std::count_if(rows.begin(), rows.end(), [](const Data::LeaderboardEntryData& row) {
        return row.PlayFabId != PLAYER && row.StatValue > 0;
    });
    EXPECT_EQ(moved, GetParam().Moved);
    // The share reaches 1 after 82800 seconds and is capped there. At 3600 seconds it is about
    // 0.043, giving 130 of 3000 or 43 of 1000; at 43200 it gives 1565 or 521.
    const float t = std::min(1.0f, static_cast<float>(GetParam().Elapsed) / 82800.0f);
    for (const Data::LeaderboardEntryData& row : rows)
        if (row.StatValue > 0) {
            // The share of its target: the first at 3000 down to the anchor, 1000 below it.
            EXPECT_TRUE(row.StatValue == static_cast<int>(t * 3000.0f) ||
                        row.StatValue == static_cast<int>(t * 1000.0f))
                << row.PlayFabId << " " << row.StatValue;
        }
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [&](const Data::LeaderboardEntryData& row) { return row.PlayFabId == PLAYER; }),
              1);
}

// The last case lies past the point where the share is capped, still inside the one-day window of
// 86400 seconds: 86000 / 82800 is cut back to 1 and all nineteen have moved.
INSTANTIATE_TEST_SUITE_P(Elapsed, EventMoversTest,
                         ::testing::Values(MoverCase{3600, 5}, MoverCase{43200, 12}, MoverCase{82800, 19},
                                           MoverCase{86000, 19}));

TEST_F(EventBoardTest, TheBoardAdvancesOnTheFirstTickOfEachNewHourSinceTheStart) {
    Launch({});
    ClockTo(Day(0, HOUR + 10));
    auto module = Begin<KingsCupEventModule>();
    ProfilesArrive(*module);  // the first advance, in hour 1
    EXPECT_FALSE(module->AllowManipulateAILeaderboardData(false)) << "hour 1 has had its advance";
    ClockTo(Day(0, 2 * HOUR + 0.0002));
    EXPECT_TRUE(module->AllowManipulateAILeaderboardData(false));
    // This tick makes the advance of hour 2, so the same question 0.3 seconds into that hour is
    // answered with no.
    Tick(*module);
    ClockTo(Day(0, 2 * HOUR + 0.3));
    EXPECT_FALSE(module->AllowManipulateAILeaderboardData(false)) << "once per hour";
    ClockTo(Day(0, 3 * HOUR + 0.3));
    EXPECT_TRUE(module->AllowManipulateAILeaderboardData(false))
        << "a tick that misses the hour still counts";
}

TEST_F(EventBoardTest, ARepeatedOpponentAndAMissingProfileLeaveOneRowEachAndNoneRespectively) {
    Launch({}, nullptr, 3);
    auto module = Begin<KingsCupEventModule>();
    // Replaced before the profiles arrive, because the rows are built from this list at that
    // moment. "nobody" has no profile and must be logged and skipped.
    Stored().KingsCupUserActiveData->AIPlayFabIdList = {"ai0", "ai1", "ai0", "nobody"};
    ProfilesArrive(*module);
    std::vector<std::string> ids;
    for (const Data::LeaderboardEntryData& row : Stored().KingsCupUserActiveData->LeaderboardEntryDataList)
        ids.push_back(row.PlayFabId);
    // Sorting takes the scores' order out of the comparison; PLAYER sorts ahead of "ai0". The
    // target list holds one row fewer, since the player has no target.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{PLAYER, "ai0", "ai1"}));
    EXPECT_EQ(Stored().KingsCupUserActiveData->TargetLeaderboardEntryDataList.size(), 2u);
    EXPECT_TRUE(log.Contains("AI PLAYER PROFILE IS NULL!"));
}

TEST_F(EventBoardTest, TheShippedCurvesAreLinearInCubicAndOutCubic) {
    const App::EventConfigConfiguratorObject set = App::EventConfigConfiguratorObject::Shipped();
    auto curve = [&](Data::KingsCupCurveType type) -> const Platform::AnimationCurve& {
        for (const auto& entry : set.TypeCurveMapList)
            if (entry.Type == type) return entry.Curve;
        // A type missing from the shipped set ends the test with an exception, as there is no
        // curve to return a reference to.
        throw std::logic_error("no curve");
    };
    // The inner points tell the shapes apart where the ends cannot, since all three give 0 at 0
    // and 1 at 1: at 0.5 they read 0.5, 0.125 and 0.875.
    for (float x : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_NEAR(curve(Data::KingsCupCurveType::Linear).Evaluate(x), x, 1e-5f);
        EXPECT_NEAR(curve(Data::KingsCupCurveType::InCubic).Evaluate(x), x * x * x, 1e-5f);
        EXPECT_NEAR(curve(Data::KingsCupCurveType::OutCubic).Evaluate(x), 1 - (1 - x) * (1 - x) * (1 - x),
                    1e-5f);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
