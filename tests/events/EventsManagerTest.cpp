/*
 * Runs King's Cup and GOAT side by side and checks which of them the events manager puts on the
 * game-end board. The tests shape the choice through two stored values, the end of the window and
 * the flag of the started popup, and then ask the manager directly or let a match-end leaderboard
 * answer trigger the choice. The answers about the current match also depend on the scene and the
 * match type, which InMatch sets together. MatchmakingHelper and the matchmaking module are read
 * as well, to see that they follow the chosen event.
 */
#include <gtest/gtest.h>

#include "EventsTestSupport.h"
#include "app/AppManagerSlot.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "common/GameplayModeConfigData.h"
#include "events/application/LeaderboardManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/scene/SceneObject.h"

// The events manager's match-end answers: which event the game-end board shows, the gates
// that keep the events to normal matches in the match scene, and the started popup's flag.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::EventsManager;
using Data::EventType;
using Platform::Json;

class EventsManagerTest : public EventsTest {
protected:
    // Both events running, each with the player alone on its board.
    EventsManager* Run() {
        // GOAT is given ten days while King's Cup keeps its default day, so both are running at
        // once and King's Cup ends first unless a test moves the ends.
        EventConfigJson goat;
        goat.ActiveDuration = 10 * DAY;
        Launch({}, &goat);
        return Add<App::AppManagerSlot::Events>();
    }
    // The window ends `hours` from now; `shown` marks its started popup as shown.
    static void Window(Data::EventUserData& record, double hours, bool shown) {
        // Only the end date moves; the record's State is left as it was. A negative number of
        // hours therefore gives an event that is past its end but still stored as active.
        record.EndDate = Platform::DateTime::Now().AddHours(hours);
        record.IsEventStartedPopupShown = shown;
    }
    // The match scene of a match of that type.
    void InMatch(Common::MatchType type) {
        App::AppSceneController::Instance()->SetCurrentAppScene(App::AppSceneName::Game);
        App::AppStateManager* appState = managers->Get<App::AppManagerSlot::AppState>();
        Data::GameplayModeConfigData mode;
        mode.CourtId = "1";
        mode.MatchType = type;
        appState->OnStartMatchmaking(mode);
    }
};

// Hours count from now to each window's end, and Shown tells whether that event's started popup
// has already been seen.
struct ChoiceCase {
    double KingsCupHours;
    bool KingsCupShown;
    double GOATHours;
    bool GOATShown;
    EventType Chosen;
};
class GameEndChoiceTest : public EventsManagerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GameEndChoiceTest, TheSoonestEndingEventShowsUnlessAnothersStartedPopupIsDue) {
    EventsManager* events = Run();
    Window(*Stored().KingsCupUserActiveData, GetParam().KingsCupHours, GetParam().KingsCupShown);
    Window(*Stored().GOATUserActiveData, GetParam().GOATHours, GetParam().GOATShown);
    // The choice is made by this call; changing the records alone does not move it.
    events->SetEventTypeForGameEnd();
    EXPECT_EQ(events->ActiveGameEndEventType(), GetParam().Chosen);
}

// A due popup beats an earlier end, so GOAT at 48 hours wins over King's Cup at 5. With both
// popups shown, or both due, the earlier end decides, and equal ends fall to King's Cup.
INSTANTIATE_TEST_SUITE_P(Cases, GameEndChoiceTest,
                         ::testing::Values(ChoiceCase{5, true, 48, false, EventType::GOAT},
                                           ChoiceCase{5, true, 48, true, EventType::KingsCup},
                                           ChoiceCase{48, true, 5, true, EventType::GOAT},
                                           ChoiceCase{5, true, 5, true, EventType::KingsCup},
                                           ChoiceCase{5, false, 48, false, EventType::KingsCup}));

TEST_F(EventsManagerTest, AnEventPastItsEndIsNotChosenAndWithoutACandidateTheChoiceStays) {
    EventsManager* events = Run();
    Window(*Stored().KingsCupUserActiveData, 48, true);
    Window(*Stored().GOATUserActiveData, 5, true);
    events->SetEventTypeForGameEnd();
    ASSERT_EQ(events->ActiveGameEndEventType(), EventType::GOAT);
    // -0.001 hours is 3.6 seconds ago, just enough to put the end in the past.
    Window(*Stored().GOATUserActiveData, -0.001, true);
    events->SetEventTypeForGameEnd();
    EXPECT_EQ(events->ActiveGameEndEventType(), EventType::KingsCup);
    // Now neither event qualifies, and the call must keep the last choice instead of resetting it.
    Window(*Stored().KingsCupUserActiveData, -0.001, true);
    events->SetEventTypeForGameEnd();
    EXPECT_EQ(events->ActiveGameEndEventType(), EventType::KingsCup) << "kept";
}

TEST_F(EventsManagerTest, TheGatesHoldOnlyInTheMatchSceneOfANormalMatch) {
    EventsManager* events = Run();
    // The row is cached first because the started popup's gate also refuses without one; this way
    // the refusals below come from the scene and the match type.
    events->CachePlayerLeaderboardEntryData();
    EXPECT_FALSE(events->AllowShowEventGameEndLeaderboardPopup()) << "outside 04-Game";
    EXPECT_FALSE(events->AllowShowEventStartedPopupOnGameEnd());
    InMatch(Common::MatchType::Blacktop);
    EXPECT_FALSE(events->AllowShowEventGameEndLeaderboardPopup()) << "a Blacktop match";
    EXPECT_FALSE(events->AllowShowEventStartedPopupOnGameEnd());
    // In a Blacktop match the helper falls back to the Crown board although both events are
    // running.
    EXPECT_EQ(Application::Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardType(),
              Common::LeaderboardType::Crown);
}

TEST_F(EventsManagerTest, InANormalMatchTheEventsBoardTakesOverTheMatchEndAndItsPopupShowsOncePerWindow) {
    EventsManager* events = Run();
    InMatch(Common::MatchType::NormalMode);
    // King's Cup answers here without a call to SetEventTypeForGameEnd: it is the choice the
    // manager starts with.
    ASSERT_TRUE(events->AllowShowEventGameEndLeaderboardPopup());
    EXPECT_FALSE(events->AllowShowEventStartedPopupOnGameEnd()) << "no pre-match row cached yet";
    // Caching the row is the one change between the refusal above and the consent below, so it
    // alone opens the popup's gate.
    events->CachePlayerLeaderboardEntryData();
    ASSERT_TRUE(events->AllowShowEventStartedPopupOnGameEnd());

    using Helper = Application::Helpers::MatchmakingHelper;
    EXPECT_EQ(Helper::GetCurrentMatchLeaderboardType(), Common::LeaderboardType::KingsCup);
    const auto statistic = Helper::GetCurrentMatchLeaderboardStatisticsConfig();
    // Asserted before use, since the helper may return no statistic; the same goes for the rows
    // and the reward pointer further down.
    ASSERT_TRUE(statistic);
    EXPECT_EQ(statistic->StatName, "Crown");
    // The amount a King's Cup win adds to the score.
    EXPECT_EQ(statistic->Value, 3);
    const auto rows = Helper::GetCurrentMatchLeaderboardEntryDataList();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1u);
    ASSERT_NE(Helper::GetCurrentMatchLeaderboardRewardDataList(), nullptr);
    EXPECT_EQ(Helper::GetCurrentMatchLeaderboardRewardDataList()->size(), 3u);
    EXPECT_EQ(Helper::GetCurrentMatchLeaderboardResetDate(), Stored().KingsCupUserActiveData->EndDate);

    // Showing the popup sets the flag on the stored record. The reload then proves that it was
    // saved, and the flag in turn closes the gate for this window.
    events->ShowEventStartedPopupOnGameEnd();
    EXPECT_TRUE(Stored().KingsCupUserActiveData->IsEventStartedPopupShown);
    Reload();
    EXPECT_TRUE(Stored().KingsCupUserActiveData->IsEventStartedPopupShown) << "saved";
    EXPECT_FALSE(events->KingsCup().AllowShowEventStartedPopupOnGameEnd());
}

TEST_F(EventsManagerTest, TheMatchEndLeaderboardAnswerChoosesTheEventTheGameEndShows) {
    EventsManager* events = Run();
    InMatch(Common::MatchType::NormalMode);
    // King's Cup ends sooner, but GOAT's popup is still due, so the first choice must be GOAT.
    Window(*Stored().KingsCupUserActiveData, 5, true);
    Window(*Stored().GOATUserActiveData, 48, false);
    // Set before the rows are cached, so that 77 in the module later can come from nowhere but
    // GOAT's pre-match row; at() throws if the board has no row.
    Stored().GOATUserActiveData->LeaderboardEntryDataList.at(0).StatValue = 77;
    events->CachePlayerLeaderboardEntryData();
    auto* leaderboards = Add<App::AppManagerSlot::Leaderboard>();
    auto* matchmaking = Add<App::AppManagerSlot::Matchmaking>();
    const auto& module = matchmaking->NormalModeMatchmakingModule();
    int cachedEvents = 0;
    // Subscribed before the first answer, so the count covers both of them and shows one update
    // for each.
    matchmaking->NormalModeMatchmakingModule().OnCachedPlayerLeaderboardEntryDataUpdatedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++cachedEvents; });
    // The match-end rows as the backend sends them: the court's "Crown" board.
    auto answer = [&] {
        // The reply is queued before the request goes out, and the engine then runs for half a
        // second of frames so that it can arrive and be handled. Its entry list is empty, so the
        // cached player row cannot come from the backend.
        AnswerNext("Success", 200, {{"LeaderboardName", "Crown"}, {"LeaderboardEntries", Json::array()}});
        leaderboards->RequestCommand_GetMatchEndLeaderboard(Common::MatchType::NormalMode, "Crown", "1");
        engine.RunFor(0.5, FRAME);
    };
    using Helper = Application::Helpers::MatchmakingHelper;
    // Moving the windows has not changed the choice yet; that takes an answer.
    ASSERT_EQ(Helper::GetCurrentMatchLeaderboardType(), Common::LeaderboardType::KingsCup)
        << "before any answer";

    answer();
    EXPECT_EQ(cachedEvents, 1);
    EXPECT_EQ(events->ActiveGameEndEventType(), EventType::GOAT) << "its started popup is still due";
    EXPECT_EQ(Helper::GetCurrentMatchLeaderboardType(), Common::LeaderboardType::GOAT);
    ASSERT_TRUE(module.CachedPlayerLeaderboardEntryData());
    EXPECT_EQ(module.CachedPlayerLeaderboardEntryData()->PlayFabId, PLAYER);
    EXPECT_EQ(module.CachedPlayerLeaderboardEntryData()->StatValue, 77) << "the GOAT board's pre-match row";

    // With GOAT's popup marked as shown, neither is due and the earlier end decides: King's Cup at
    // 5 hours against 48.
    Stored().GOATUserActiveData->IsEventStartedPopupShown = true;
    answer();
    EXPECT_EQ(cachedEvents, 2);
    EXPECT_EQ(events->ActiveGameEndEventType(), EventType::KingsCup) << "now the one ending soonest";
    EXPECT_EQ(Helper::GetCurrentMatchLeaderboardType(), Common::LeaderboardType::KingsCup);
    // King's Cup was left without a score, so 0 in place of 77 shows that the cached row was
    // replaced along with the choice.
    EXPECT_EQ(module.CachedPlayerLeaderboardEntryData()->StatValue, 0) << "the King's Cup row";
}

TEST_F(EventsManagerTest, InABlacktopMatchTheAnswerLeavesTheChoiceAlone) {
    EventsManager* events = Run();
    InMatch(Common::MatchType::Blacktop);
    // GOAT now ends in five hours, before King's Cup does at midnight, and its popup is due, so a
    // choice made here would fall on GOAT. King's Cup at the end proves that none was made.
    Window(*Stored().GOATUserActiveData, 5, false);
    auto* leaderboards = Add<App::AppManagerSlot::Leaderboard>();
    Add<App::AppManagerSlot::Matchmaking>();
    AnswerNext("Success", 200,
               {{"LeaderboardName", "Crown_Blacktop_1"}, {"LeaderboardEntries", Json::array()}});
    leaderboards->RequestCommand_GetMatchEndLeaderboard(Common::MatchType::Blacktop, "Crown_Blacktop_1", "1");
    engine.RunFor(0.5, FRAME);
    EXPECT_EQ(events->ActiveGameEndEventType(), EventType::KingsCup);
}

TEST_F(EventsManagerTest, WithTheChosenWindowDroppedTheGameEndQueriesAnswerEmpty) {
    EventsManager* events = Run();
    // King's Cup is still the chosen event, and GOAT's running window must not step in for it.
    Stored().KingsCupUserActiveData.reset();
    EXPECT_TRUE(events->GetLeaderboardEntryDataListForGameEnd().empty());
    EXPECT_TRUE(events->GetLeaderboardRewardDataListForGameEnd().empty());
    EXPECT_EQ(events->GetLeaderboardStatisticsConfigForGameEnd().Value, 0);
    // The date must not lie in the future, so there is no time left to count down to.
    EXPECT_LE(events->GetLeaderboardNextResetDateForGameEnd(), Platform::DateTime::Now());
    const Data::LeaderboardEntryData cached = events->GetCachedPlayerLeaderboardEntryDataForGameEnd();
    EXPECT_EQ(cached.PlayFabId, PLAYER);
    EXPECT_EQ(cached.Position, 19);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
