// A backend that goes silent during a fresh launch: from one request on, its answers are
// lost. Every request of the launch in turn is where the silence starts, for the whole
// backend and for that call alone. The launch never hangs: it reaches the first scene or
// ends on the no-server view, whose one Retry takes it into the first scene once the backend
// answers again.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/AppLaunchTestFixture.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/IBackendTransport.h"

namespace Tessaly::Swishvale::App::Testing {
namespace {

constexpr const char* FIRST_SCENE = "02-Tutorial";
constexpr const char* LAUNCH_DONE = "[AppController] - Loading progress: 1";

// A request as the sweep names it: the client call, with the cloud function's name after
// a colon for "ExecuteFunction".
std::string RequestKey(std::string_view callName, const Platform::Json& request) {
    std::string key(callName);
    if (callName == Platform::BackendCallNames::EXECUTE_FUNCTION)
        key += ":" + request.value("FunctionName", std::string());
    return key;
}
std::string CallNameOf(const std::string& key) {
    return key.substr(0, key.find(':'));
}

// Where the silence starts: at the `occurrence`-th request of `key`; then every call goes
// unanswered, or only the calls of that request's client call name.
struct SilenceCase {
    const char* key;
    int occurrence;
    bool everyCall;
};

// The local backend, recording the requests it is sent, which goes silent at the case's
// request (that request's answer is the first lost).
class SilencingTransport : public Platform::IBackendTransport {
public:
    SilencingTransport(Platform::IBackendTransport& backend, const SilenceCase& silence)
        : _backend(backend), _silence(silence) {}

    bool silenced = false;
    std::vector<std::string> keys;

    Platform::BackendCallResult Call(std::string_view callName, const Platform::Json& request,
                                     const std::string& session) override {
        const std::string key = RequestKey(callName, request);
        keys.push_back(key);
        if (!silenced && key == _silence.key && ++_seen == _silence.occurrence) {
            silenced = true;
            if (_silence.everyCall)
                Platform::BackendClient::SetNoAnswer(true);
            else
                Platform::BackendClient::SetNoAnswer(std::string(callName), true);
        }
        return _backend.Call(callName, request, session);
    }

    void AnswerAgain() const {
        Platform::BackendClient::SetNoAnswer(false);
        Platform::BackendClient::SetNoAnswer(CallNameOf(_silence.key), false);
    }

private:
    Platform::IBackendTransport& _backend;
    SilenceCase _silence;
    int _seen = 0;
};

// Every request a fresh launch sends before its first scene, the repeated one at its first
// and last send; the coverage test below keeps the list whole.
const SilenceCase EVERY_CALL_FROM[] = {
    {"LoginWithCustomID", 1, true},
    {"GetTitleData", 1, true},
    {"GetPlayerStatistics", 1, true},
    {"GetCatalogItems", 1, true},
    {"GetStoreItems", 1, true},
    {"GetStoreItems", 9, true},
    {"GetUserReadOnlyData", 1, true},
    {"UpdateUserData", 1, true},
    {"GetLeaderboard", 1, true},
    {"GetLeaderboard", 2, true},
    {"GetLeaderboardAroundPlayer", 1, true},
    {"GetLeaderboardAroundPlayer", 2, true},
    {"UpdateAvatarUrl", 1, true},
    {"ExecuteFunction:InventoryVCAction_UpdateVirtualCurrency", 1, true},
    {"ExecuteFunction:FreeBoxAction_Initialize_v2", 1, true},
    {"ExecuteFunction:FreeTVReward_GetRewardData_v3", 1, true},
    {"ExecuteFunction:NoAdsReward_Initialize", 1, true},
    {"ExecuteFunction:Characters_Initialize_v2", 1, true},
    {"ExecuteFunction:OfferAction_GetUserOfferData_v2", 1, true},
    {"ExecuteFunction:SeasonPass_InitPlayerData_v4", 1, true},
    // Untimed: a silent answer leaves Blacktop waiting, not the launch.
    {"ExecuteFunction:Blacktop_Initialize", 1, true},
    // The first King's Cup opens at the launch and asks for its opponents.
    {"ExecuteFunction:AI_GetPlayerProfile", 1, true},
    {"GetUserInventory", 1, true},
    {"ExecuteFunction:Player_UpdateProfile", 1, true},
    {"GetPlayerProfile", 1, true},
};
// Every client call the launch makes, silent alone from its first request.
const SilenceCase ONE_CALL_FROM[] = {
    {"LoginWithCustomID", 1, false},
    {"GetTitleData", 1, false},
    {"GetPlayerStatistics", 1, false},
    {"GetCatalogItems", 1, false},
    {"GetStoreItems", 1, false},
    {"GetUserReadOnlyData", 1, false},
    {"UpdateUserData", 1, false},
    {"GetLeaderboard", 1, false},
    {"GetLeaderboardAroundPlayer", 1, false},
    {"UpdateAvatarUrl", 1, false},
    {"ExecuteFunction:InventoryVCAction_UpdateVirtualCurrency", 1, false},
    {"GetUserInventory", 1, false},
    {"GetPlayerProfile", 1, false},
};

class SilentBackendLaunchTest : public AppLaunchTestFixture,
                                public ::testing::WithParamInterface<SilenceCase> {
protected:
    // The waits run to a minute and more: frames of 0.1 s keep the sweep short.
    SilentBackendLaunchTest() { frameSeconds = 0.1f; }
    // The app goes before the transport it talks through.
    ~SilentBackendLaunchTest() override { StopApp(); }

    void StartSilencing(const SilenceCase& silence) {
        transport = std::make_unique<SilencingTransport>(*backend, silence);
        StartApp([this] { Platform::BackendClient::SetTransport(transport.get()); });
    }

    std::unique_ptr<SilencingTransport> transport;
};

std::string CaseName(const ::testing::TestParamInfo<SilenceCase>& info) {
    std::string name =
        std::string(info.param.everyCall ? "EveryCallFrom_" : "OnlyThisCall_") + info.param.key;
    for (char& c : name)
        if (c == ':') c = '_';
    return name + "_" + std::to_string(info.param.occurrence);
}

TEST_P(SilentBackendLaunchTest, TheLaunchReachesTheFirstSceneOrTheNoServerViewWhoseRetryFinishesIt) {
    StartSilencing(GetParam());
    // Three tries of 5 s, then three re-sends of the launch's entries, with room to spare.
    const bool ended = RunUntil([&] { return NoServerViewShown() || CurrentScene() == FIRST_SCENE; }, 120.0);
    ASSERT_TRUE(transport->silenced) << "the launch never sent " << GetParam().key;
    ASSERT_TRUE(ended) << "the launch hangs at " << LoggedProgress().back();
    if (NoServerViewShown()) {
        EXPECT_FALSE(Logged(LAUNCH_DONE));
        transport->AnswerAgain();
        RetryFromNoServerView();
        ASSERT_TRUE(RunUntilScene(FIRST_SCENE, 30.0)) << "after the Retry at " << LoggedProgress().back();
    }
    EXPECT_TRUE(Logged(LAUNCH_DONE));
}

INSTANTIATE_TEST_SUITE_P(EveryCall, SilentBackendLaunchTest, ::testing::ValuesIn(EVERY_CALL_FROM), CaseName);
INSTANTIATE_TEST_SUITE_P(OneCall, SilentBackendLaunchTest, ::testing::ValuesIn(ONE_CALL_FROM), CaseName);

using SilentBackendSweepTest = SilentBackendLaunchTest;

TEST_F(SilentBackendSweepTest, TheSweepStartsTheSilenceAtEveryRequestAFreshLaunchSends) {
    StartSilencing({"none", 1, true});
    ASSERT_TRUE(RunUntilScene(FIRST_SCENE));

    std::map<std::string, int> sent;
    for (const std::string& key : transport->keys) ++sent[key];
    std::map<std::string, int> everyCallFrom;
    for (const SilenceCase& c : EVERY_CALL_FROM)
        everyCallFrom[c.key] = std::max(everyCallFrom[c.key], c.occurrence);
    EXPECT_EQ(everyCallFrom, sent) << "each request once, a repeated one at its last send";

    std::set<std::string> callNames;
    for (const auto& [key, count] : sent) callNames.insert(CallNameOf(key));
    std::set<std::string> oneCallFrom;
    for (const SilenceCase& c : ONE_CALL_FROM) oneCallFrom.insert(CallNameOf(c.key));
    EXPECT_EQ(oneCallFrom, callNames);
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
