/*
 * Drives the matchmaking manager's normal-mode path from the entry request to the end of the
 * match. An ordinary entry sends two calls in turn, allow and then enter, an advert entry sends
 * enter alone, and a won match sends the end call. Most tests queue the answers themselves, and
 * the last one leaves them to the local backend. The outcome is read from the calls, the balances,
 * the app state, the analytics, the popup and the module's events. NormalModeMatchEndTest builds
 * on the entry and begins each test inside a running match.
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
#include "backend/commands/PFC_Matchmaking_AllowEnterMatch.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "contracts/MatchmakingAllowEnterMatch.h"
#include "contracts/MatchmakingEndMatch.h"
#include "contracts/MatchmakingEnterMatch.h"
#include "framework/core/KMissing.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Helpers::MatchResultCalculator;
using Application::Managers::MatchmakingManager;
using Application::Modules::NormalModeMatchmakingModule;
using Common::MatchType;
using Platform::AnalyticsParameter;
using Platform::BackendClient;
using Platform::Json;
using Slot = App::AppManagerSlot;
using Strings = std::vector<std::string>;
namespace Names = Infrastructure::Backend;

constexpr const char* ALLOW = Contracts::MatchmakingAllowEnterMatch::NAME;
constexpr const char* ENTER = Contracts::MatchmakingEnterMatch::NAME;
constexpr const char* END = Contracts::MatchmakingEndMatch::NAME;

// The matchmaking manager over the shipped courts (court "1": level 1, fee 25 "GO", XP 40 for
// a win and 10 for a loss) with the currency, level, statistics and opponent managers, the
// app-state manager, the popup manager with the shared error popup and the analytics service;
// 500 coins at level 1. Cloud functions are answered by the test. `heard` lists the module's
// events in order.
class NormalModeMatchmakingTest : public ProgressionTest {
protected:
    // Nothing in these fixtures clears this list, so a match-end test still finds the token of the
    // fixture's own start ahead of the one it causes.
    static Strings AttributionTokens() {
        Strings tokens;
        for (const auto& event : Platform::Attribution::TrackedEvents()) tokens.push_back(event.EventToken);
        return tokens;
    }
    // The repositories are loaded before the managers are added. matchmaking stays null until
    // AddMatchmaking is called.
    void SetUp() override {
        ProgressionTest::SetUp();
        services = AddServicesWithAnalytics();

        scenes = App::AppSceneController::Instance();
        scenes->SetCurrentAppScene(App::AppSceneName::Lobby);
        appState = managers->Get<App::AppManagerSlot::AppState>();

        LoadRepositories();
        currency = Add<Slot::Currency>();
        stats = Add<Slot::Stats>();
        level = Add<Slot::Level>();
        opponent = Add<Slot::Opponent>();
        errorPopup = AddPopupsWithErrorPopup();
        currency->UpdateCoin(500);
    }

    void TearDown() override {
        // The handler, the latency and the offline switch outlive the fixture, so they are put
        // back here or the next test would run with them. Most tests add no handler, in which case
        // slowEnterOn is null.
        if (slowEnterOn != nullptr) slowEnterOn->OnRequestSuccessEvent.Remove(slowEnter);
        BackendClient::SetLatency(BackendClient::DEFAULT_LATENCY);
        BackendClient::SetOffline(false);
        ProgressionTest::TearDown();
    }

    // The manager made last, so a test can listen to a command before the module does.
    void AddMatchmaking() {
        matchmaking = Add<Slot::Matchmaking>();
        NormalModeMatchmakingModule& normal = matchmaking->NormalModeMatchmakingModule();
        // Builds a handler that appends one name to heard. The captured pointer refers to a string
        // literal, so it stays valid for as long as the handler may run.
        const auto note = [this](const char* name) {
            return [this, name](Core::KEventSender, const Core::KEventArgs&) { heard.push_back(name); };
        };
        // An ordinary start that succeeds raises none of these four events, so the tests expect
        // heard to stay empty after one.
        normal.OnMatchmakingRequestFailedEvent.Add(note("request failed"));
        normal.OnPlayAgainRequestSucceededEvent.Add(note("play again"));
        normal.OnMatchmakingEndMatchRequestSucceededEvent.Add(note("end succeeded"));
        normal.OnMatchmakingEndMatchRequestFailedEvent.Add(note("end failed"));
        // Drops what was logged while the managers were being built, so a test can compare the
        // whole list of events.
        Platform::Analytics::ClearLoggedEvents();
    }

    void Request(const std::string& court, bool withAd = false, bool playAgain = false) {
        matchmaking->RequestMatchmaking(MatchType::NormalMode, court, withAd, playAgain);
    }

    // An entry answer: {"Status": status, "StatusCode": code, "Data": data}.
    void AnswerEntry(const std::string& status, int code, const std::string& court, int coins,
                     bool allow = true) {
        // One shape serves both entry calls. Answers are taken in the order in which they are
        // queued, so an ordinary entry needs two of them, the first for allow and the second for
        // enter.
        AnswerNext(
            status, code,
            {{"AllowEnterMatch", allow}, {"CourtId", court}, {"VirtualCurrency", "GO"}, {"Balance", coins}});
    }

    Strings FunctionNames() const {
        Strings names;
        for (const Json& call : FunctionCalls()) names.push_back(call.value("FunctionName", ""));
        return names;
    }
    // Throws if there is no such call, so the tests assert the list of function names before they
    // read parameters.
    Json Parameters(std::size_t call) const { return FunctionCalls().at(call).at("FunctionParameter"); }

    // The game's analytics events, by name, in order (the statistics' "Player_Stats" too).
    Strings EventNames() const {
        Strings names;
        for (const auto& event : Platform::Analytics::LoggedEvents()) names.push_back(event.name);
        return names;
    }
    // A parameter of the last event of that name; nullopt when none was sent.
    std::optional<AnalyticsParameter::Value> Param(const std::string& event, const std::string& name) const {
        const auto& events = Platform::Analytics::LoggedEvents();
        // Walks back from the newest event and stops at the first one of that name. If that event
        // lacks the parameter the answer is nullopt; an older event is not asked.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name != event) continue;
            for (const AnalyticsParameter& parameter : it->parameters)
                if (parameter.name == name) return parameter.value;
            return std::nullopt;
        }
        return std::nullopt;
    }
    // These three fix the type of the expected value, so that a count is compared as an integer
    // and an amount as a double: a shot count is Int(3), a balance is Real(475.0).
    static AnalyticsParameter::Value Text(const char* text) { return std::string(text); }
    static AnalyticsParameter::Value Int(std::int64_t value) { return value; }
    static AnalyticsParameter::Value Real(double value) { return value; }

    // The captured popup's code, or "none" if nothing was shown, so one comparison covers both
    // cases.
    std::string Popup() const { return errorPopup->shown ? errorPopup->shown->ErrorCode : "none"; }

    // Decides what the end call says of the match: with the box part complete it carries
    // IsTutorialMatch false, and otherwise true.
    void SetBoxTutorialComplete(bool complete) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Tutorial>()
            ->DataCollection()
            ->TutorialData.BoxPartData->State =
            complete ? Data::TutorialPartState::Complete : Data::TutorialPartState::InProgress;
    }

    App::ServiceContainer* services = nullptr;
    App::AppSceneController* scenes = nullptr;
    App::AppStateManager* appState = nullptr;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::StatsManager* stats = nullptr;
    Application::Managers::LevelManager* level = nullptr;
    Application::Managers::OpponentManager* opponent = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
    MatchmakingManager* matchmaking = nullptr;
    Strings heard;
    // The command that holds the extra handler, and the token needed to take the handler off
    // again. Both are set together by the one test that slows the enter call.
    Names::PFCommandRequestBase* slowEnterOn = nullptr;
    Platform::EventToken slowEnter = 0;
};

// --- entry ---

TEST_F(NormalModeMatchmakingTest, AnAdvertEntryCallsOnlyEnterAsAnAdvertEntryAndStartsWithoutAFee) {
    AddMatchmaking();
    currency->UpdateCoin(0);
    AnswerEntry("Success", 200, "1", 0);
    Request("1", true);  // no coins for court "1"'s fee: no local check asks for them
    // Checked before Run, while the reply is still on its way. The flag is the one for enter,
    // since an advert entry skips the allow call.
    EXPECT_TRUE(matchmaking->NormalModeMatchmakingModule().IsEnterMatchPending());
    Run(1.0);

    ASSERT_EQ(FunctionNames(), Strings{ENTER});
    EXPECT_EQ(Parameters(0), (Json{{"MatchType", "Normal"}, {"CourtId", "1"}, {"WithAd", true}}));
    ASSERT_TRUE(appState->CurrentGameplayModeConfigData());
    EXPECT_EQ(appState->CurrentGameplayModeConfigData()->CourtId, "1");
    EXPECT_EQ(appState->GameId().size(), 36u);
    EXPECT_NE(opponent->OpponentInfo(), nullptr) << "the opponent is made for the court";
    EXPECT_EQ(Param("Game_Play_Start", "Player_Start_State"), Text("AdWatch"));
    EXPECT_EQ(Param("Game_Play_Start", "Court_Id"), Text("1"));
    EXPECT_EQ(currency->Coin().Value, 0) << "no fee";
    EXPECT_TRUE(heard.empty());
}

TEST_F(NormalModeMatchmakingTest, ARefusedAdvertEntryFailsTheRequestAsARefusedFeeEntryDoes) {
    AddMatchmaking();
    // Level 1 is too low for this court, yet the call goes out: the advert path leaves the refusal
    // to the server.
    AnswerEntry("Fail", 403, "3", 0);
    Request("3", true);  // court "3" needs level 5
    Run(1.0);
    EXPECT_EQ(FunctionNames(), Strings{ENTER});
    EXPECT_EQ(Popup(), "403");
    EXPECT_EQ(heard, Strings{"request failed"});
    EXPECT_FALSE(appState->CurrentGameplayModeConfigData());
    EXPECT_EQ(currency->Coin().Value, 500);
}

TEST_F(NormalModeMatchmakingTest, ACourtTheLocalCheckRefusesRaisesTheFailedEventWithoutCallOrPopup) {
    struct Case {
        const char* court;
        int coins;
        const char* why;
    };
    AddMatchmaking();
    // Each case breaks one condition and leaves the others out of play: 24 coins against a fee of
    // 25, plenty of coins at too low a level, and a court that does not exist.
    for (const Case& c : {Case{"1", 24, "one coin short of the fee"}, Case{"3", 100000, "level 1 below 5"},
                          Case{"99", 500, "no such court"}}) {
        SCOPED_TRACE(c.why);
        heard.clear();
        currency->UpdateCoin(c.coins);
        Request(c.court);
        // Gives a call that should not have been sent the time to show itself, together with any
        // popup from its reply.
        Run(1.0);
        EXPECT_EQ(heard, Strings{"request failed"});
        EXPECT_TRUE(FunctionCalls().empty());
        EXPECT_EQ(Popup(), "none");
        EXPECT_FALSE(appState->CurrentGameplayModeConfigData());
    }
}

TEST_F(NormalModeMatchmakingTest, AnAllowedEntryCallsEnterAndStartsTheMatchWithTheServersBalance) {
    AddMatchmaking();
    // The allow reply still reports 500 coins and the enter reply 475, which is 500 less the fee
    // of 25. The 475 expected below therefore shows that the enter reply's balance was taken.
    AnswerEntry("Success", 200, "1", 500);
    AnswerEntry("Success", 200, "1", 475);
    Request("1");
    EXPECT_TRUE(matchmaking->NormalModeMatchmakingModule().IsAllowEnterMatchPending());
    Run(1.0);

    ASSERT_EQ(FunctionNames(), (Strings{ALLOW, ENTER}));
    EXPECT_EQ(Parameters(0), (Json{{"MatchType", "Normal"}, {"CourtId", "1"}}));
    EXPECT_EQ(Parameters(1), (Json{{"MatchType", "Normal"}, {"CourtId", "1"}, {"WithAd", false}}));
    EXPECT_EQ(currency->Coin().Value, 475) << "the fee is the server's to take";
    ASSERT_TRUE(appState->CurrentGameplayModeConfigData());
    const Data::GameplayModeConfigData& record = *appState->CurrentGameplayModeConfigData();
    EXPECT_EQ(record.CourtId, "1");
    EXPECT_EQ(record.XpWinValue, 40);
    EXPECT_EQ(record.XpLoseValue, 10);
    EXPECT_FLOAT_EQ(record.TrajectoryLength, 2.5f);
    EXPECT_FLOAT_EQ(record.BallSpawnDuration, 0.6f);
    EXPECT_EQ(EventNames(), Strings{"Game_Play_Start"});
    // The event already carries the new game id and the balance after the fee, so both have to be
    // set before it is logged.
    EXPECT_EQ(Param("Game_Play_Start", "Game_Id"), Text(appState->GameId().c_str()));
    EXPECT_EQ(Param("Game_Play_Start", "Player_Start_State"), Text("CourtPlay"));
    EXPECT_EQ(Param("Game_Play_Start", "Soft_Currency"), Real(475.0));
    EXPECT_EQ(Param("Game_Play_Start", "Game_Mode"), Text("NormalMode"));
    EXPECT_EQ(AttributionTokens(), Strings{"s4g7pk"}) << "the attribution's match start";
    EXPECT_TRUE(heard.empty());
    // The start also makes this court the normal mode's target.
    EXPECT_EQ(Application::Helpers::CourtHelper::NormalModeTargetCourtId(), "1");
    // Outside the lobby there is no lobby manager to switch.
    EXPECT_EQ(Core::MissingLine::Count(log, "NormalModeMatchmakingModule", "LobbyManager"), 1);

    // A second start, in the lobby, makes a new game id and opens the lobby's matchmaking tab.
    auto* lobby = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                      ->AddBehaviour<Lobby::LobbyManagerContainer>();
    // From here on there is a lobby manager, so the second start can switch its tab.
    lobby->Init();
    lobby->Launch();
    std::vector<Lobby::LobbyMenu> tabs;
    lobby->Lobby()->OnLobbyStateChangedEvent.Add(
        [&](Core::KEventSender, const Lobby::LobbyMenuChangedEventArgs& e) { tabs.push_back(e.Menu); });
    // Copied, because the second start replaces the id.
    const std::string first = appState->GameId();
    AnswerEntry("Success", 200, "1", 475);
    AnswerEntry("Success", 200, "1", 450);
    Request("1");
    Run(1.0);
    EXPECT_NE(appState->GameId(), first);
    EXPECT_EQ(tabs, std::vector<Lobby::LobbyMenu>{Lobby::LobbyMenu::Matchmaking});
    // The count runs over the whole test, so staying at 1 means that the second start added no
    // line.
    EXPECT_EQ(Core::MissingLine::Count(log, "NormalModeMatchmakingModule", "LobbyManager"), 1);
    lobby->DeInit();
}

TEST_F(NormalModeMatchmakingTest, AFailStatusShowsTheErrorPopupWithItsCodeAndFailsTheRequest) {
    struct Case {
        const char* why;
        bool allowFails;
        Strings calls;
    };
    AddMatchmaking();
    for (const Case& c :
         {Case{"allow refused", true, {ALLOW}}, Case{"enter refused", false, {ALLOW, ENTER}}}) {
        SCOPED_TRACE(c.why);
        // Both cases share one manager, so the events, the popup and the sent calls of the first
        // have to go before the second.
        heard.clear();
        errorPopup->shown.reset();
        BackendClient::ClearSentCalls();
        // Decides which call is refused. Without this answer the Fail below goes to allow; with it
        // allow succeeds and the Fail goes to enter.
        if (!c.allowFails) AnswerEntry("Success", 200, "1", 500);
        AnswerEntry("Fail", 402, "1", 10);
        Request("1");
        Run(1.0);
        EXPECT_EQ(FunctionNames(), c.calls);
        EXPECT_EQ(Popup(), "402");
        EXPECT_EQ(heard, Strings{"request failed"});
        // The refusal reports 10 coins, so 500 shows that this number was ignored.
        EXPECT_EQ(currency->Coin().Value, 500) << "a refusal's balance is not taken";
        EXPECT_FALSE(appState->CurrentGameplayModeConfigData());
    }
}

TEST_F(NormalModeMatchmakingTest, AnAllowReplyThatSaysNoFailsWithoutPopupOrEnter) {
    AddMatchmaking();
    // The reply itself succeeds and just its AllowEnterMatch is false. That is a different path
    // from a Fail status, which would show a popup.
    AnswerEntry("Success", 200, "1", 500, false);
    Request("1");
    Run(1.0);
    EXPECT_EQ(FunctionNames(), Strings{ALLOW});
    EXPECT_EQ(heard, Strings{"request failed"});
    EXPECT_EQ(Popup(), "none");
}

TEST_F(NormalModeMatchmakingTest,
       AnUnansweredEnterFailsAfterFiveSecondsOnceAndItsLateAnswerOnlySetsTheBalance) {
    // The enter call goes out inside the allow reply's handlers; from then on answers take 8 s.
    Names::PFCommandRequestBase* allow =
        Names::PlayFabCommandManager::Instance().Get<Names::PFC_Matchmaking_AllowEnterMatch>();
    ASSERT_NE(allow, nullptr);
    // The registry's commands live for the run: the handler goes when the test ends.
    slowEnter = allow->OnRequestSuccessEvent.Add(
        [](Core::KEventSender, const Names::OnCommandRequestSuccessEventArgs&) {
            // Affects the calls sent from now on. Eight seconds lie beyond the five that the
            // module waits.
            BackendClient::SetLatency(8.0f);
        });
    // Remembered so that TearDown can remove the handler even if an assertion ends the test early.
    slowEnterOn = allow;
    // Added after the handler above, so the latency is already raised when the module answers the
    // allow reply by sending enter. The other way round, enter would go out with the usual latency
    // and be answered in time.
    AddMatchmaking();
    AnswerEntry("Success", 200, "1", 500);
    AnswerEntry("Success", 200, "1", 475);
    Request("1");
    Run(0.5);
    ASSERT_EQ(FunctionNames(), (Strings{ALLOW, ENTER}));

    // The test stands at 4.9 seconds after this, so the five seconds for enter cannot be over. The
    // next 0.4 brings it to 5.3.
    Run(4.4);
    EXPECT_TRUE(heard.empty()) << "still within the five seconds";
    Run(0.4);
    EXPECT_EQ(heard, Strings{"request failed"});
    EXPECT_FALSE(matchmaking->NormalModeMatchmakingModule().IsEnterMatchPending());

    // Brings the test to 10.3 seconds. Enter was sent within the first 0.5, so its answer was due
    // by 8.5 at the latest.
    Run(5.0);  // the late answer
    EXPECT_EQ(FunctionNames(), (Strings{ALLOW, ENTER})) << "never sent again";
    EXPECT_EQ(currency->Coin().Value, 475) << "the server took the fee";
    EXPECT_FALSE(appState->CurrentGameplayModeConfigData()) << "no match starts behind the lobby's back";
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(heard, Strings{"request failed"});
}

TEST_F(NormalModeMatchmakingTest, APlayAgainStartRaisesOnlyItsEventWithoutAnalytics) {
    AddMatchmaking();
    // A rematch is given the same pair of answers as a first start; what differs is the event it
    // raises and the missing analytics.
    AnswerEntry("Success", 200, "1", 500);
    AnswerEntry("Success", 200, "1", 475);
    Request("1", false, true);
    Run(1.0);
    EXPECT_EQ(heard, Strings{"play again"});
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(appState->CurrentGameplayModeConfigData());
    EXPECT_EQ(Core::MissingLine::Count(log, "NormalModeMatchmakingModule", "LobbyManager"), 0)
        << "the rematch's lobby opens on the matchmaking tab by itself";
}

// --- a finished match ---

// A match on court "1" with 3 one-point shots (1 in), 2 two-point shots (none in), no three,
// 2 clean baskets, a combo score of 4 repeated once.
Data::GameStatsData Match(Common::UserType winner, int score, int difference) {
    // The winner, the score and the difference are taken as given, and nothing is worked out from
    // them. A tie is therefore written as an Enemy win with a difference of 0.
    Data::GameStatsData record;
    record.CourtId = "1";
    record.Winner = winner;
    record.TotalScore = score;
    record.ScoreDifference = difference;
    record.ShotCount1PointTotal = 3;
    record.ShotCount1PointSuccessful = 1;
    record.ShotCount2PointTotal = 2;
    record.ShotCount2PointSuccessful = 0;
    record.TotalCleanShot = 2;
    record.ComboShotScore = 4;
    record.ComboRepeatCount = 1;
    return record;
}

// Starts each test in a match on court "1". The fixture enters by advert because that needs just
// one answer and leaves the balance at 500. The scene then changes to Game, since the handling of
// an end reply depends on it, and the start's events and calls are cleared.
class NormalModeMatchEndTest : public NormalModeMatchmakingTest {
protected:
    void SetUp() override {
        NormalModeMatchmakingTest::SetUp();
        AddMatchmaking();
        AnswerEntry("Success", 200, "1", 500);
        Request("1", true);
        Run(1.0);
        ASSERT_TRUE(appState->CurrentGameplayModeConfigData());
        scenes->SetCurrentAppScene(App::AppSceneName::Game);
        Platform::Analytics::ClearLoggedEvents();
        BackendClient::ClearSentCalls();
    }
    void AnswerEndMatch(const std::string& status, int code, bool slot) {
        // The box is always "CommonBox" with instance "inst-7", whatever box the client rolled, so
        // the tests can expect fixed names. slot says whether the box found a place.
        AnswerNext(status, code,
                   {{"VirtualCurrency", {{"GO", 525}, {"GM", 33}, {"XX", 1}}},
                    {"Inventory", Json::array()},
                    {"ItemId", "CommonBox"},
                    {"AddedInstanceId", "inst-7"},
                    {"GiveBoxRewardSuccess", slot},
                    {"DidSeasonPassReset", false}});
    }
    void Distribute(const Data::GameStatsData& record) {
        matchmaking->DistributeGameData(MatchType::NormalMode, record);
    }
    // What the app state tells the result screens. Three states matter in the tests: all empty
    // while no outcome is known, responded alone after a failure without a reply, and all four set
    // after a win whose box was placed.
    struct BoxFields {
        bool responded;
        std::string box;
        std::string instance;
        bool placed;
        // Compares all four fields, so one expectation also catches a field that should have
        // stayed empty.
        bool operator==(const BoxFields&) const = default;
    };
    BoxFields Fields() const {
        return {appState->IsGiveBoxRewardResponseSucceeded, appState->CurrentCourtGameEndDroppedBoxId,
                appState->CurrentCourtGameEndDroppedBoxInstanceId, appState->IsGiveBoxRewardSucceeded};
    }
};

TEST_F(NormalModeMatchEndTest, ALossSendsBothEventsFirstWithTheWinXpAndAddsOnlyTheLoseXpWithoutACall) {
    Distribute(Match(Common::UserType::Enemy, 7, 3));

    // The shot event comes first, then the end event, and the statistics follow once the match has
    // been recorded.
    ASSERT_EQ(EventNames(), (Strings{"Game_Play_End_Pt_Shot", "Game_Play_End", "Player_Stats"}));
    EXPECT_EQ(AttributionTokens(), (Strings{"s4g7pk", "u2n5xa"}))
        << "the fixture's match start, then its end";
    EXPECT_EQ(Param("Game_Play_End_Pt_Shot", "CountOf1Pt"), Int(3));
    // The expectation repeats the calculation in float and widens the result afterwards. Computed
    // in double, a third of 100 would differ in its last digits and the comparison would fail.
    EXPECT_EQ(Param("Game_Play_End_Pt_Shot", "RatioOf1Pt"), Real(static_cast<double>(1.0f * 100.0f / 3.0f)));
    EXPECT_EQ(Param("Game_Play_End_Pt_Shot", "RatioOf2Pt"), Real(0.0)) << "shots taken, none in";
    EXPECT_EQ(Param("Game_Play_End_Pt_Shot", "RatioOf3Pt"), Real(0.0)) << "no shot at all";
    EXPECT_EQ(Param("Game_Play_End", "Game_End_Status"), Text("Lose"));
    EXPECT_EQ(Param("Game_Play_End", "Xp"), Real(40.0)) << "the court's win experience, also on a loss";
    EXPECT_EQ(Param("Game_Play_End", "Total_Xp"), Real(0.0)) << "read before the match's experience";
    EXPECT_EQ(Param("Game_Play_End", "Clean_Shot_Score"), Int(2));
    EXPECT_EQ(Param("Game_Play_End", "Clean_Shot_Count"), Int(2));
    EXPECT_EQ(Param("Game_Play_End", "Combo_Shot_Score"), Int(4));
    EXPECT_EQ(Param("Game_Play_End", "Combo_Shot_Count"), Int(1));
    EXPECT_EQ(Param("Game_Play_End", "Score_Diff"), Int(3));
    EXPECT_EQ(Param("Game_Play_End", "Opponent_Player_Id"), Text("AI"));
    EXPECT_EQ(Param("Game_Play_End", "Soft_Currency"), Real(500.0));
    EXPECT_EQ(Param("Game_Play_End", "Game_Id"), Text(appState->GameId().c_str()));
    // The loser's 10 is what is added, although the end event above reports the 40 for a win.
    EXPECT_EQ(level->Xp(), 10);
    EXPECT_EQ(stats->Stats().CareerData.TotalMatchCount, 1);
    EXPECT_EQ(stats->Stats().CareerData.LostCount, 1);
    // Lets time pass, so that an end call sent by mistake would be seen.
    Run(1.0);
    EXPECT_TRUE(FunctionCalls().empty()) << "a loss calls nothing";
    EXPECT_EQ(Fields(), (BoxFields{false, "", "", false}));
}

TEST_F(NormalModeMatchEndTest, ATieCountsAsALossForTheExperienceAndCallsNothing) {
    Distribute(Match(Common::UserType::Enemy, 5, 0));
    Run(1.0);
    EXPECT_EQ(level->Xp(), 10);
    EXPECT_TRUE(FunctionCalls().empty());
}

TEST_F(NormalModeMatchEndTest, AWinRollsTheBoxCallsEndMatchAddsTheWinXpAtOnceAndAppliesTheReply) {
    SetBoxTutorialComplete(true);
    AnswerEndMatch("Success", 200, true);
    Distribute(Match(Common::UserType::Player, 9, 4));
    EXPECT_EQ(level->Xp(), 40) << "without waiting for the reply";
    ASSERT_EQ(FunctionNames(), Strings{END});
    const Json parameters = Parameters(0);
    EXPECT_EQ(parameters.at("MatchType"), "Normal");
    EXPECT_EQ(parameters.at("CourtId"), "1");
    EXPECT_EQ(parameters.at("IsTutorialMatch"), false);
    // The box is rolled by chance, so any of the four names will do. The checks after Run go by
    // the box in the reply and not by this one.
    const std::string box = parameters.at("BoxId").get<std::string>();
    EXPECT_TRUE(box == "CommonBox" || box == "RareBox" || box == "EpicBox" || box == "LegendaryBox") << box;
    Run(1.0);

    // Both known currencies are taken from the reply, and the extra "XX" in it does no harm.
    EXPECT_EQ(currency->Coin().Value, 525);
    EXPECT_EQ(currency->Gem().Value, 33);
    EXPECT_EQ(Fields(), (BoxFields{true, "CommonBox", "inst-7", true}));
    EXPECT_EQ(Param("Box_Gained", "Box_Name"), Text("CommonBox"));
    EXPECT_EQ(Param("Box_Gained", "Slot_Full"), Text("False")) << "the box took a free slot";
    EXPECT_EQ(Param("Box_Gained", "Court_Id"), Text("1"));
    EXPECT_TRUE(log.Contains(
        "MatchmakingManager.OnRequestSuccess_MatchmakingAction_EndMatch - CurrentAppScene: 04-Game"));
    EXPECT_EQ(heard, Strings{"end succeeded"});
    // The end events were logged when the match was distributed, and the box event has to wait for
    // the reply, so it comes last.
    const Strings events = EventNames();
    EXPECT_EQ(events.back(), "Box_Gained");
}

TEST_F(NormalModeMatchEndTest, ABoxThatFoundNoFreeSlotIsReportedSlotFull) {
    SetBoxTutorialComplete(true);
    // The reply's flag is reported the other way round: GiveBoxRewardSuccess false becomes
    // Slot_Full "True".
    AnswerEndMatch("Success", 200, false);
    Distribute(Match(Common::UserType::Player, 9, 4));
    Run(1.0);
    EXPECT_EQ(Param("Box_Gained", "Box_Name"), Text("CommonBox"));
    EXPECT_EQ(Param("Box_Gained", "Slot_Full"), Text("True"));
}

TEST_F(NormalModeMatchEndTest, AWinsReplyRebuildsTheBoxSlotsWithTheDroppedBoxLastAndPricesItsUnlock) {
    // The fixture has no box manager, so this test adds one to see the slots filled from the
    // reply's inventory.
    auto* boxes = Add<Slot::Box>();
    const auto box = [](const char* instance) {
        // ItemInformation is itself JSON, written as text within a string, and so needs the raw
        // literal.
        return Json{{"ItemId", "CommonBox"},
                    {"ItemInstanceId", instance},
                    {"CustomData",
                     {{"ItemInformation", R"({"ItemType":"Box"})"}, {"BoxType", "Timed"}, {"CourtId", "1"}}}};
    };
    // The inventory names "inst-7" before "inst-2", yet the slots are expected the other way
    // round. That order can come only from moving the instance named in AddedInstanceId to the
    // end.
    AnswerNext("Success", 200,
               {{"VirtualCurrency", {{"GO", 525}}},
                {"Inventory", Json::array({box("inst-7"), box("inst-2")})},
                {"ItemId", "CommonBox"},
                {"AddedInstanceId", "inst-7"},
                {"GiveBoxRewardSuccess", true},
                {"DidSeasonPassReset", false}});
    Distribute(Match(Common::UserType::Player, 9, 4));
    Run(1.0);

    Strings order;
    for (const auto& timed : boxes->TimedBoxDataList()) order.push_back(timed->ItemInstanceId);
    EXPECT_EQ(order, (Strings{"inst-2", "inst-7"})) << "the box just won takes the last slot";
    const Data::TimedBoxConfigData* config = boxes->GetTimedBoxConfigData("CommonBox");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(Param("Box_Gained", "Open_Time"), Int(config->UnlockDuration));
    EXPECT_EQ(Param("Box_Gained", "Price_Gem"),
              Int(Application::Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(
                  config->UnlockDuration)));
    // With a duration of 0 the checks on time and price would say little, so this makes sure that
    // the configuration holds a real one.
    EXPECT_GT(config->UnlockDuration, 0);
}

TEST_F(NormalModeMatchEndTest, AReplyAfterTheMatchSceneWasLeftSetsBalancesButLeavesTheBoxFieldsAndAnalytics) {
    AnswerEndMatch("Success", 200, false);
    Distribute(Match(Common::UserType::Player, 9, 4));
    EXPECT_EQ(Parameters(0).at("IsTutorialMatch"), true) << "the box part of the tutorial is not complete";
    // The end call is already out and its reply has not arrived, so the reply will be handled in
    // the lobby.
    scenes->SetCurrentAppScene(App::AppSceneName::Lobby);
    Run(1.0);
    EXPECT_EQ(currency->Coin().Value, 525);
    EXPECT_EQ(Fields(), (BoxFields{false, "", "", false}));
    EXPECT_EQ(Param("Box_Gained", "Box_Name"), std::nullopt);
    EXPECT_EQ(heard, Strings{"end succeeded"});
}

TEST_F(NormalModeMatchEndTest, AFailStatusShowsThePopupAndKeepsTheStartsFieldsACommandFailureSaysNoBox) {
    AnswerEndMatch("Fail", 409, true);
    Distribute(Match(Common::UserType::Player, 9, 4));
    Run(1.0);
    EXPECT_EQ(Popup(), "409");
    // Nothing is marked as answered after a Fail status, whereas the offline failure further down
    // does mark it. In both cases there is no box.
    EXPECT_EQ(Fields(), (BoxFields{false, "", "", false})) << "no reply came, as far as the screens know";
    EXPECT_EQ(currency->Coin().Value, 500);
    EXPECT_EQ(heard, Strings{"end failed"});

    heard.clear();
    // Being offline fails the call at once, so the checks below need no Run.
    BackendClient::SetOffline(true);
    Distribute(Match(Common::UserType::Player, 9, 4));
    EXPECT_EQ(Fields(), (BoxFields{true, "", "", false}));
    EXPECT_EQ(heard, Strings{"end failed"});
    // Two wins at 40 each: the experience is added when the match is distributed and is kept
    // although both end calls failed.
    EXPECT_EQ(level->Xp(), 80) << "both wins' experience is added";
}

TEST_F(NormalModeMatchEndTest, AnUnansweredEndMatchFailsAfterFiveSecondsAndItsLateReplyOnlySetsBalances) {
    // The test sends the end call itself, so raising the latency beforehand is enough and no
    // handler is needed.
    BackendClient::SetLatency(8.0f);
    AnswerEndMatch("Success", 200, true);
    Distribute(Match(Common::UserType::Player, 9, 4));
    // The steps add up to 4.8 seconds, just inside the limit of five, then 5.2, just past it, and
    // at last 9.2, beyond the answer due at 8.
    Run(4.8);
    EXPECT_TRUE(heard.empty());
    Run(0.4);
    EXPECT_EQ(heard, Strings{"end failed"});
    EXPECT_EQ(Fields(), (BoxFields{true, "", "", false}));
    Run(4.0);
    EXPECT_EQ(currency->Coin().Value, 525);
    EXPECT_EQ(Fields(), (BoxFields{true, "", "", false})) << "the screens were already told";
    EXPECT_EQ(heard, Strings{"end failed"});
    // The timeout did not lead to a second call.
    EXPECT_EQ(FunctionNames(), Strings{END});
}

TEST_F(NormalModeMatchEndTest, AQuitMatchIsALostMatchWithTheLoseXpOnlyAndNothingElse) {
    // Quitting records a loss and adds the 10 for it, as a lost match does, but logs no events,
    // not even the statistics'.
    matchmaking->QuitGameProcess(MatchType::NormalMode, "1");
    Run(1.0);
    const Data::StatsData& record = stats->Stats();
    EXPECT_EQ(record.CareerData.TotalMatchCount, 1);
    EXPECT_EQ(record.CareerData.LostCount, 1);
    EXPECT_EQ(record.RecentData.LoseStreak, 1);
    EXPECT_EQ(record.RecentData.WinStreak, 0);
    EXPECT_EQ(level->Xp(), 10);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(FunctionCalls().empty());
    // Reads the record back from storage, so a change made in memory alone would not pass.
    EXPECT_EQ(
        Json::parse(folders.ReadStored("Data/Common/Stats"))["StatsData"]["CareerData"]["TotalMatchCount"], 1)
        << "saved";
}

TEST_F(NormalModeMatchEndTest, TheAppStateManagersQuitReachesTheManager) {
    // The match's quit popup: the match counts as lost at once.
    const std::string court = appState->CurrentGameplayModeConfigData()->CourtId;
    // The call names neither the match type nor the court, so both have to come from the current
    // match. The court was copied above, so that the check below does not rely on the record
    // outliving the quit.
    appState->QuitGame();
    EXPECT_EQ(stats->Stats().CareerData.TotalMatchCount, 1);
    EXPECT_EQ(level->Xp(), MatchResultCalculator::CalculateMatchXpLoseValue(MatchType::NormalMode, court));
    // Keeps the equality above from being met by 0 on both sides.
    EXPECT_GT(level->Xp(), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingManager"), 0);
}

// --- against the local backend's own cloud functions ---

TEST_F(NormalModeMatchEndTest, TheLocalBackendTakesTheFeeOnEntryAndPaysAWonMatchWithABoxOnce) {
    SetBoxTutorialComplete(true);
    // The fixture's own entry was answered from the queue, not by the local backend. Nothing is
    // queued now, so this request makes an entry that the backend itself handles.
    Request("1");
    Run(1.0);
    ASSERT_EQ(FunctionNames(), (Strings{ALLOW, ENTER}));
    EXPECT_EQ(currency->Coin().Value, 500 - 25);
    // The message is evaluated only if the assertion fails, which is when heard has a first
    // element to show.
    ASSERT_TRUE(heard.empty()) << heard.front();

    // Without the jump the win would be reported moments after the entry.
    Platform::Clock::Jump(600.0);  // longer than any match
    Distribute(Match(Common::UserType::Player, 9, 4));
    Run(1.0);
    EXPECT_EQ(heard, Strings{"end succeeded"});
    // 500 less the fee of 25 plus the 50 for the win makes 525.
    EXPECT_EQ(currency->Coin().Value, 500 - 25 + 50);
    const BoxFields fields = Fields();
    EXPECT_TRUE(fields.responded);
    EXPECT_FALSE(fields.box.empty());
    EXPECT_FALSE(fields.instance.empty());
    EXPECT_TRUE(fields.placed);
    EXPECT_EQ(Param("Box_Gained", "Box_Name"), Text(fields.box.c_str()));

    // A second end for the one entry is refused and changes nothing.
    heard.clear();
    // The first report used up the entry. This one gets a Fail status with code 409, which shows
    // the popup and leaves the balance at 525.
    Distribute(Match(Common::UserType::Player, 9, 4));
    Run(1.0);
    EXPECT_EQ(heard, Strings{"end failed"});
    EXPECT_EQ(Popup(), "409");
    EXPECT_EQ(currency->Coin().Value, 500 - 25 + 50);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
