/*
 * Moves a simulated clock across the edges of event windows and checks the stored records after
 * each module start or tick. A window goes from Active to an archived copy beside a record in
 * ExtraDuration, then is dropped, and a later tick opens the next. Other tests start a module
 * after a long absence, with or without a finished window already stored, to see which period it
 * picks. The last two feed match results through the events manager and inspect the analytics and
 * currency grant that an archive sends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EventsTestSupport.h"
#include "app/AppManagerSlot.h"
#include "common/GameStatsData.h"
#include "events/application/modules/GOATEventModule.h"
#include "events/application/modules/KingsCupEventModule.h"
#include "lobby/application/RewardManager.h"
#include "platform/sdk/Analytics.h"

// The event windows on the local clock: when a window opens, is archived, shows its results
// and is dropped; the catch-up after a long absence; scoring; and what an archive sends.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Modules::GOATEventModule;
using Application::Modules::KingsCupEventModule;
using Data::EventState;
using Platform::DateTime;

// Leaves the caller as owner, so a test can end a module's life early with reset() and begin
// another on the same stored records.
template <typename TModule>
std::unique_ptr<TModule> Begin() {
    auto module = std::make_unique<TModule>();
    module->Build();
    module->Begin();
    return module;
}

// A lost match still carries its score, which matters for GOAT, where the score counts whoever
// wins.
Data::GameStatsData Match(bool won, int score = 0) {
    Data::GameStatsData stats;
    stats.Winner = won ? Common::UserType::Player : Common::UserType::Enemy;
    stats.TotalScore = score;
    return stats;
}

using EventWindowsTest = EventsTest;

TEST_F(EventWindowsTest, ADayLongKingsCupIsArchivedAfterItsEndShowsItsResultsHourThenTheNextOpens) {
    Launch({});
    auto module = Begin<KingsCupEventModule>();
    ASSERT_TRUE(Stored().KingsCupUserActiveData);
    EXPECT_EQ(Stored().KingsCupUserActiveData->State, EventState::Active);
    EXPECT_EQ(Stored().KingsCupUserActiveData->StartDate, Day(0));
    EXPECT_EQ(Stored().KingsCupUserActiveData->EndDate, Day(1));
    EXPECT_EQ(Stored().KingsCupUserActiveData->AIPlayFabIdList.size(), 19u);
    ASSERT_EQ(Stored().KingsCupUserActiveData->LeaderboardEntryDataList.size(), 1u) << "the player alone";

    // The end is inclusive: exactly at EndDate nothing is archived, and one second later it is.
    ClockTo(Day(1));
    Tick(*module);
    EXPECT_FALSE(Stored().KingsCupUserFinishedData) << "at EndDate itself the window still counts";
    EXPECT_EQ(Stored().KingsCupUserActiveData->State, EventState::Active);

    ClockTo(Day(1, 1));
    Tick(*module);
    ASSERT_TRUE(Stored().KingsCupUserFinishedData);
    EXPECT_EQ(Stored().KingsCupUserFinishedData->State, EventState::Inactive);
    EXPECT_EQ(Stored().KingsCupUserFinishedData->EndDate, Day(1));
    // Both records exist during the results hour: the archived copy is Inactive, while the active
    // slot keeps the old window in ExtraDuration.
    ASSERT_TRUE(Stored().KingsCupUserActiveData);
    EXPECT_EQ(Stored().KingsCupUserActiveData->State, EventState::ExtraDuration);

    ClockTo(Day(1, HOUR + 1));
    Tick(*module);
    EXPECT_FALSE(Stored().KingsCupUserActiveData) << "the results hour is over";
    // Dropping the old window and opening the next take one tick each, so a single tick would
    // leave the slot empty.
    Tick(*module);
    ASSERT_TRUE(Stored().KingsCupUserActiveData);
    EXPECT_EQ(Stored().KingsCupUserActiveData->State, EventState::Active);
    // The new window starts at the old one's end, not at the moment it was opened an hour later,
    // so the days follow each other without a gap.
    EXPECT_EQ(Stored().KingsCupUserActiveData->StartDate, Day(1));
    EXPECT_EQ(Stored().KingsCupUserActiveData->EndDate, Day(2));
}

TEST_F(EventWindowsTest, AOneDayEventReopensOnTheDayTheAppReturnsAfterAMissedDay) {
    Launch({});
    // Opens the first window and destroys its module at once, which stands for the app being
    // closed while the window is running.
    Begin<KingsCupEventModule>().reset();
    Reload();
    ClockTo(Day(2, 15 * HOUR));
    auto module = Begin<KingsCupEventModule>();
    ASSERT_TRUE(Stored().KingsCupUserFinishedData) << "the first window was archived at the start";
    ASSERT_TRUE(Stored().KingsCupUserActiveData);
    EXPECT_EQ(Stored().KingsCupUserActiveData->State, EventState::Active);
    // The window of day 0 ended at Day(1) and day 1 passed with the app closed; the new one starts
    // on the day of return instead of making up for the missed day.
    EXPECT_EQ(Stored().KingsCupUserActiveData->StartDate, Day(2));
    EXPECT_EQ(Stored().KingsCupUserActiveData->EndDate, Day(3));
}

// A weekly timetable: three days on, four off, a day of results; the last window ended at
// midnight of day F (here day 0).
struct WeeklyCase {
    // ReturnDays is the day the app comes back, at noon. StartDays is the expected start of the
    // window and is not read when Opens is false.
    double ReturnDays;
    bool Opens;
    double StartDays;
};
class WeeklyCatchUpTest : public EventsTest, public ::testing::WithParamInterface<WeeklyCase> {};

TEST_P(WeeklyCatchUpTest, TheCatchUpStepsWholePeriodsToTheWindowNowFallsIn) {
    EventConfigJson weekly;
    // Three active and four inactive days make a period of seven. The day of results falls inside
    // the inactive days and does not lengthen it.
    weekly.ActiveDuration = 3 * DAY;
    weekly.InactiveDuration = 4 * DAY;
    weekly.ExtraDuration = DAY;
    Launch(weekly);
    Data::KingsCupEventUserData finished;
    finished.State = EventState::Inactive;
    finished.StartDate = Day(-3);
    finished.EndDate = Day(0);
    // Only a finished window is seeded, so the catch-up has to count forward from its end.
    Stored().KingsCupUserFinishedData = finished;
    ClockTo(Day(GetParam().ReturnDays, 12 * HOUR));
    auto module = Begin<KingsCupEventModule>();
    ASSERT_EQ(Stored().KingsCupUserActiveData.has_value(), GetParam().Opens);
    // Without a window there is no record to read, and the checks below would dereference an empty
    // optional.
    if (!GetParam().Opens) return;
    EXPECT_EQ(Stored().KingsCupUserActiveData->State, EventState::Active);
    EXPECT_EQ(Stored().KingsCupUserActiveData->StartDate, Day(GetParam().StartDays));
    EXPECT_EQ(Stored().KingsCupUserActiveData->EndDate, Day(GetParam().StartDays + 3));
}

// After an end on day 0 the windows start on days 4, 11, 18 and 25. Noon of day 26 lies in the one
// from 25 to 28; noon of day 23 lies between the end on day 21 and the start on day 25; noon of
// day 5 lies in the first.
INSTANTIATE_TEST_SUITE_P(Days, WeeklyCatchUpTest,
                         ::testing::Values(WeeklyCase{26, true, 25}, WeeklyCase{23, false, 0},
                                           WeeklyCase{5, true, 4}));

TEST_F(EventWindowsTest, GOATWaitsItsGapAfterTheInstallDayThenOpensAtItsHourOfTheDay) {
    EventConfigJson goat;
    goat.ActiveDuration = 2 * DAY;
    goat.FirstInitializeGapDuration = DAY;
    goat.RefDateTimeAdditiveDuration = 10 * HOUR;
    Launch({}, &goat);
    Begin<GOATEventModule>().reset();
    // The install day is stored by the first start even though no window opens, and the gap is
    // counted from it.
    EXPECT_EQ(Stored().DateOnGOATEventInstalled, Day(0));
    EXPECT_FALSE(Stored().GOATUserActiveData);

    // One day of gap after Day(0) and then ten hours make Day(1) 10:00 the earliest opening; this
    // is one second short of it.
    ClockTo(Day(1, 10 * HOUR - 1));
    auto module = Begin<GOATEventModule>();
    EXPECT_FALSE(Stored().GOATUserActiveData) << "a second before install day + gap + hour";
    Reload();
    ClockTo(Day(3, 8 * HOUR));
    module = Begin<GOATEventModule>();
    ASSERT_TRUE(Stored().GOATUserActiveData);
    EXPECT_EQ(Stored().GOATUserActiveData->State, EventState::Active);
    // The start is the day of return plus the ten hours, so at 08:00 it still lies two hours
    // ahead; the two-day length puts the end at 10:00 on day 5.
    EXPECT_EQ(Stored().GOATUserActiveData->StartDate, Day(3, 10 * HOUR));
    EXPECT_EQ(Stored().GOATUserActiveData->EndDate, Day(5, 10 * HOUR));
    EXPECT_EQ(Stored().DateOnGOATEventInstalled, Day(0)) << "set once";
}

TEST_F(EventWindowsTest, WinsAddTheWinAmountToKingsCupEveryMatchAddsItsScoreToGOATAndBothCountMatches) {
    EventConfigJson goat;
    Launch({}, &goat);
    auto* events = Add<App::AppManagerSlot::Events>();
    ASSERT_TRUE(Stored().KingsCupUserActiveData);
    ASSERT_TRUE(Stored().GOATUserActiveData);

    // Two wins at 3 each give King's Cup 6, and all three scores give GOAT 21 + 17 + 9 = 47.
    events->DistributeGameData(Match(true, 21));
    events->DistributeGameData(Match(true, 17));
    events->DistributeGameData(Match(false, 9));
    const Data::EventUserData& kingsCup = *Stored().KingsCupUserActiveData;
    EXPECT_EQ(kingsCup.PlayerLeaderboardEntryData.StatValue, 6);
    // The lost match leaves the old value at 3: it holds the score before the last gain, not the
    // score before the last match, which would be 6.
    EXPECT_EQ(kingsCup.PlayerLeaderboardEntryData.OldStatValue, 3);
    EXPECT_EQ(kingsCup.MatchCount, 3);
    EXPECT_EQ(kingsCup.MatchWinCount, 2);
    const Data::EventUserData& goatRecord = *Stored().GOATUserActiveData;
    EXPECT_EQ(goatRecord.PlayerLeaderboardEntryData.StatValue, 47);
    EXPECT_EQ(goatRecord.MatchCount, 3);
    EXPECT_EQ(goatRecord.MatchWinCount, 2);
    // No profiles arrive in this test, so the player's is the front row of the board.
    EXPECT_EQ(goatRecord.LeaderboardEntryDataList.front().StatValue, 47) << "the board row is the player row";

    // The player's row is written twice; after a reload the two are one again.
    Reload();
    // Read through Stored() again, because the references taken above were bound to the records
    // from before the reload.
    EXPECT_EQ(Stored().KingsCupUserActiveData->PlayerLeaderboardEntryData.StatValue, 6);
}

TEST_F(EventWindowsTest, TheArchiveSendsItsAnalyticsAndOneGrantForThePlayersPlacement) {
    Launch({});
    AddServicesWithAnalytics();
    Add<App::AppManagerSlot::Reward>();
    auto module = Begin<KingsCupEventModule>();
    // Cleared after the module has begun, so events logged during the start do not mix with those
    // of the archive.
    Platform::Analytics::ClearLoggedEvents();
    // The answer to the grant has to be in place before the tick, as the archive sends its request
    // during that tick.
    AnswerGrant({{{"VirtualCurrency", "GM"}, {"Amount", 100}}});
    ClockTo(Day(1, 1));
    Tick(*module);

    // No opponents' profiles have arrived, so the player is alone on the board and takes first
    // place without playing.
    EXPECT_EQ(GrantsSent(), std::vector<Platform::Json>{Grant("GM", 100)}) << "placement 1 pays row 1";
    int finished = 0;
    for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents()) {
        if (event.name != "Event_With_Leaderboard_Finished") continue;
        ++finished;
        int named = 0;
        for (const Platform::AnalyticsParameter& parameter : event.parameters) {
            if (parameter.name == "Event_Name") {
                EXPECT_EQ(std::get<std::string>(parameter.value), "KingsCup");
            }
            if (parameter.name == "Win_Ratio_During_Event") {
                // Zero wins over zero matches is not a number, and NaN equals nothing, itself
                // included, so isnan is needed. std::get also throws if the value is not stored as
                // a double.
                EXPECT_TRUE(std::isnan(std::get<double>(parameter.value))) << "no match was played";
            }
            ++named;
        }
        EXPECT_GE(named, 8);
    }
    // Also proves that the checks inside the loop ran, since they are skipped for events of
    // another name.
    EXPECT_EQ(finished, 1);

    // Dropped after its results hour, the window pays nothing more.
    ClockTo(Day(1, 2 * HOUR));
    Tick(*module);
    // The window was already paid for when it was archived; the tick that drops it must not send a
    // second grant.
    EXPECT_EQ(GrantsSent().size(), 1u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
