// The lifetime-value prediction manager against a transport the test answers: when it asks
// (first session after 180 s, later sessions at launch and every 180 s), whom it asks for (a
// listed country only), what it sends, and what a reply or a failure leaves in the app state
// and the analytics.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppStateDataRepository.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Clock.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/prediction/SkAdNetworkManager.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::SkAdNetworkManager;
using Platform::HttpResult;

constexpr std::int64_t NOW_MS = 1'714'557'600'000;
// Taken from the manager itself, so the timing tests follow if its period changes.
constexpr double PERIOD = SkAdNetworkManager::LTV_TAG_TRACE_TIMER_DURATION;

// Keeps every request and its completion; the test answers them, or not.
class HeldTransport : public Platform::IHttpTransport {
public:
    // Returns without completing, so a request stays pending until the test answers it. Both lists
    // grow together, which lets one index name a request and its completion.
    void Send(const Platform::HttpRequest& request, Completion complete) override {
        sent.push_back(request);
        completions.push_back(std::move(complete));
    }
    std::vector<Platform::HttpRequest> sent;
    std::vector<Completion> completions;
};

// The status can be set apart from the body, so a well-formed reply can still arrive as a server
// error.
HttpResult Reply(const std::string& body, int status = 200) {
    return HttpResult::Reply(status, body);
}

class SkAdNetworkManagerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The manual clock stays at this value while the engine ticks, which lets Request_Time be
        // compared exactly later on.
        Platform::Clock::SetManual(NOW_MS);
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        services = AddServicesWithAnalytics();
        Platform::HttpClient::SetTransport(&transport);
        // The two platforms get different prediction ids so that the request body reveals which
        // one was picked.
        auto skad = std::make_shared<Backend::PlayFabSKADConfigTitleData>();
        skad->PredictionId_IOS = 101;
        skad->PredictionId_Android = 102;
        skad->LTVRequestIncludedCountryCodes = {"US", "GB"};
        Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData = skad;
    }

    // Starts the manager over the stored app state (none: the install's first session) with
    // the profile in this country.
    void Launch(const std::string& countryCode, const std::optional<std::string>& storedTag = "Worthless") {
        // Writes a player file with four sessions behind it, so loading it makes this the fifth.
        // With no tag given nothing is written, and the app state starts as on a new install.
        if (storedTag)
            folders.Store("Data/Common/AppState",
                          R"({"Version":"1.0","AppStateData":{"SessionCount":4,"SkAdNetworkInfoData":)"
                          R"({"ConversionValue":0,"LTVTag":")" +
                              *storedTag + R"("}}})");
        // Order matters from here: the file must be stored before loading, and the country can be
        // set only once the profile is loaded.
        LoadRepositories();
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::PlayerProfile>()
            ->DataCollection()
            ->PlayerProfileData.CountryCode = countryCode;
        // Discards events logged while loading, so that Predictions counts from the manager's
        // start.
        Platform::Analytics::ClearLoggedEvents();
        // Comes last because in a later session the manager may ask as soon as it is added, and by
        // then it needs the country and the app state.
        manager = Add<App::AppManagerSlot::SkAdNetwork>();
    }
    static Data::AppStateData& AppState() {
        return App::RepositoryContainer::Instance().Get<App::RepositorySlot::AppState>()->DataCollection()->AppStateData;
    }
    static std::string StoredTag() {
        const auto& record = AppState().SkAdNetworkInfoData;
        // Both the record and its tag are optional; if either is absent the placeholder is
        // returned, which equals no real tag.
        return record && record->LTVTag ? *record->LTVTag : "(none)";
    }
    // The tag as saved in the player file, not just in memory.
    std::string SavedTag() const {
        // Parsing without exceptions turns unreadable text into a discarded value, which is not an
        // object and so gives the placeholder instead of ending the test with a throw.
        const auto saved = nlohmann::json::parse(folders.ReadStored("Data/Common/AppState"), nullptr, false);
        return saved.is_object() ? saved["AppStateData"]["SkAdNetworkInfoData"].value("LTVTag", "(none)")
                                 : "(none)";
    }
    static std::vector<Platform::AnalyticsEvent> Predictions() {
        std::vector<Platform::AnalyticsEvent> found;
        for (const auto& event : Platform::Analytics::LoggedEvents())
            if (event.name == "Prediction") found.push_back(event);
        return found;
    }
    static Platform::AnalyticsParameter::Value Parameter(const Platform::AnalyticsEvent& event,
                                                         const std::string& name) {
        for (const auto& parameter : event.parameters)
            if (parameter.name == name) return parameter.value;
        // A parameter that was not sent yields a text that matches no expected value, so the
        // comparison fails and shows why.
        return std::string("(absent)");
    }
    nlohmann::ordered_json Body(std::size_t request) const {
        // The ordered type keeps the keys as they were sent; plain nlohmann json would sort them
        // by name and hide a wrong order.
        return nlohmann::ordered_json::parse(transport.sent.at(request).Body);
    }
    void Answer(std::size_t request, HttpResult result) {
        transport.completions.at(request)(std::move(result));
        // One frame lets the waiting routine pick up the result before the test looks at what it
        // stored.
        engine.Tick(FRAME);
    }

    HeldTransport transport;
    App::ServiceContainer* services = nullptr;
    SkAdNetworkManager* manager = nullptr;
};

TEST_F(SkAdNetworkManagerTest, TheFirstSessionAsksAfterThreeMinutesThenEveryThreeMinutes) {
    Launch("US", std::nullopt);
    EXPECT_TRUE(manager->IsFirstSession());
    EXPECT_EQ(AppState().SessionCount, 1);
    EXPECT_EQ(SavedTag(), "Worthless") << "the record is made and saved at once";
    // At 179.5 seconds nothing has been sent; the next half second reaches 180 and brings the
    // first request. Another full period, at 360 seconds, brings the second.
    Run(PERIOD - 0.5);
    EXPECT_TRUE(transport.sent.empty());
    Run(0.5);
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(Body(0)["firstSession"], true);
    Run(PERIOD);
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(Body(1)["firstSession"], true) << "the whole first session is the first session";
}

TEST_F(SkAdNetworkManagerTest, ALaterSessionAsksAtLaunchAndEveryThreeMinutesWithTheBodyInOrder) {
    // Opened before Launch because the first request goes out during it, and the search for the
    // secret key below has to cover those lines too.
    Platform::LogCapture log;
    Launch("US");
    EXPECT_FALSE(manager->IsFirstSession());
    EXPECT_EQ(AppState().SessionCount, 5);
    // Sent with no time run since the launch, unlike a first session, which waits a whole period.
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(log.Count("GetLTV"), 1);

    const App::AppConfig config = App::AppConfig::Load();
    const Platform::HttpRequest& request = transport.sent[0];
    EXPECT_EQ(request.Url, config.AppNavaPredictionUrl);
    EXPECT_EQ(request.TimeoutSeconds, 15.0);
    const std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", "application/json"},
                                                                      {"Accept", "text/json"}};
    EXPECT_EQ(request.Headers, headers);
    std::vector<std::string> keys;
    // Kept in a named variable because items() refers to the object it is called on; a temporary
    // body could be gone before the loop reads it.
    const nlohmann::ordered_json body = Body(0);
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"user_pseudo_id", "x-api-key", "tag", "firstSession",
                                              "prediction_id"}));
    auto* firebase = Infrastructure::Services::Analytics::AnalyticService::Firebase("test", "test");
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(Body(0)["user_pseudo_id"], firebase->UserPseudoId());
    EXPECT_EQ(Body(0)["x-api-key"], config.AppNavaPredictionSecretKey);
    EXPECT_EQ(Body(0)["tag"], "ltv2");
    EXPECT_EQ(Body(0)["firstSession"], false);
    // This is the Android id from SetUp; 101 would mean the iOS one had been used.
    EXPECT_EQ(Body(0)["prediction_id"], 102);

    // The request at launch does not shift the timer: still one at 179.5 seconds, two at 180 and
    // three at 360.
    Run(PERIOD - 0.5);
    EXPECT_EQ(transport.sent.size(), 1u);
    Run(0.5);
    EXPECT_EQ(transport.sent.size(), 2u);
    Run(PERIOD);
    EXPECT_EQ(transport.sent.size(), 3u);

    // An empty text is found at position 0 of every line, so the search below means something only
    // for a key that is not empty.
    ASSERT_FALSE(config.AppNavaPredictionSecretKey.empty());
    for (const Platform::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find(config.AppNavaPredictionSecretKey), std::string::npos) << line.text;
}

TEST_F(SkAdNetworkManagerTest, APlayerOutsideTheListedCountriesIsStoredWorthlessUnasked) {
    struct Case {
        const char* name;
        std::string country;
        std::vector<std::string> listed;
        bool asked;
    };
    // Each case starts from a stored Valuable, so being set to Worthless is visible. The GB player
    // is asked for but gets no answer, and keeps Valuable; the last row shows that an empty
    // country is refused before the list can match it.
    const std::vector<Case> cases = {
        {"listed", "GB", {"US", "GB"}, true},
        {"not listed", "BR", {"US", "GB"}, false},
        {"list empty", "US", {}, false},
        {"no country, even with an empty code listed", "", {"", "US"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skad = std::make_shared<Backend::PlayFabSKADConfigTitleData>();
        skad->LTVRequestIncludedCountryCodes = c.listed;
        Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData = skad;
        transport.sent.clear();
        Launch(c.country, "Valuable");
        EXPECT_EQ(manager->AllowGetLTVTag(), c.asked);
        EXPECT_EQ(transport.sent.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(StoredTag(), c.asked ? "Valuable" : "Worthless");
        // The downgrade has to reach the player file at once, not just the state in memory.
        EXPECT_EQ(SavedTag(), c.asked ? "Valuable" : "Worthless");
        manager->UnRegister();
        added.pop_back();
    }
    // No title data: no country is listed.
    Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData.reset();
    EXPECT_FALSE(manager->AllowGetLTVTag());
}

TEST_F(SkAdNetworkManagerTest, AReplyStoresItsTagAndSendsPredictionAndFailuresKeepTheTag) {
    struct Case {
        const char* name;
        std::string storedTag;
        // An empty optional leaves the request hanging, which takes the timeout path instead of
        // Answer.
        std::optional<HttpResult> result;  // none: never answered
        std::string tagAfter;
        std::string logged;  // a line of the routine
    };
    // The stored tag differs from the one a faulty reply carries, so a wrong write would show: the
    // status 500 reply says Worthless, yet Valuable must remain. A body that is not JSON, or whose
    // tag is absent or a number, ends in the routine's Catch line even with status 200.
    const std::vector<Case> cases = {
        {"valuable", "Worthless",
         Reply(R"({"requestResult":1,"requestResultMessage":"ok","tag":"Valuable"})"), "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Success\nResponse: ok"},
        {"worthless again", "Valuable", Reply(R"({"tag":"Worthless"})"), "Worthless",
         "SkAdNetworkManager: GetLTVRoutine: Success"},
        {"server error", "Valuable", Reply(R"({"tag":"Worthless"})", 500), "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Error: HTTP status 500"},
        {"no tag", "Valuable", Reply(R"({"requestResult":1,"requestResultMessage":"ok"})"), "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Catch: "},
        {"tag not a text", "Valuable", Reply(R"({"tag":7})"), "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Catch: "},
        {"not JSON", "Valuable", Reply("<html>busy</html>"), "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Catch: "},
        {"no connection", "Valuable", HttpResult::Failure("Connection"), "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Error: Connection"},
        {"no reply within 15 s", "Valuable", std::nullopt, "Valuable",
         "SkAdNetworkManager: GetLTVRoutine: Error: timed out after 15 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::LogCapture log;
        transport.sent.clear();
        // Cleared together with the requests, so that index 0 means this case's request in both
        // lists.
        transport.completions.clear();
        Launch("US", c.storedTag);
        ASSERT_EQ(transport.sent.size(), 1u);
        if (c.result) {
            Answer(0, *c.result);
        } else {
            // At 14.5 seconds the routine has logged nothing; the last half second reaches the 15
            // second limit and produces the timeout line.
            Run(SkAdNetworkManager::REQUEST_TIMEOUT_SECONDS - 0.5);
            EXPECT_FALSE(log.Contains("GetLTVRoutine")) << "still waiting";
            Run(0.5);
        }
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(StoredTag(), c.tagAfter);
        EXPECT_EQ(SavedTag(), c.tagAfter);
        // The expected log line doubles as the outcome: it decides whether an error line must
        // appear and whether one Prediction event or none was sent.
        const bool succeeded = c.logged.find("Success") != std::string::npos;
        EXPECT_EQ(
            log.Contains(Platform::LogLevel::Error, "[SkAdNetworkManager] - GetLTVFromAppNava: Error: "),
            !succeeded);
        const auto predictions = Predictions();
        // Stops on a wrong count, so that reading the first event below stays within the list.
        ASSERT_EQ(predictions.size(), succeeded ? 1u : 0u);
        if (succeeded) {
            EXPECT_EQ(Parameter(predictions[0], "Model_Name"), Platform::AnalyticsParameter::Value("ltv2"));
            // The event carries the tag from the reply, not the one stored before: in the first
            // case Valuable, though Worthless was stored.
            EXPECT_EQ(Parameter(predictions[0], "Model_Value"),
                      Platform::AnalyticsParameter::Value(c.tagAfter));
            EXPECT_EQ(Parameter(predictions[0], "Request_Time"), Platform::AnalyticsParameter::Value(NOW_MS));
        }
        manager->UnRegister();
        added.pop_back();
    }
}

TEST_F(SkAdNetworkManagerTest, TheLastReplyToArriveWinsAndAReplyAfterTheManagerEndedStillCounts) {
    Launch("US");
    // Asks again while the launch's request is still pending; the manager does not hold the second
    // one back.
    manager->GetLTVTag();
    ASSERT_EQ(transport.sent.size(), 2u);
    // Answered in reverse order: the newer request brings Worthless first, then the older one
    // brings Valuable. Arrival decides, not the order of asking, so Valuable stays, and each reply
    // sends its own event.
    Answer(1, Reply(R"({"tag":"Worthless"})"));
    Answer(0, Reply(R"({"tag":"Valuable"})"));
    EXPECT_EQ(StoredTag(), "Valuable");
    EXPECT_EQ(Predictions().size(), 2u);

    // This third request is left pending while the manager is unregistered, taken off the list and
    // cleared from its slot.
    manager->GetLTVTag();
    manager->UnRegister();
    added.pop_back();
    managers->Set<App::AppManagerSlot::SkAdNetwork>(nullptr);
    // The lists were not cleared, so the third request has index 2. Its reply still changes the
    // tag, so what handles a reply must not depend on the manager being there.
    Answer(2, Reply(R"({"tag":"Worthless"})"));
    EXPECT_EQ(StoredTag(), "Worthless");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
