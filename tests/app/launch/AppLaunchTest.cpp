/*
 * Runs the whole app on a local backend, from the init scene through the launch chain into the
 * tutorial or the lobby, and checks what the chain leaves behind: logged progress, request counts,
 * timed steps, analytics events and saved files. Backend trouble is arranged in the callback
 * handed to StartApp. As the chain works across frames, the tests wait for a scene, a log line or
 * a view before they look. A chain stopped by the backend stays in the init scene until a retry,
 * which goes on at the first step not yet done. StopApp followed by StartApp plays a second run on
 * the same stored data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateDataRepository.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/launch/AppLaunchTestFixture.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/playfab/IBackendTransport.h"
#include "platform/storage/SettingsStore.h"
#include "services/application/ads/AdManager.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::App::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

class AppLaunchTest : public AppLaunchTestFixture {
protected:
    // The active check includes the parents, so a popup below a hidden view does not count as
    // shown. A view that cannot be found counts as not shown too.
    bool ForceUpdateShown() const {
        Platform::SceneObject* view = InitViewPart("ForceUpdateView");
        return view != nullptr && view->ActiveInHierarchy();
    }
};

TEST_F(AppLaunchTest, AFreshInstallLaunchesStepByStepIntoTheTutorial) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));

    std::vector<float> progress = LoggedProgress();
    ASSERT_GE(progress.size(), 11u);
    // Only the first eleven entries are compared, in order and by value; whatever is logged after
    // them does not matter here.
    progress.resize(11);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.2f), FloatEq(0.3f), FloatEq(0.4f), FloatEq(0.5f),
                                      FloatEq(0.6f), FloatEq(0.65f), FloatEq(0.7f), FloatEq(0.75f),
                                      FloatEq(0.85f), FloatEq(0.9f), FloatEq(1.0f)));
    AppController* controller = AppController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->OnResetLayerInitIsActive());
    EXPECT_EQ(controller->ActiveAppState(), AppState::Init)
        << "until the tutorial's initializer sets its own";
    EXPECT_EQ(Platform::Device::VSyncCount(), 0);
    EXPECT_EQ(Platform::Device::TargetFrameRate(), 60);
}

// The parameter names of an event, in order, and one parameter's value.
std::vector<std::string> ParameterNames(const Platform::AnalyticsEvent& event) {
    std::vector<std::string> names;
    for (const auto& parameter : event.parameters) names.push_back(parameter.name);
    return names;
}
// The result points into the event itself, so it is good only as long as that event lives. It is
// null when no parameter has the name.
const Platform::AnalyticsParameter::Value* ParameterValue(const Platform::AnalyticsEvent& event,
                                                          const std::string& name) {
    for (const auto& parameter : event.parameters)
        if (parameter.name == name) return &parameter.value;
    return nullptr;
}

TEST_F(AppLaunchTest, TheLaunchReportsItsSessionBalancesAndTimedStepsToAnalytics) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));

    const std::vector<std::string> names = AnalyticsEventNames();
    // Gives the position of the first event with that name. A missing name gives names.size(), so
    // comparing with the size is the test for presence.
    auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    ASSERT_LT(at("Session_Start"), static_cast<long>(names.size()));
    EXPECT_LT(at("Card_Balance"), at("Session_Start")) << "cards are counted during the chain";
    EXPECT_EQ(at("Login_Balance"), at("Session_Start") + 1);
    EXPECT_LT(at("AssetDownload_Start"), static_cast<long>(names.size()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Loading_Complete"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "KAnalyticEventName.LoadingStart"), 0)
        << "sent in the frame the analytics check starts, so it is dropped";

    const Platform::AnalyticsEvent* login = FindAnalyticsEvent("Login_Balance");
    EXPECT_EQ(ParameterNames(*login),
              (std::vector<std::string>{"Total_Gem", "Total_Gold", "Level", "Player_Id", "Session_Id"}));

    const Platform::AnalyticsEvent* complete = FindAnalyticsEvent("Loading_Complete");
    ASSERT_NE(complete, nullptr);
    // The full list is compared in order: the total, then the fourteen steps in the order they
    // were first timed, then the two ids. Adding, renaming or moving a launch step therefore
    // changes this expectation.
    EXPECT_EQ(
        ParameterNames(*complete),
        (std::vector<std::string>{"Elapsed_Time", "AnalyticServiceInitializer", "PlayFabLoginInitializer",
                                  "PlayFabTitleDataInitializer", "PlayFabCatalogInitializer",
                                  "PlayFabReadOnlyDataInitializer", "ConfigRepositoryInitializer",
                                  "ConfigDataConfiguratorInitializer", "RepositoryContainerInitializer", "StoreServiceInitializer",
                                  "PlayFabCloudDataWriteInitializer", "PlayFabCloudDataReadInitializer",
                                  "DataProcessorInitializer", "InventoryProcessorInitializer",
                                  "AppManagerInitializer", "Player_Id", "Session_Id"}));
    // std::get throws when the parameter holds another type, so the durations have to be sent as
    // doubles, not as text or whole numbers.
    const double elapsed = std::get<double>(*ParameterValue(*complete, "Elapsed_Time"));
    EXPECT_GT(elapsed, 0.5) << "the seconds from the launch to the first scene's load";
    // The total has to be larger than any one of its parts; the login stands for them here.
    EXPECT_GT(elapsed, std::get<double>(*ParameterValue(*complete, "PlayFabLoginInitializer")));
}

TEST_F(AppLaunchTest, APlayerPastTheTutorialScenesOpensTheLobbyOnceEveryAssetGroupIsReady) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    // The first run is needed to create the player's data. The new state is set on the live
    // repository, reaches the disk when the app stops, and sends the next start to the lobby
    // instead of the tutorial.
    RepositoryContainer::Instance().Get<RepositorySlot::Tutorial>()->DataCollection()->TutorialData.ScenePartState =
        Data::TutorialPartState::Complete;
    StopApp();

    StartApp();
    ASSERT_TRUE(RunUntilScene("03-Lobby"));
    EXPECT_TRUE(ServiceContainer::Instance()->Get<ServiceSlot::Resource>()->IsReady());
}

TEST_F(AppLaunchTest, ASecondRunLogsInAsTheSamePlayerAndKeepsItsRepositories) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    const std::string guid = Backend::PlayFabLoginDataStore::PlayerLoginGuid();
    const std::string playFabId = Backend::PlayFabLoginDataStore::PlayFabId();
    ASSERT_FALSE(guid.empty());
    ASSERT_FALSE(playFabId.empty());
    // This count is kept on the device, so it must come back from the saved file, unlike the coins
    // below.
    RepositoryContainer::Instance().Get<RepositorySlot::NoAds>()->DataCollection()->NoAdsMatchRequirementCount = 7;
    // The balances are the server's: the launch's inventory puts them back.
    const int serverCoins = RepositoryContainer::Instance().Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value;
    // The added 777 makes the saved balance differ from the server's. If the second run kept the
    // file's value, the last check would see serverCoins + 777.
    RepositoryContainer::Instance().Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value = serverCoins + 777;
    StopApp();  // the quit saves every player repository

    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    EXPECT_EQ(Backend::PlayFabLoginDataStore::PlayerLoginGuid(), guid);
    EXPECT_EQ(Backend::PlayFabLoginDataStore::PlayFabId(), playFabId);
    EXPECT_EQ(RepositoryContainer::Instance().Get<RepositorySlot::NoAds>()->DataCollection()->NoAdsMatchRequirementCount, 7);
    EXPECT_EQ(RepositoryContainer::Instance().Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value, serverCoins);
}

// The line that marks the chain giving up. Waiting for it tells a launch that has stopped from one
// that is merely slow.
constexpr const char* CHAIN_STOPPED = "AppController.AppLauncher.Launch_ServiceContainer Fail";

TEST_F(AppLaunchTest, WithTheBackendOfflineTheLaunchStopsUntilARetryAfterItIsBack) {
    StartApp([] { Platform::BackendClient::SetOffline(true); });
    ASSERT_TRUE(RunUntil([&] { return Logged(CHAIN_STOPPED); }, 10.0));
    // Two more seconds show that the chain does not go on by itself.
    RunFor(2.0);
    EXPECT_EQ(CurrentScene(), "01-Init");
    // Title data is requested after the login, so a count of zero places the stop before that
    // step.
    EXPECT_EQ(SentCount("GetTitleData"), 0);

    Platform::BackendClient::SetOffline(false);
    RetryFromNoServerView();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
}

TEST_F(AppLaunchTest, ARetryGoesOnFromTheFirstMissingStep) {
    StartApp([] { Platform::BackendClient::SetNoAnswer("GetCatalogItems", true); });
    // An unanswered call ends only by timing out, so this wait is allowed 60 s, against 10 s for
    // the offline backend.
    ASSERT_TRUE(RunUntil([&] { return Logged(CHAIN_STOPPED); }, 60.0));
    EXPECT_EQ(CurrentScene(), "01-Init");

    Platform::BackendClient::SetNoAnswer("GetCatalogItems", false);
    // Both counts are taken just before the retry. Title data was already there and must not be
    // asked for again, while the catalogue count must grow.
    const int titleDataRequests = SentCount("GetTitleData");
    const int catalogueRequests = SentCount("GetCatalogItems");
    RetryFromNoServerView();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    EXPECT_EQ(SentCount("LoginWithCustomID"), 1);
    EXPECT_EQ(SentCount("GetTitleData"), titleDataRequests);
    EXPECT_GT(SentCount("GetCatalogItems"), catalogueRequests);
    // The catalogue step was timed twice; its name stands once, in its first place.
    const ServiceInitDurations& durations = AppController::Instance()->ServiceInitDurationList();
    std::vector<std::string> steps;
    for (const auto& [step, seconds] : durations) steps.push_back(step);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "PlayFabCatalogInitializer"), 1);
    // Index 3 follows analytics, login and title data; a second timing appended at the end would
    // show up here.
    EXPECT_EQ(steps.at(3), "PlayFabCatalogInitializer");
}

TEST_F(AppLaunchTest, AFailedInventoryReadStopsOnTheNoServerViewAndItsRetryGoesOnFromThere) {
    StartApp([] {
        // Exactly one inventory call fails, so the call made by the retry is answered normally.
        Platform::BackendClient::FailNextCalls(
            Platform::BackendError::Make(Platform::BackendErrorCode::InternalServerError, "down"), 1,
            "GetUserInventory");
    });
    ASSERT_TRUE(RunUntil([&] { return NoServerViewShown(); }, 30.0));
    RunFor(1.0);
    EXPECT_EQ(CurrentScene(), "01-Init");
    // 0.9 is logged only once the inventory has been read, so its absence shows that the chain is
    // waiting at that step.
    EXPECT_THAT(LoggedProgress(), ::testing::Not(::testing::Contains(FloatEq(0.9f))));

    RetryFromNoServerView();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    // One failed read and one from the retry; this request is not re-sent automatically in
    // between.
    EXPECT_EQ(SentCount("GetUserInventory"), 2);
    EXPECT_THAT(LoggedProgress(), ::testing::Contains(FloatEq(0.9f)));
}

// The local backend, except that one cloud function gets an error reply while `failing` holds.
class FailingFunctionTransport : public Platform::IBackendTransport {
public:
    // The wrapped backend is held by reference and must outlive this object; the function name is
    // an own copy.
    FailingFunctionTransport(Platform::IBackendTransport& backend, std::string functionName)
        : _backend(backend), _functionName(std::move(functionName)) {}

    // Tests flip this while the app runs, which takes effect with the next call.
    bool failing = true;
    int sent = 0;

    Platform::BackendCallResult Call(std::string_view callName, const Platform::Json& request,
                                     const std::string& session) override {
        if (callName == "ExecuteFunction" && request.value("FunctionName", "") == _functionName) {
            // Counted before the failure check, so refused and forwarded sends both count. A
            // refused one returns here and does not reach the wrapped backend.
            ++sent;
            if (failing)
                return Platform::BackendCallResult::Failure(
                    Platform::BackendError::Make(Platform::BackendErrorCode::InternalServerError, "down"));
        }
        return _backend.Call(callName, request, session);
    }

private:
    Platform::IBackendTransport& _backend;
    std::string _functionName;
};

// C++ destroys the members of a derived class before the base destructor runs. The transport is
// such a member, so a stop left to the base fixture would come when the transport is already gone.
class AppLaunchFailingFunctionTest : public AppLaunchTest {
protected:
    // The app goes before the transport it talks through.
    ~AppLaunchFailingFunctionTest() override { StopApp(); }

    FailingFunctionTransport noAds{*backend, "NoAdsReward_Initialize"};
};

TEST_F(AppLaunchFailingFunctionTest, ALaunchRequestThatKeepsFailingStopsOnTheNoServerViewUntilARetry) {
    StartApp([this] { Platform::BackendClient::SetTransport(&noAds); });
    ASSERT_TRUE(RunUntil([&] { return NoServerViewShown(); }, 30.0));
    EXPECT_EQ(noAds.sent, 4) << "the first send and three re-sends";
    // Five quiet seconds separate a chain that has given up from one that re-sends at long
    // intervals.
    RunFor(5.0);
    EXPECT_EQ(noAds.sent, 4) << "then it waits for the player";
    EXPECT_THAT(LoggedProgress(), ::testing::Not(::testing::Contains(FloatEq(0.85f))));

    noAds.failing = false;
    RetryFromNoServerView();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    // Four refused sends and one that succeeds after the retry.
    EXPECT_EQ(noAds.sent, 5);
    // The inventory step comes after the failing one, so it ran only once, after the retry.
    EXPECT_EQ(SentCount("GetUserInventory"), 1);
    EXPECT_THAT(LoggedProgress(), ::testing::IsSupersetOf({FloatEq(0.85f), FloatEq(0.9f)}));
}

TEST_F(AppLaunchTest, ACloudWriteThatIsNeverAnsweredTimesOutAndTheLaunchGoesOn) {
    StartApp([] { Platform::BackendClient::SetNoAnswer("UpdateUserData", true); });
    // The write alone uses up 15 s before the launch goes on, so the limit must be well above
    // that.
    ASSERT_TRUE(RunUntil([&] { return Logged("[AppController] - Loading progress: 1"); }, 40.0));

    EXPECT_EQ(SentCount("UpdateUserData"), 3) << "the first batch, tried three times";
    EXPECT_EQ(SentCount("GetUserData"), 0) << "a failed write is not read back";
    std::vector<float> progress = LoggedProgress();
    ASSERT_GE(progress.size(), 11u);
    // Skips the first seven values, 0.2 to 0.7. The remaining four show that the chain passes the
    // failed write and still reports every later value.
    EXPECT_THAT(std::vector<float>(progress.begin() + 7, progress.begin() + 11),
                ElementsAre(FloatEq(0.75f), FloatEq(0.85f), FloatEq(0.9f), FloatEq(1.0f)));
    std::vector<std::string> steps;
    double writeSeconds = 0.0;
    for (const auto& [step, seconds] : AppController::Instance()->ServiceInitDurationList()) {
        steps.push_back(step);
        if (step == "PlayFabCloudDataWriteInitializer") writeSeconds = seconds;
    }
    EXPECT_THAT(steps, ::testing::Contains("PlayFabCloudDataWriteInitializer"));
    // The write is timed although it failed, whereas the read was never started and so has no
    // entry.
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains("PlayFabCloudDataReadInitializer")));
    EXPECT_GE(writeSeconds, 15.0) << "three tries of 5 s";
    // Three tries take 3 * 5 = 15 s, and a fourth would bring it to 20 s, beyond this bound.
    EXPECT_LT(writeSeconds, 17.0);

    // The event may come later than the progress line, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([] { return FindAnalyticsEvent("Loading_Complete") != nullptr; }, 30.0));
}

TEST_F(AppLaunchTest, AnAppOlderThanThePublishedMinimumStopsOnTheForceUpdateView) {
    StartApp([] { Platform::Device::SetAppVersion("0.9.0"); });
    // A fixed time is run here because the test is about the launch not moving on.
    RunFor(5.0);
    EXPECT_EQ(CurrentScene(), "01-Init");
    // The catalogue step follows title data, so no request for it means that the chain ended
    // before that step.
    EXPECT_EQ(SentCount("GetCatalogItems"), 0);
    EXPECT_TRUE(ForceUpdateShown());
}

TEST_F(AppLaunchTest, APauseStampsTheLastOnlineTimeAndSavesEveryPlayerRepository) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    RepositoryContainer& repositories = RepositoryContainer::Instance();
    repositories.Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value = 555;
    RunFor(1.0);

    engine->Pause(true);
    // The time is read after the pause and must equal the stamp exactly, which relies on the clock
    // standing still between the two.
    const Platform::DateTime pausedAt = Platform::DateTime::UtcNow();
    EXPECT_EQ(repositories.Get<RepositorySlot::AppState>()->DataCollection()->AppStateData.LastOnlineTime, pausedAt);
    EXPECT_NE(folder.Read("data/Data/Common/Currency.json").find("555"), std::string::npos);
    // The first 19 characters of an ISO 8601 time, as in 2024-01-02T03:04:05, end at the seconds,
    // so the check does not depend on how fractions or the zone are written.
    EXPECT_NE(folder.Read("data/Data/Common/AppState.json").find(pausedAt.ToIso8601().substr(0, 19)),
              std::string::npos);
}

TEST_F(AppLaunchTest, APauseSavesNothingWhileAPlayerRepositoryFailedToLoad) {
    // Written before the start so that the load meets text it cannot parse. The launch still
    // reaches the tutorial, but one unloaded repository keeps Ready false and holds back the
    // saving of all the others.
    folder.Write("data/Data/Common/Level.json", "{ not json");
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    RepositoryContainer& repositories = RepositoryContainer::Instance();
    ASSERT_FALSE(repositories.Ready());
    repositories.Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value = 555;

    engine->Pause(true);
    // A missing file passes, and so does one with an older balance; only the new 555 on disk is a
    // failure.
    EXPECT_FALSE(folder.Exists("data/Data/Common/Currency.json") &&
                 folder.Read("data/Data/Common/Currency.json").find("555") != std::string::npos);
}

TEST_F(AppLaunchTest, WhileAFullScreenAdvertShowsPauseAndResumeDoNothing) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    auto* ad = AppManagerContainer::Instance()->Get<AppManagerSlot::Ad>();
    ASSERT_NE(ad, nullptr);
    ad->OnFullScreenAdShowing();  // runs the exit handling once, before the advert
    // Set after the advert's own exit handling, which may already have saved. With a value set
    // earlier, finding it on disk would say nothing about the pause.
    RepositoryContainer::Instance().Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value = 444;

    engine->Pause(true);
    engine->Pause(false);
    EXPECT_EQ(folder.Read("data/Data/Common/Currency.json").find("444"), std::string::npos);

    ad->OnFullScreenAdClosed();
    EXPECT_FALSE(ad->OnAdShowing());
}

TEST_F(AppLaunchTest, AResumeReachesTheManagersOnlyOnceTheLobbyHasStarted) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    AppController* controller = AppController::Instance();
    std::vector<bool> enters;
    std::vector<bool> exits;
    // Both handlers write to local vectors by reference, and the quit raises one more exit event.
    // StopApp therefore has to be called inside this test, while the vectors still exist.
    controller->OnAppEnterEvent().Add(
        [&](Core::KEventSender, const AppEnterEventArgs& e) { enters.push_back(e.AdStateActive); });
    controller->OnAppExitEvent().Add(
        [&](Core::KEventSender, const AppExitEventArgs& e) { exits.push_back(e.IsQuit); });

    engine->Pause(true);
    engine->Pause(false);
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_TRUE(enters.empty()) << "before the lobby has started a resume only clears the notifications";

    // Setting this flag takes the place of a lobby start; from here on a resume raises the enter
    // event.
    controller->SetAllowReBegin(true);
    engine->Pause(true);
    engine->Pause(false);
    auto* ad = AppManagerContainer::Instance()->Get<AppManagerSlot::Ad>();
    ad->OnFullScreenAdShowing();
    ad->OnFullScreenAdClosed();
    // The false comes from the resume after the second pause, the true from the closing advert.
    EXPECT_EQ(enters, (std::vector<bool>{false, true}));
    StopApp();
    // In order: the first pause, the second pause, the advert opening, and the quit, which is the
    // only one flagged as such.
    EXPECT_EQ(exits, (std::vector<bool>{false, false, false, true}));
}

TEST_F(AppLaunchTest, ARestartLaunchesAgainWithFreshContainersAndClearsTheRestartFlag) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    RunFor(1.0);  // the change into the tutorial has settled
    AppController::Instance()->ResetApp();
    // The flag is kept in the settings store, so it outlasts the controller that set it and can be
    // read by the next launch.
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(AppController::PREF_ON_RESET_LAYER_INIT_IS_ACTIVE), 1);
    ASSERT_TRUE(RunUntilScene("01-Init", 5.0));
    // The controller is looked up again after the reset, as a pointer from before it may belong to
    // the old run.
    ASSERT_NE(AppController::Instance(), nullptr);
    EXPECT_TRUE(AppController::Instance()->OnResetLayerInitIsActive());

    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    // The flag holds through the init scene and is cleared by the time the tutorial opens, in the
    // controller and in the store alike. A stored 1 would carry over into the next start.
    EXPECT_FALSE(AppController::Instance()->OnResetLayerInitIsActive());
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(AppController::PREF_ON_RESET_LAYER_INIT_IS_ACTIVE), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
