/*
 * Drives the matchmaking manager's Blacktop path from the request to the reported win and checks
 * what each step leaves in the app state, the analytics log, the backend calls and the coin
 * balance. The fixture prepares the managers at level 6. Launch then gives the Blacktop manager
 * its current courts and adds the matchmaking manager after it. Launch has to come before Request
 * or DistributeGameData, because blacktop and matchmaking are null until it has run. The module's
 * events gather in heard, in the order in which they are raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "contracts/BlacktopEndMatch.h"
#include "contracts/BlacktopInitialize.h"
#include "events/application/BlacktopManager.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/BackendClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticService.h"

// The Blacktop match over the shipped configuration (court "1": level 6, XP 80 for a win and
// 20 for a loss; Blacktop unlocks at level 6): entry on the device, the start, and the won
// match's report.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::MatchmakingManager;
using Application::Modules::BlacktopMatchmakingModule;
using Common::MatchType;
using Platform::AnalyticsParameter;
using Platform::DateTime;
using Platform::Json;
using Slot = App::AppManagerSlot;
using Strings = std::vector<std::string>;

constexpr const char* INITIALIZE = Contracts::BlacktopInitialize::NAME;
constexpr const char* END = Contracts::BlacktopEndMatch::NAME;

// Both kinds of court started an hour ago. An active one ends in 23 hours and an inactive one
// ended an hour ago, so the flag and the dates agree. Writing a typed record through the codec
// gives the JSON the field names of the type.
Json Court(const std::string& id, bool active, int rank = 0) {
    Data::BlacktopCourtData court;
    court.CourtId = id;
    court.IsActive = active;
    court.StartDate = DateTime::UtcNow().AddHours(-1);
    court.EndDate = DateTime::UtcNow().AddHours(active ? 23 : -1);
    court.Rank = rank;
    return Platform::JsonCodec::Write(court);
}

// The user's data as a reply carries it: a window of seven days that began yesterday, the given
// array as the current courts, and no previous courts.
Json User(Json current) {
    return {{"StartDate", Json(DateTime::UtcNow().AddDays(-1))},
            {"EndDate", Json(DateTime::UtcNow().AddDays(6))},
            {"CurrentBlacktopData", {{"CourtDataList", current}}},
            {"PreviousBlacktopData", {{"CourtDataList", Json::array()}}},
            {"BlacktopCourtInfoDataList", Json::array()}};
}

class BlacktopMatchmakingTest : public ProgressionTest {
protected:
    // The level is written into loaded data, so LoadRepositories has to come before SetLevel. The
    // 500 coins go in through the currency manager and are the balance against which a fee or a
    // reply's new balance shows.
    void SetUp() override {
        ProgressionTest::SetUp();
        AddServicesWithAnalytics();
        scenes = App::AppSceneController::Instance();
        scenes->SetCurrentAppScene(App::AppSceneName::Lobby);
        appState = managers->Get<App::AppManagerSlot::AppState>();
        LoadRepositories();
        SetLevel(6);
        currency = Add<Slot::Currency>();
        Add<Slot::Stats>();
        Add<Slot::Level>();
        Add<Slot::Opponent>();
        AddPopupsWithErrorPopup();
        currency->UpdateCoin(500);
    }

    // Writes the stored level directly instead of earning it through the level manager, so a test
    // can move it either way, down to 5 or up to 14.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    // The Blacktop manager initialised with these current courts, then the matchmaking manager.
    void Launch(Json current) {
        // The answer is queued first because adding the Blacktop manager is what sends the
        // initialising call. Run then gives the reply time to arrive.
        AnswerNext("Success", 200, {{"BlacktopUserData", User(std::move(current))}});
        blacktop = Add<Slot::Blacktop>();
        Run(0.5);
        ASSERT_TRUE(blacktop->IsBlacktopInitialized());
        matchmaking = Add<Slot::Matchmaking>();
        BlacktopMatchmakingModule& module = matchmaking->BlacktopMatchmakingModule();
        // Makes a handler that records one event under a short name. The name is kept as a
        // pointer, which is sound for the string literals passed here because they live as long as
        // the program.
        const auto note = [this](const char* name) {
            return [this, name](Core::KEventSender, const Core::KEventArgs&) { heard.push_back(name); };
        };
        module.OnMatchmakingRequestSucceededEvent.Add(note("play again"));
        module.OnMatchmakingRequestFailedEvent.Add(note("request failed"));
        module.OnBlacktopEndMatchRequestSucceededEvent.Add(note("end succeeded"));
        module.OnBlacktopEndMatchRequestFailedEvent.Add(note("end failed"));
        // The launch makes a backend call of its own. Clearing both lists lets a test expect
        // exactly the calls and events it causes itself.
        Platform::Analytics::ClearLoggedEvents();
        Platform::BackendClient::ClearSentCalls();
    }
    // The false means no advert entry, so each start made here is an ordinary court play.
    void Request(const std::string& court, bool playAgain = false) {
        matchmaking->RequestMatchmaking(MatchType::Blacktop, court, false, playAgain);
    }
    Strings FunctionNames() const {
        Strings names;
        for (const Json& call : FunctionCalls()) names.push_back(call.value("FunctionName", ""));
        return names;
    }
    Strings EventNames() const {
        Strings names;
        for (const auto& event : Platform::Analytics::LoggedEvents()) names.push_back(event.name);
        return names;
    }
    // Gives the parameter from the earliest event of that name that has it. An event of the name
    // without the parameter is passed over, and nullopt means that none had it.
    std::optional<AnalyticsParameter::Value> Param(const std::string& event, const std::string& name) const {
        for (const auto& logged : Platform::Analytics::LoggedEvents()) {
            if (logged.name != event) continue;
            for (const AnalyticsParameter& parameter : logged.parameters)
                if (parameter.name == name) return parameter.value;
        }
        return std::nullopt;
    }
    // Converts to a string first, so the comparison is between texts and not with a character
    // pointer.
    static AnalyticsParameter::Value Text(const char* text) { return std::string(text); }

    App::AppSceneController* scenes = nullptr;
    App::AppStateManager* appState = nullptr;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::BlacktopManager* blacktop = nullptr;
    MatchmakingManager* matchmaking = nullptr;
    Strings heard;
};

TEST_F(BlacktopMatchmakingTest, EntryNeedsBlacktopUnlockedTheCourtsLevelAndItsTournamentRunning) {
    Launch(Json::array({Court("1", true), Court("2", false)}));
    const std::string gameId = appState->GameId();
    // Court "1" is running, so the level alone can refuse it: 5 is one short of the 6 it needs.
    SetLevel(5);
    Request("1");
    // Raised well above the first court's 6, so that the next two requests meet the tournament
    // check.
    SetLevel(14);
    Request("2");  // played, no longer running
    Request("3");  // never activated
    // No Run stands before this, so each refusal is raised within the request itself.
    EXPECT_EQ(heard, (Strings{"request failed", "request failed", "request failed"}));
    // A start would have made a new game id, so the old one shows that no match began.
    EXPECT_EQ(appState->GameId(), gameId);
    EXPECT_TRUE(FunctionNames().empty());
    EXPECT_EQ(currency->Coin().Value, 500) << "no fee";
}

TEST_F(BlacktopMatchmakingTest, AStartIsABlacktopCourtPlayAndAPlayAgainSendsNoSecondStart) {
    Launch(Json::array({Court("1", true)}));
    // Marks the normal mode's target court with another id, so the check below can show that a
    // Blacktop start leaves it alone.
    Application::Helpers::CourtHelper::SetNormalModeTargetCourtId("4");
    // The count is taken beforehand and compared as a difference, because earlier events may
    // already be in the list.
    const std::size_t tracked = Platform::Attribution::TrackedEvents().size();
    Request("1");
    // The match has started by the time Request returns. Entry asks the backend nothing, so there
    // is no reply to run for.
    ASSERT_TRUE(appState->CurrentGameplayModeConfigData());
    const Data::GameplayModeConfigData& record = *appState->CurrentGameplayModeConfigData();
    EXPECT_EQ(record.MatchType, MatchType::Blacktop);
    EXPECT_EQ(record.XpWinValue, 80);
    EXPECT_EQ(record.XpLoseValue, 20);
    EXPECT_EQ(EventNames(), Strings{"Game_Play_Start"});
    EXPECT_EQ(Param("Game_Play_Start", "Game_Mode"), Text("Blacktop"));
    EXPECT_EQ(Param("Game_Play_Start", "Player_Start_State"), Text("CourtPlay"));
    EXPECT_EQ(Platform::Attribution::TrackedEvents().size(), tracked + 1) << "the attribution's match start";
    EXPECT_EQ(Application::Helpers::CourtHelper::NormalModeTargetCourtId(), "4");
    EXPECT_TRUE(FunctionNames().empty());

    const std::string first = appState->GameId();
    // The rematch gets a new game id and raises its own event, while the analytics still hold just
    // the first start. As heard contains nothing else, the first start raised none of the noted
    // events.
    Request("1", true);
    EXPECT_NE(appState->GameId(), first);
    EXPECT_EQ(heard, Strings{"play again"});
    EXPECT_EQ(EventNames(), Strings{"Game_Play_Start"});
}

TEST_F(BlacktopMatchmakingTest, AWonMatchReportsCourtBoxAndWinThenMergesTheReplyAndSetsTheRank) {
    Launch(Json::array({Court("1", true)}));
    Request("1");
    scenes->SetCurrentAppScene(App::AppSceneName::Game);
    Data::GameStatsData stats;
    stats.CourtId = "1";
    stats.Winner = Common::UserType::Player;
    // Positions count from 0 and the player's row is the second one, so the expected rank is 1.
    // The row is known by the player's own PlayFab id, not by its place in the array.
    Json board = Json::array(
        {{{"PlayFabId", "someone"}, {"StatValue", 9}, {"Position", 0}},
         {{"PlayFabId", Backend::PlayFabLoginDataStore::PlayFabId()}, {"StatValue", 3}, {"Position", 1}}});
    // The merged court says rank 7 and the board says position 1. They differ so that the order
    // shows: if the board were applied before the merge, the rank would end as 7.
    Json user = User(Json::array({Court("1", true, 7)}));
    user["CurrentBlacktopData"]["CourtDataList"][0]["WinCount"] = 1;
    // The reply's 480 coins differ from the 500 at the start, so the check below can be met only
    // by taking over the reply's balance.
    AnswerNext("Success", 200,
               {{"VirtualCurrency", {{"GO", 480}}},
                {"Inventory", Json::array()},
                {"ItemId", ""},
                {"AddedInstanceId", ""},
                {"GiveBoxRewardSuccess", false},
                {"DidSeasonPassReset", false},
                {"BlacktopUserData", user},
                {"Leaderboard", board}});
    matchmaking->DistributeGameData(MatchType::Blacktop, stats);
    Run(1.0);
    ASSERT_EQ(FunctionNames(), Strings{END});
    // Launch cleared the sent calls and the start sends none, so call 0 is the end of the match.
    const Json parameters = FunctionCalls().at(0).at("FunctionParameter");
    // The court, the box and the result, and nothing else: the match type is not sent, unlike in
    // the normal mode's end call.
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_TRUE(parameters.at("CourtId") == "1");
    // Only the type is checked, since the test does not fix which box the match yields.
    EXPECT_TRUE(parameters.at("BoxId").is_string());
    EXPECT_EQ(parameters.at("HasWon"), true);
    EXPECT_EQ(heard, Strings{"end succeeded"});
    EXPECT_EQ(currency->Coin().Value, 480);
    const Data::BlacktopCourtData* court = blacktop->GetTournamentCourtData("1");
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(court->WinCount, 1);
    EXPECT_EQ(court->Rank, 1) << "the board's position, after the merge's 7";
    EXPECT_TRUE(appState->IsGiveBoxRewardResponseSucceeded);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
