/*
 * Drives the analytics module through launches and event calls, then reads back what reached the
 * platform's event list, log, settings store and event file. Init starts a dependency check whose
 * answer arrives on an engine tick; with a good answer the module sends three launch events and
 * accepts later ones, and otherwise it drops them. Every sent event carries a player id and a
 * session id, which the fixture helpers separate from the event's own parameters. The event list,
 * settings store, backend id and random seed are shared by the whole process, so tests that run
 * several launches reset what they depend on between them.
 */
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "AnalyticsTestFixture.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Platform::AnalyticsDependencyStatus;
using Testing::Params;

// Lower-case hexadecimal in groups of 8-4-4-4-12. The tests use it with regex_match, so the whole
// string has to fit, with nothing before or after.
const std::regex GUID("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

// Adds two shortcuts to the shared fixture, which supplies the engine to tick, the list of sent
// events and a temporary data folder.
class FirebaseAnalyticModuleTest : public Testing::AnalyticsFixture {
protected:
    // A module made and initialised as the service does, with the dependency check answered.
    std::unique_ptr<FirebaseAnalyticModule> Ready() {
        auto module = std::make_unique<FirebaseAnalyticModule>();
        module->Init();
        // One tick delivers the answer to the check and sends the launch events. The instance id
        // needs a further tick, so UserPseudoId is still empty on the module returned here.
        engine.Tick(0.02f);
        // Drops the three launch events from the list, so that the first event a test sends is at
        // index 0. The event file keeps them.
        Platform::Analytics::ClearLoggedEvents();
        return module;
    }

    // Gives an event's parameters without the player and session ids. A missing event is recorded
    // as a failure before the empty list is returned, so a test that expects no own parameters
    // cannot pass just because nothing was sent.
    Params Own(const FirebaseAnalyticModule& module, std::size_t index = 0) {
        EXPECT_GT(Events().size(), index);
        if (Events().size() <= index) return {};
        return OwnParameters(Events()[index], module.PlayerId(), module.SessionId());
    }
};

// Follows one launch frame by frame: before the check answers, after the first tick, and after the
// second, when the instance id arrives.
TEST_F(FirebaseAnalyticModuleTest, EventsBeforeTheCheckAnswersAreDroppedThenTheLaunchEventsGoOut) {
    Platform::LogCapture log;
    FirebaseAnalyticModule module;
    module.Init();
    EXPECT_TRUE(log.Contains("OnInit: FirebaseAnalyticModule: Started"));
    // Until the check answers, the status reads as unavailable, and that is what makes the next
    // call drop its event.
    EXPECT_EQ(module.DependencyStatus(), AnalyticsDependencyStatus::UnavailableOther);

    FirebaseAnalyticEventData_LoadingStart loadingStart;
    loadingStart.EventName = FirebaseAnalyticEventName::LoadingStart;
    // Dropped here means lost, not queued: after the tick below the list holds exactly the three
    // launch events, without this one.
    module.LoadingStart(loadingStart);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(log.Count("Firebase dependencies not available now"), 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Firebase dependencies not available now"));

    engine.Tick(0.02f);
    EXPECT_EQ(module.DependencyStatus(), AnalyticsDependencyStatus::Available);
    // An assertion that stops the test, because the loop below indexes three entries.
    ASSERT_EQ(Events().size(), 3u);
    const char* launchEvents[] = {"Login", "Online_Login", "Splash_Screen_Shown"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Events()[i].name, launchEvents[i]);
        EXPECT_TRUE(Own(module, i).empty()) << "only the two common parameters";
    }
    EXPECT_TRUE(log.Contains("OnInit: FirebaseAnalyticModule: Login"));
    EXPECT_TRUE(Platform::Analytics::IsAnalyticsCollectionEnabled());
    EXPECT_EQ(Platform::Analytics::UserProperties().at(Platform::Analytics::USER_PROPERTY_SIGN_UP_METHOD),
              "Google");

    // The instance id answers one frame later still.
    EXPECT_EQ(module.UserPseudoId(), "");
    // The second tick brings the instance id, which the module keeps and also sets as the
    // platform's user id.
    engine.Tick(0.02f);
    EXPECT_FALSE(module.UserPseudoId().empty());
    EXPECT_EQ(Platform::Analytics::UserId(), module.UserPseudoId());
    EXPECT_TRUE(log.Contains("FIREBASE USER PSUEDO ID - " + module.UserPseudoId()));

    EXPECT_TRUE(std::regex_match(module.SessionId(), GUID)) << module.SessionId();
    // The same record that was dropped earlier now goes out as the fourth event. Its name is
    // expected with the "KAnalyticEventName." prefix, unlike the launch events' plain names.
    module.LoadingStart(loadingStart);
    ASSERT_EQ(Events().size(), 4u);
    EXPECT_EQ(Events()[3].name, "KAnalyticEventName.LoadingStart");
    EXPECT_TRUE(Own(module, 3).empty());
    // Compares the full lists, ids included. Neither event has parameters of its own, so equality
    // means that both ids are unchanged since the first launch event.
    EXPECT_EQ(Events()[3].parameters, Events()[0].parameters)
        << "same player and session for the whole launch";
}

// The second launch event is named after the network state. Both kinds of connection count as
// online.
TEST_F(FirebaseAnalyticModuleTest, TheLoginEventFollowsReachability) {
    struct Case {
        Platform::NetworkReachability reachability;
        const char* event;
    } cases[] = {{Platform::NetworkReachability::NotReachable, "Offline_Login"},
                 {Platform::NetworkReachability::ReachableViaCarrierDataNetwork, "Online_Login"},
                 {Platform::NetworkReachability::ReachableViaLocalAreaNetwork, "Online_Login"}};
    for (const Case& c : cases) {
        // The list is shared by the modules of all rows; without clearing it, the second row would
        // find six events instead of three.
        Platform::Analytics::ClearLoggedEvents();
        // Set before the module exists, so the whole launch sees this state.
        Platform::Device::SetInternetReachability(c.reachability);
        FirebaseAnalyticModule module;
        module.Init();
        engine.Tick(0.02f);
        ASSERT_EQ(Events().size(), 3u);
        EXPECT_EQ(Events()[1].name, c.event);
    }
}

TEST_F(FirebaseAnalyticModuleTest, AFailedCheckIsLoggedOnceWithItsNameAndDropsEveryEventForTheRun) {
    for (auto status :
         {AnalyticsDependencyStatus::UnavilableMissing, AnalyticsDependencyStatus::UnavailableUpdating}) {
        // Clears the check count and events of the previous status, so that each pass can expect
        // exactly one check. The log capture is also made anew per pass, so its counts start from
        // zero.
        Platform::Analytics::Reset();
        Platform::Analytics::SetDependencyCheckResult(status);
        Platform::LogCapture log;
        FirebaseAnalyticModule module;
        module.Init();
        // The first tick would be enough for the answer; the other four give a repeated check or a
        // repeated log line the time to show up.
        engine.Run(5, 0.02f);
        const std::string line =
            "OnInit: FirebaseAnalyticModule: Error: Could not resolve all Firebase dependencies: " +
            std::string(Platform::EnumName(status));
        EXPECT_EQ(log.Count(line), 1) << line;
        EXPECT_EQ(Platform::Analytics::DependencyCheckCount(), 1) << "not retried";
        EXPECT_EQ(module.UserPseudoId(), "");

        // The nested braces fill in nothing but the event name.
        module.SessionStart({{FirebaseAnalyticEventName::SessionStart}});
        EXPECT_TRUE(Events().empty());
        // The single warning belongs to the SessionStart call above. The launch events are not
        // attempted after a failed check, or they would have added warnings of their own.
        EXPECT_EQ(log.Count("Firebase dependencies not available now"), 1);
    }
}

// Init leaves an answer pending, and the module is destroyed before any tick can deliver it. The
// callback must notice this instead of touching the destroyed module.
TEST_F(FirebaseAnalyticModuleTest, AnswersAfterTheModuleIsGoneAreSkipped) {
    auto module = std::make_unique<FirebaseAnalyticModule>();
    module->Init();
    module.reset();
    // Three ticks cover the frame of the check's answer and the later one in which an instance id
    // would come.
    engine.Run(3, 0.02f);
    EXPECT_TRUE(Events().empty());
}

// The rows go from no known id, to a stored one, to a backend id that wins over the stored one.
TEST_F(FirebaseAnalyticModuleTest, ThePlayerIdIsTheBackendIdElseTheStoredOneElseANewStoredGuid) {
    struct Case {
        const char* playFabId;
        const char* storedPlayerId;
        const char* expected;  // nullptr: a new GUID
    } cases[] = {{"", "", nullptr}, {"", "stored-id", "stored-id"}, {"PF123", "stored-id", "PF123"}};
    for (const Case& c : cases) {
        // Removes the id stored by the previous row; otherwise the GUID made in the first row
        // could be found again.
        Platform::SettingsStore::Shared().DeleteAll();
        Backend::PlayFabLoginDataStore::SetPlayFabId(c.playFabId);
        // Tests the first character, so an empty string leaves the key absent instead of storing
        // an empty id.
        if (*c.storedPlayerId) Platform::SettingsStore::Shared().SetString("PlayerId", c.storedPlayerId);
        FirebaseAnalyticModule module;
        // Called directly, without Init, so no dependency check or launch event is involved.
        module.InitPlayerId();
        if (c.expected != nullptr) {
            EXPECT_EQ(module.PlayerId(), c.expected);
            // In the third row the player id is "PF123" while the store still holds "stored-id":
            // using the backend id does not overwrite the stored one.
            EXPECT_EQ(Platform::SettingsStore::Shared().GetString("PlayerId"), c.storedPlayerId)
                << "a found id is not stored again";
        } else {
            EXPECT_TRUE(std::regex_match(module.PlayerId(), GUID)) << module.PlayerId();
            // A new GUID has to be stored at once, since the next launch can find it nowhere else.
            EXPECT_EQ(Platform::SettingsStore::Shared().GetString("PlayerId"), module.PlayerId());
        }
    }
}

// Three modules stand for three launches in the same data folder.
TEST_F(FirebaseAnalyticModuleTest, AFirstLaunchKeepsItsNewIdAllRunAndTheNextLaunchesHaveNewSessions) {
    auto first = Ready();
    const std::string madeId = first->PlayerId();
    // A login that completes later in the launch does not replace the id.
    Backend::PlayFabLoginDataStore::SetPlayFabId("PF-LATER");
    first->SessionStart({{FirebaseAnalyticEventName::SessionStart}});
    // Own is given the module's current id, and the check after it ties that id to the one made at
    // launch, before the backend id was known.
    EXPECT_TRUE(Own(*first).empty());
    EXPECT_EQ(first->PlayerId(), madeId);

    // The next launch reads the settings file again.
    Backend::PlayFabLoginDataStore::SetPlayFabId("");
    // Discards the settings held in memory, so the second launch can find the id only if the first
    // one had saved it.
    Platform::SettingsStore::ResetShared();
    auto second = Ready();
    EXPECT_EQ(second->PlayerId(), madeId);
    EXPECT_NE(second->SessionId(), first->SessionId());

    Backend::PlayFabLoginDataStore::SetPlayFabId("PF-LATER");
    auto third = Ready();
    // At a launch where the backend id is already known, that id is used even though the made one
    // is still stored.
    EXPECT_EQ(third->PlayerId(), "PF-LATER");
    EXPECT_NE(third->SessionId(), second->SessionId());
}

// The headless runner sets the data folder and the same --seed at every start; the ids of
// each launch are those a fresh process would draw.
TEST_F(FirebaseAnalyticModuleTest, UnderOneSeedEachLaunchOfAFolderHasItsOwnSessionAndAReinstallReplays) {
    struct Ids {
        std::string player, session;
    };
    // The order matters: the folder is set before the store is reset, so that settings are read
    // from that folder, and the seed is set before Init draws any id. No tick follows, because
    // both ids exist as soon as Init returns.
    auto launch = [this](const std::string& folder) {
        Platform::DataFolder::Set(folder);
        Platform::SettingsStore::ResetShared();
        Platform::Random::SetSeed(20240501);
        FirebaseAnalyticModule module;
        module.Init();
        return Ids{module.PlayerId(), module.SessionId()};
    };
    const Ids first = launch(_folder.Path());
    const Ids second = launch(_folder.Path());
    const Ids third = launch(_folder.Path());
    // From the second launch on, the player id comes from the settings, so no new one has to be
    // drawn for it.
    EXPECT_EQ(second.player, first.player) << "the stored id";
    EXPECT_NE(second.session, first.session);
    EXPECT_NE(third.session, second.session);
    EXPECT_NE(third.session, first.session);
    // Guards against a session id drawn straight from the seeded stream. The first launch uses the
    // stream's first id for the player; a second launch, needing no player id, would then get that
    // same value as its session id.
    EXPECT_NE(second.session, first.player) << "the first id the seed's shared stream gives";
    EXPECT_NE(third.session, first.player);
    EXPECT_TRUE(std::regex_match(second.session, GUID)) << second.session;

    // A fresh data folder with the same seed is the same install again, launch by launch.
    Platform::Testing::TempFolder reinstall;
    // An empty folder with the same seed has to repeat the first launch's two ids, and the launch
    // after it has to repeat the second session. Session ids therefore depend on the seed and on
    // what earlier launches left in the folder, not on the clock or the process.
    const Ids again = launch(reinstall.Path());
    EXPECT_EQ(again.player, first.player);
    EXPECT_EQ(again.session, first.session);
    EXPECT_EQ(launch(reinstall.Path()).session, second.session);
    // Points back to the fixture's own folder before the local one goes out of scope.
    Platform::DataFolder::Set(_folder.Path());
}

// Builds a card block from pairs. Cards that are not listed keep their default count, and if a
// card is listed twice the last count stands, because each pair assigns.
FirebaseAnalyticEventData_CardCountInfo Cards(std::initializer_list<std::pair<Common::CardId, int>> counts) {
    FirebaseAnalyticEventData_CardCountInfo info;
    for (const auto& [card, count] : counts) info.CountOf(card) = count;
    return info;
}

// Sends one event per row and compares name, parameter order and value kind. An expected 40 is an
// integer parameter and 150.0 a double, so the literals below have to keep their form.
TEST_F(FirebaseAnalyticModuleTest, EachOperationSendsItsParametersInOrderWithTheirKinds) {
    using Common::CardId;
    // The label is printed when a row fails, send fills a record and calls one module method, and
    // expected leaves out the two common ids.
    struct Case {
        const char* what;
        std::function<void(FirebaseAnalyticModule&)> send;
        const char* event;
        Params expected;
    };
    const std::vector<Case> cases = {
        {"session",
         [](auto& m) { m.SessionPause({{FirebaseAnalyticEventName::SessionPause}}); },
         "Session_Pause",
         {}},
        {"login balance",
         [](auto& m) {
             FirebaseAnalyticEventData_LoginBalance data;
             data.EventName = FirebaseAnalyticEventName::LoginBalance;
             data.TotalGem = 40;
             data.TotalGold = 1200;
             data.Level = 7;
             m.LoginBalance(data);
         },
         "Login_Balance",
         {{"Total_Gem", 40}, {"Total_Gold", 1200}, {"Level", 7}}},
        {"card balance: owned cards only, empty prefix",
         [](auto& m) {
             FirebaseAnalyticEventData_CardBalance data;
             data.EventName = FirebaseAnalyticEventName::CardBalance;
             data.Level = 3;
             // Listed with Magnet first, but SlowMo is expected first: the output follows the
             // cards' own order. Counts of 0 and -1 are left out, so CleanShot and Gravity do not
             // appear.
             data.CardCountInfo = Cards(
                 {{CardId::Magnet, 1}, {CardId::SlowMo, 2}, {CardId::CleanShot, 0}, {CardId::Gravity, -1}});
             m.CardBalance(data);
         },
         "Card_Balance",
         {{"Level", 3}, {"Card_SlowMo", 2}, {"Card_Magnet", 1}}},
        {"card balance: no card owned",
         [](auto& m) {
             FirebaseAnalyticEventData_CardBalance data;
             data.EventName = FirebaseAnalyticEventName::CardBalance;
             data.Level = 1;
             // A block that is present but has no owned card gives the same parameters as the next
             // row, where no block is set at all: just the level.
             data.CardCountInfo = FirebaseAnalyticEventData_CardCountInfo{};
             m.CardBalance(data);
         },
         "Card_Balance",
         {{"Level", 1}}},
        {"card balance: no card block",
         [](auto& m) {
             FirebaseAnalyticEventData_CardBalance data;
             data.EventName = FirebaseAnalyticEventName::CardBalance;
             data.Level = 2;
             m.CardBalance(data);
         },
         "Card_Balance",
         {{"Level", 2}}},
        {"loading complete: one double per step, in the record's order",
         [](auto& m) {
             FirebaseAnalyticEventData_LoadingComplete data;
             data.EventName = FirebaseAnalyticEventName::LoadingComplete;
             // The step names become parameter names, in the order written here, which is not
             // alphabetical. Elapsed_Time is not set in this record and still goes out first, as
             // 0.0.
             data.InitializersElapsedTime = {{"AnalyticServiceInitializer", 0.01},
                                             {"PlayFabLoginInitializer", 1.25},
                                             {"AppManagerInitializer", 0.5}};
             m.LoadingComplete(data);
         },
         "Loading_Complete",
         {{"Elapsed_Time", 0.0},
          {"AnalyticServiceInitializer", 0.01},
          {"PlayFabLoginInitializer", 1.25},
          {"AppManagerInitializer", 0.5}}},
        {"loading complete: no map",
         [](auto& m) {
             FirebaseAnalyticEventData_LoadingComplete data;
             data.EventName = FirebaseAnalyticEventName::LoadingComplete;
             m.LoadingComplete(data);
         },
         "Loading_Complete",
         {{"Elapsed_Time", 0.0}}},
        {"backend retry: named by the service",
         [](auto& m) {
             FirebaseAnalyticEventData_PlayFabServiceRetry data;
             data.EventName = FirebaseAnalyticEventName::PlayFabServiceRetry;
             // The service name is not sent as a value: it becomes the name of the parameter that
             // holds the elapsed time.
             data.Service_Name = "PlayFabServiceCatalog";
             data.Elapsed_Time = 2.5;
             m.PlayFabServiceRetry(data);
         },
         "PlayFabService_Retry",
         {{"PlayFabServiceCatalog", 2.5}}},
        {"asset download start",
         [](auto& m) {
             FirebaseAnalyticEventData_AssetDownloadStarted data;
             data.EventName = FirebaseAnalyticEventName::AssetDownloadStarted;
             // Too large for 32 bits, so the expected value is spelled as a 64-bit integer; a
             // narrower type on the way would change it.
             data.StartTime = 1'714'557'600'123;
             m.AssetDownloadStarted(data);
         },
         "AssetDownload_Start",
         {{"Start_Time", std::int64_t{1'714'557'600'123}}}},
        {"asset download finish",
         [](auto& m) {
             FirebaseAnalyticEventData_AssetDownloadFinished data;
             data.EventName = FirebaseAnalyticEventName::AssetDownloadFinished;
             data.EndTime = 1'714'557'609'000;
             m.AssetDownloadFinished(data);
         },
         "AssetDownload_Finish",
         {{"End_Time", std::int64_t{1'714'557'609'000}}}},
        {"gameplay start",
         [](auto& m) {
             FirebaseAnalyticEventData_GameplayStart data;
             // No EventName is set here, unlike in most rows, yet the event has to go out as
             // "Game_Play_Start". The parameters also follow their own order, not that of these
             // assignments: Court_Id comes after Registration_Day.
             data.GameId = "g1";
             data.GameMode = "Training";
             data.Court_Id = "1";
             data.PlayStartState = PlayStartStateId::Rematch;
             // Experience, registration day and soft currency are expected as doubles (150.0, 6.0,
             // 300.0), while the level and the match counts stay integers.
             data.TotalXp = 150;
             data.Level = 4;
             data.MatchCount = 9;
             data.WinCount = 5;
             data.LoseCount = 4;
             data.WinStreak = 2;
             data.TotalUniqueWinStreakCount = 3;
             data.BestScore = 21;
             data.RegistrationDay = 6;
             data.SoftCurrency = 300;
             data.CharacterName = "Ace";
             m.GameplayStart(data);
         },
         "Game_Play_Start",
         {{"Game_Id", "g1"},
          {"Game_Mode", "Training"},
          {"Total_Xp", 150.0},
          {"Match_Count", 9},
          {"Win_Count", 5},
          {"Lose_Count", 4},
          {"Win_Streak", 2},
          {"Total_Unique_Win_Streak", 3},
          {"Registration_Day", 6.0},
          {"Court_Id", "1"},
          {"Best_Score", 21},
          {"Soft_Currency", 300.0},
          {"Player_Start_State", "Rematch"},
          {"Level", 4},
          {"Character", "Ace"}}},
        {"menu button click",
         [](auto& m) {
             FirebaseAnalyticEventData_MenuButtonClick data;
             data.EventName = FirebaseAnalyticEventName::MenuButtonClick;
             data.Level = 2;
             data.MenuButtonName = "Gold_Bar";
             data.From = "Lobby";
             data.TotalGold = 10;
             data.TotalGem = 20;
             data.TotalCrown = 30;
             // Sent as an integer here, although the gameplay start event sends its registration
             // day as a double.
             data.RegistrationDay = 4;
             data.MatchCount = 5;
             data.WinRatio = 60.0;
             data.TotalUsedCard = 6;
             data.TotalCard = 7;
             data.BestScore = 8;
             data.AverageScore = 9;
             m.MenuButtonClick(data);
         },
         "Menu_Button_Click",
         {{"Level", 2},
          {"Menu_Button_Name", "Gold_Bar"},
          {"From", "Lobby"},
          {"Total_Gold", 10},
          {"Total_Gem", 20},
          {"Total_Crown", 30},
          {"Registration_Day", 4},
          {"Match_Count", 5},
          {"Win_Ratio", 60.0},
          {"Total_Used_Card", 6},
          {"Total_Card", 7},
          {"Best_Score", 8},
          {"Average_Score", 9}}},
        {"tutorial step of the first match",
         [](auto& m) {
             FirebaseAnalyticEventData_TutorialStep data;
             data.StepId = FirebaseAnalyticHelper::Tutorial_Step_11;
             // The step's name is looked up by its id, so 11 gives "First_Match". The lookup uses
             // at, which throws for an unknown id if the table is a standard map.
             data.StepName = FirebaseAnalyticHelper::TutorialIdNamePair().at(data.StepId);
             data.Skip = "False";
             m.TutorialStep(data);
         },
         "tutorial_step",
         {{"Step_Name", "First_Match"}, {"Step_Id", 11}, {"Skip", "False"}}},
        {"tutorial step without a skip flag",
         [](auto& m) {
             FirebaseAnalyticEventData_TutorialStep data;
             data.StepId = FirebaseAnalyticHelper::Tutorial_Step_14;
             // Skip stays unset, and the parameter is then left out entirely instead of being sent
             // empty.
             data.StepName = FirebaseAnalyticHelper::TutorialIdNamePair().at(data.StepId);
             m.TutorialStep(data);
         },
         "tutorial_step",
         {{"Step_Name", "Box_Slot_to_Unlock"}, {"Step_Id", 14}}},
        {"screen open",
         [](auto& m) {
             FirebaseAnalyticEventData_ScreenOpen data;
             data.EventName = FirebaseAnalyticEventName::ScreenOpen;
             data.ScreenName = "Court";
             m.ScreenOpen(data);
         },
         "Screen_Open",
         {{"Screen_Name", "Court"}}},
        {"advert click",
         [](auto& m) {
             FirebaseAnalyticEventData_AdClick data;
             data.EventName = FirebaseAnalyticEventName::AdClick;
             data.Button = "NotEnoughCoinPopup";
             data.Level = 3;
             data.TotalCard = 11;
             data.TotalGold = 30;
             data.TotalGem = 4;
             data.TotalCrown = 7;
             data.MatchCount = 9;
             // A float in the record but a double when sent. 50 is exact in both types, so the
             // comparison needs no tolerance.
             data.WinRatio = 50.0f;
             m.AdClick(data);
         },
         "ad_click",
         {{"Button", "NotEnoughCoinPopup"},
          {"Level", 3},
          {"Total_Card", 11},
          {"Total_Gold", 30},
          {"Total_Gem", 4},
          {"Total_Crown", 7},
          {"Match_Count", 9},
          {"Win_Ratio", 50.0}}},
    };
    // One module serves every row, so all events share the same two ids.
    auto module = Ready();
    for (const Case& c : cases) {
        // Leaves only this row's event in the list, so index 0 is the one just sent.
        Platform::Analytics::ClearLoggedEvents();
        c.send(*module);
        ASSERT_EQ(Events().size(), 1u) << c.what;
        EXPECT_EQ(Events()[0].name, c.event) << c.what;
        EXPECT_EQ(Own(*module), c.expected) << c.what;
    }
}

TEST_F(FirebaseAnalyticModuleTest, TheCardExpansionPrefixesEveryOwnedCardInTheCardsOrder) {
    using Common::CardId;
    const auto info = Cards({{CardId::Magnet, 1}, {CardId::SlowMo, 2}});
    // The prefix goes in front of the whole name, so "Earn_" and "Card_SlowMo" give
    // "Earn_Card_SlowMo".
    EXPECT_EQ(info.CreateParameterList("Earn_"), (Params{{"Earn_Card_SlowMo", 2}, {"Earn_Card_Magnet", 1}}));

    FirebaseAnalyticEventData_CardCountInfo all;
    std::vector<std::string> names;
    // Giving every card a count of 1 makes the full list appear, because cards without a count are
    // skipped.
    for (CardId card : Platform::EnumValues<CardId>()) all.CountOf(card) = 1;
    for (const auto& parameter : all.CreateParameterList("")) names.push_back(parameter.name);
    // Spells out all twelve names in order, so renaming, adding or moving a card shows up here as
    // a changed parameter.
    EXPECT_EQ(names, (std::vector<std::string>{"Card_CleanShot", "Card_SlowMo", "Card_Multiplier2x",
                                               "Card_Pistons", "Card_Gravity", "Card_Locked3Pts",
                                               "Card_ClutchPlus10", "Card_FreeZone", "Card_DrDiet",
                                               "Card_XLarge", "Card_BlindTest", "Card_Magnet"}));
    // Reads the named field after writing through CountOf, which shows that both reach the same
    // count.
    EXPECT_EQ(all.XLarge, 1) << "CountOf reaches the card's own count";
}

TEST_F(FirebaseAnalyticModuleTest, EachCardHasItsOwnChoiceEventName) {
    EXPECT_EQ(FirebaseAnalyticEventName::CardChoose(Common::CardId::SlowMo), "Card_Choose_SlowMo");
    std::set<std::string> names;
    for (Common::CardId card : Platform::EnumValues<Common::CardId>())
        names.insert(FirebaseAnalyticEventName::CardChoose(card));
    // A set drops duplicates, so twelve entries mean that no two of the twelve cards share an
    // event name.
    EXPECT_EQ(names.size(), 12u);
}

TEST_F(FirebaseAnalyticModuleTest, TheEventFileHoldsOneJsonObjectPerSentEventInOrder) {
    auto module = Ready();  // its three launch events are in the file too
    module->SessionStart({{FirebaseAnalyticEventName::SessionStart}});
    FirebaseAnalyticEventData_PlayFabServiceRetry retry;
    retry.EventName = FirebaseAnalyticEventName::PlayFabServiceRetry;
    retry.Service_Name = "PlayFabServiceLogin";
    retry.Elapsed_Time = 0.75;
    module->PlayFabServiceRetry(retry);

    std::istringstream file(_folder.Read(Platform::Analytics::LOG_FILE_NAME));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) {
        // With exceptions turned off, a malformed line gives a discarded value instead of
        // throwing. It is not an object, so the assertion below stops the test and prints the
        // line.
        auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(json.is_object()) << line;
        lines.push_back(std::move(json));
    }
    std::vector<std::string> names;
    for (const auto& line : lines) names.push_back(line["name"]);
    // The launch events are still in the file although Ready cleared the list in memory.
    EXPECT_EQ(names, (std::vector<std::string>{"Login", "Online_Login", "Splash_Screen_Shown",
                                               "Session_Start", "PlayFabService_Retry"}));
    // The ids differ from run to run, so they are joined into the expected text. The event's own
    // parameter comes first, then the player id and the session id; array order counts in the
    // comparison, while the order of keys inside an object does not.
    const nlohmann::json expected = nlohmann::json::parse(
        R"([{"name":"PlayFabServiceLogin","value":0.75},{"name":"Player_Id","value":")" + module->PlayerId() +
        R"("},{"name":"Session_Id","value":")" + module->SessionId() + R"("}])");
    EXPECT_EQ(lines.back()["parameters"], expected);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
