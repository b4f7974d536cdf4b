/*
 * Checks AnalyticService from its start-up to the events that other parts of the game send through
 * it. The first tests use a bare service or AnalyticHelper alone; the wiring tests build the
 * game's ServiceContainer and go through the backend and the app state manager. The modules exist
 * only after Begin, and Firebase events go out only once an engine tick has passed after that. The
 * SDK records and the backend's statistics are static, so tests clear them between steps.
 */
#include "AnalyticsTestFixture.h"
#include "app/AppStateManager.h"
#include "app/AppTestFakes.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Facebook.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Testing::Params;

class AnalyticServiceTest : public Testing::AnalyticsFixture {};

TEST_F(AnalyticServiceTest, BeginMakesTheModuleAndReportsItsStartUpTime) {
    for (bool withController : {true, false}) {
        // The controller exists in the first round only. The optional destroys it at the end of
        // that round, so the second runs without one.
        std::optional<App::Testing::FakeAppController> controller;
        if (withController) controller.emplace();
        Platform::LogCapture log;
        AnalyticService service;
        service.Build();
        // Build leaves the module unmade; Begin makes it.
        EXPECT_EQ(service.FirebaseAnalyticModule(), nullptr);
        service.Begin();
        ASSERT_NE(service.FirebaseAnalyticModule(), nullptr);
        EXPECT_FALSE(service.FirebaseAnalyticModule()->PlayerId().empty());
        EXPECT_TRUE(log.Contains("OnInit: FirebaseAnalyticModule: Started"));
        ASSERT_NE(service.AdjustAnalyticModule(), nullptr);
        ASSERT_NE(service.GameAnalyticsAnalyticModule(), nullptr);
        EXPECT_EQ(Platform::Facebook::InitCount(), 1);
        EXPECT_EQ(Platform::Attribution::StartCount(), 1);
        EXPECT_TRUE(log.Contains("AllowInit[False] - GameAnalytics is not enabled!")) << "the shipped build";
        engine.Tick(0.02f);
        EXPECT_EQ(Platform::Facebook::ActivateAppCount(), 1) << "once the SDK has initialised";
        // With a controller the start-up time is reported once, under the initializer's name.
        // Without one the service logs a single missing-part line, and the checks above have shown
        // that the modules are made all the same.
        if (withController) {
            ASSERT_EQ(controller->durations.size(), 1u);
            EXPECT_EQ(controller->durations[0].first, "AnalyticServiceInitializer");
        } else {
            EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticService", "AppController"), 1);
        }

        // The pointer is kept so that the comparison below shows that neither ReBegin nor End
        // replaces or drops the module.
        FirebaseAnalyticModule* module = service.FirebaseAnalyticModule();
        service.ReBegin();
        service.End();
        EXPECT_EQ(service.FirebaseAnalyticModule(), module) << "lives for the whole run";
        EXPECT_EQ(Platform::Attribution::StartCount(), 1) << "nothing starts again";
        EXPECT_EQ(Platform::Facebook::ActivateAppCount(), 1);
        // The counters outlive the service. Without these resets the second round would see two
        // starts where it expects one.
        Platform::Attribution::Reset();
        Platform::Facebook::Reset();
    }
}

TEST_F(AnalyticServiceTest, TheBackendsRetryReportBecomesOneParameterNamedByTheService) {
    AnalyticService service;
    // The call goes through the backend's interface, the same way PlayFabService reaches the
    // service.
    Backend::IPlayFabServiceAnalytics& seam = service;
    Backend::PlayFabServiceRetryEventData retry;
    retry.Service_Name = "PlayFabServiceCatalog";
    retry.Elapsed_Time = 3.5;
    {
        // The capture's scope ends before Begin, so it holds only the lines of the call that comes
        // too early. That call is logged and dropped, not kept for later.
        Platform::LogCapture log;
        seam.PlayFabServiceRetry(retry);
        EXPECT_EQ(Core::MissingLine::Count(log, "FirebaseAnalyticModule"), 1) << "nothing sent before Begin";
    }

    service.Begin();
    // The tick lets the Firebase dependency check finish, as events sent before that are dropped.
    // The clear then removes whatever the start itself logged.
    engine.Tick(0.02f);
    Platform::Analytics::ClearLoggedEvents();
    seam.PlayFabServiceRetry(retry);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "PlayFabService_Retry");
    const FirebaseAnalyticModule& module = *service.FirebaseAnalyticModule();
    // The service name becomes the parameter's name and the elapsed time its value, so the event
    // has a single parameter of its own.
    EXPECT_EQ(OwnParameters(Events()[0], module.PlayerId(), module.SessionId()),
              (Params{{"PlayFabServiceCatalog", 3.5}}));
}

TEST_F(AnalyticServiceTest, TheMenuClickRecordCarriesTheButtonAndTheCrownStatistic) {
    // The statistics are static, so the test empties them here and again at the end to keep its
    // crowns out of other tests.
    Backend::PlayFabDataStore::Statistics.clear();
    Platform::LogCapture log;
    auto record = AnalyticHelper::GetMenuButtonClickEventData("Gold_Bar");
    EXPECT_EQ(record.EventName, "Menu_Button_Click");
    EXPECT_EQ(record.MenuButtonName, "Gold_Bar");
    EXPECT_EQ(record.TotalCrown, 0) << "not gathered at login";
    EXPECT_EQ(record.Level, 0);
    EXPECT_EQ(record.From, "");
    const std::vector<Platform::LogLine> lines = log.Lines();
    int skipLines = 0;
    // Lines that are not missing-part lines, or that belong to another owner, are passed over, so
    // other console output does not affect the count.
    for (const Platform::LogLine& line : lines) {
        const auto skip = Core::MissingLine::Parse(line.text);
        if (!skip || skip->owner != "AnalyticHelper") continue;
        ++skipLines;
        EXPECT_EQ(skip->Names(), (std::vector<std::string>{"LobbyManager", "LevelManager", "CurrencyManager",
                                                           "StatsManager", "CardManager"}));
    }
    EXPECT_EQ(skipLines, 1) << "one line names every part missing";

    // The crown total is looked up by the statistic's name, so this one entry turns the 0 above
    // into 17.
    Platform::PlayFab::StatisticValue crown;
    crown.StatisticName = "Crown";
    crown.Value = 17;
    Backend::PlayFabDataStore::Statistics = {crown};
    EXPECT_EQ(AnalyticHelper::GetMenuButtonClickEventData("Home").TotalCrown, 17);
    Backend::PlayFabDataStore::Statistics.clear();
}

TEST_F(AnalyticServiceTest, TheMenuClickRecordComesFromTheLobbysCurrentScreen) {
    Platform::LogCapture log;
    auto* lobbyContainer =
        Platform::SceneObject::Create("LobbyManagerContainer")->AddBehaviour<Lobby::LobbyManagerContainer>();
    // Init and Launch must run before the lobby is used; the menu changes below act on the
    // LobbyManager that this container holds.
    lobbyContainer->Init();
    lobbyContainer->Launch();
    Application::Managers::LobbyManager& lobby = *lobbyContainer->Lobby();
    lobby.ChangeHomeMenu(Lobby::HomeMenu::Character);
    // A screen without a name gives the text "Error", and the record is still returned.
    EXPECT_EQ(AnalyticHelper::GetMenuButtonClickEventData("Home").From, "Error")
        << "the characters have no name";
    lobby.ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    lobby.ChangePlayAreaMenu(Lobby::PlayAreaMenu::NormalMode);
    EXPECT_EQ(AnalyticHelper::GetMenuButtonClickEventData("1v1").From, "Court");
    // The outer menu is changed first and then the menu inside it, and the helper reads the
    // resulting state anew on each call.
    lobby.ChangeLobbyMenu(Lobby::LobbyMenu::Matchmaking);
    lobby.ChangeMatchmakingMenu(Lobby::MatchmakingMenu::CardSelection);
    EXPECT_EQ(AnalyticHelper::GetMenuButtonClickEventData("Play").From, "Matchmaking_Card_Selection_Screen");
    lobby.ChangeLobbyMenu(Lobby::LobbyMenu::Cards);
    lobby.ChangeCardsMenu(Lobby::CardsMenu::Config);
    EXPECT_EQ(AnalyticHelper::GetMenuButtonClickEventData("Cards").From, "Cards");
}

// The game's own container, with the services its default factory makes and the timer and
// audio services of the init scene.
class AnalyticWiringTest : public Testing::AnalyticsFixture {
protected:
    App::ServiceContainer& Container() {
        Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
        auto* container = object->AddBehaviour<App::ServiceContainer>();
        // The scene services are handed over before Init. The first of the three stays null, as
        // these tests supply only the timer and the audio.
        container->SetSceneServices(nullptr,
                                    object->CreateChild("TimerService")->AddBehaviour<TimerService>(),
                                    object->CreateChild("AudioService")->AddBehaviour<AudioService>());
        engine.Tick(0.02f);
        container->Init();
        return *container;
    }
};

TEST_F(AnalyticWiringTest, TheContainersLaunchSendsTheLoadingStartInTheFrameOfTheCheckSoItIsDropped) {
    App::ServiceContainer& container = Container();
    ASSERT_NE(container.Get<App::ServiceSlot::Analytic>(), nullptr);
    Backend::PlayFabService* playFab = container.Get<App::ServiceSlot::PlayFab>();
    ASSERT_NE(playFab, nullptr);
    // The backend must hold the very same object that the container gives out, or its retry
    // reports would go elsewhere.
    EXPECT_EQ(playFab->Analytics(), container.Get<App::ServiceSlot::Analytic>())
        << "the backend's retry seam";

    Platform::LogCapture log;
    // No tick happens inside Launch, so the loading start is sent while the dependency check is
    // still pending. No missing-part line means that the service was reached, and the single "not
    // available now" line means that its module refused the event.
    container.Launch([] {});
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticService"), 0) << "the loading start is sent";
    EXPECT_EQ(log.Count("Firebase dependencies not available now"), 1);
    // Once the check has had its tick, the event must still be absent: a refused event is not
    // queued and sent later.
    engine.Tick(0.02f);
    for (const auto& event : Events()) EXPECT_NE(event.name, "KAnalyticEventName.LoadingStart");
    container.DeInit();
}

TEST_F(AnalyticWiringTest, TheAppStateManagersMatchStartGoesThroughTheContainersModule) {
    App::ServiceContainer& container = Container();
    // The services begin and get their tick before the match, so the match start is not dropped
    // the way the loading start is.
    container.BeginServices();
    engine.Tick(0.02f);
    Platform::Analytics::ClearLoggedEvents();

    // A rematch of a match found on court "1".
    auto* appState = Platform::SceneObject::Create("AppStateManager")->AddBehaviour<App::AppStateManager>();
    Swishvale::Data::GameplayModeConfigData match;
    match.CourtId = "1";
    // The match data given here is what RestartGame uses afterwards, which is why this call comes
    // first.
    appState->OnStartMatchmaking(match);
    Platform::LogCapture log;
    appState->RestartGame();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "Game_Play_Start");
    // Parameters are read by position, so a new one placed ahead of these would shift the indexes
    // 0 and 12.
    EXPECT_EQ(Events()[0].parameters[0], (Platform::AnalyticsParameter{"Game_Id", appState->GameId()}));
    EXPECT_EQ(Events()[0].parameters[12], (Platform::AnalyticsParameter{"Player_Start_State", "Rematch"}));
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticService"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "AdjustAnalyticModule"), 0);
    // The same match start also reaches Adjust, exactly once, so one restart feeds both modules.
    ASSERT_EQ(Platform::Attribution::TrackedEvents().size(), 1u);
    EXPECT_EQ(Platform::Attribution::TrackedEvents()[0].EventToken, "s4g7pk") << "the match start's token";
    container.DeInit();
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
