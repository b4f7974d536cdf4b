/*
 * Drives the static BackendClient against a recording transport and an Engine stepped by hand, to
 * pin down when answers arrive, which session a call carries and how faults are reported. A call
 * that passes the client's own checks reaches the transport at once, while its result waits in a
 * queue until a later frame runs one of the callbacks. Those callbacks write into an Outcome owned
 * by the test, which must therefore outlive the wait. Tests of calls that need a session run LogIn
 * first. Faults such as latency, offline mode, dropped answers and injected errors are set on the
 * client, not on the transport.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

using Names = BackendCallNames;

// A transport that records what reaches it and answers what the test set up.
class FakeTransport : public IBackendTransport {
public:
    // One call as the server would see it, held as copies so a test can inspect it after the call
    // has returned.
    struct Received {
        std::string name;
        Json request;
        std::string session;
    };

    // Records first, then looks the answer up by exact call name. A call without a prepared answer
    // succeeds with an empty object, so tests set up only the answers they care about. Lookups do
    // not use an answer up: it repeats until the test replaces it.
    BackendCallResult Call(std::string_view callName, const Json& request,
                           const std::string& session) override {
        received.push_back({std::string(callName), request, session});
        auto it = answers.find(std::string(callName));
        return it == answers.end() ? BackendCallResult::Success(Json::object()) : it->second;
    }

    std::vector<Received> received;
    // Read while the client's call is running, so an answer has to be stored before the call is
    // made, not merely before it is delivered.
    std::map<std::string, BackendCallResult> answers;
};

// The session ticket and the entity token have different values so that a test can tell which of
// the two a later call was sent with. The outer EntityToken is an object that holds the entity
// and, under the same name, the token string.
Json LoginAnswer() {
    return {{"PlayFabId", "ABCDEF0123456789"},
            {"SessionTicket", "ticket-1"},
            {"NewlyCreated", true},
            {"EntityToken",
             {{"Entity", {{"Id", "E1"}, {"Type", "title_player_account"}}}, {"EntityToken", "entity-1"}}}};
}

// What one call's callbacks saw, and on which frame.
struct Outcome {
    // A count rather than a flag, so an answer delivered twice would be noticed.
    int successes = 0;
    std::optional<BackendError> error;
    // Stays -1 until either callback runs, which lets a test check for silence without asking
    // about success and error separately.
    std::int64_t frame = -1;
};

// The callback keeps a reference to the outcome and the raw copy pointer, so both must live until
// the answer is delivered or discarded. R can be deduced only when a copy target is passed; other
// callers have to name the result type.
template <typename R>
BackendClient::SuccessCallback<R> Succeeds(Outcome& outcome, R* copy = nullptr) {
    return [&outcome, copy](const R& result) {
        ++outcome.successes;
        outcome.frame = Engine::Current().FrameCount();
        if (copy) *copy = result;
    };
}

BackendClient::ErrorCallback Fails(Outcome& outcome) {
    return [&outcome](const BackendError& error) {
        outcome.error = error;
        outcome.frame = Engine::Current().FrameCount();
    };
}

// The engine and transport are members, so each test begins with frame-driven delivery of its own
// and with empty lists of received calls and prepared answers.
class BackendClientTest : public ::testing::Test {
protected:
    void SetUp() override { BackendClient::SetTransport(&transport); }

    // Runs a whole login, then clears the record so that later size checks count only the test's
    // own calls. The answer has to arrive before this returns, because the callbacks refer to the
    // local outcome.
    void LogIn() {
        transport.answers[Names::LOGIN_WITH_CUSTOM_ID] = BackendCallResult::Success(LoginAnswer());
        Outcome outcome;
        BackendClient::LoginWithCustomID({}, Succeeds<PlayFab::LoginResult>(outcome), Fails(outcome));
        engine.RunFor(1.0, 0.02f);
        ASSERT_EQ(outcome.successes, 1);
        transport.received.clear();
    }

    Engine engine;
    FakeTransport transport;
};

// An answer is due on the first frame at which the elapsed time reaches the latency, but never
// before the next frame. At 0.02 s a frame, 0.1 s takes five frames: four reach only 0.08 and must
// stay silent. Zero latency still costs one frame.
TEST_F(BackendClientTest, AnswerArrivesOnALaterFrameAfterItsLatency) {
    LogIn();
    struct Case {
        float latency;
        int framesUntilAnswer;  // at 0.02 s a frame
    } cases[] = {{0.0f, 1}, {0.02f, 1}, {0.1f, 5}, {0.5f, 25}};
    for (const Case& c : cases) {
        BackendClient::SetLatency(c.latency);
        Outcome outcome;
        const std::int64_t sent = engine.FrameCount();
        BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(outcome), Fails(outcome));
        EXPECT_EQ(transport.received.size(), 1u) << "the server is asked at once";
        EXPECT_EQ(outcome.successes, 0) << "never inside the call";
        engine.Run(c.framesUntilAnswer - 1, 0.02f);
        EXPECT_EQ(outcome.successes, 0) << c.latency;
        engine.Tick(0.02f);
        EXPECT_EQ(outcome.successes, 1) << c.latency;
        EXPECT_EQ(outcome.frame, sent + c.framesUntilAnswer) << c.latency;
        // Each case expects exactly one received call, so the previous one must not remain.
        transport.received.clear();
    }
}

TEST_F(BackendClientTest, LatencyCountsUnscaledFrameTimeAndMayDifferPerCall) {
    LogIn();
    engine.SetTimeScale(0.0f);
    BackendClient::SetLatency(0.1f);
    // The latency set for a name overrides the general one for that call only. Five frames make
    // 0.1 s and release the catalog; ten more make 0.3 s and release the title data, although it
    // was sent first.
    BackendClient::SetLatency(Names::GET_TITLE_DATA, 0.3f);
    Outcome slow, fast;
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(slow), Fails(slow));
    BackendClient::GetCatalogItems({}, Succeeds<PlayFab::GetCatalogItemsResult>(fast), Fails(fast));
    engine.Run(5, 0.02f);
    EXPECT_EQ(fast.successes, 1) << "a stopped game clock does not hold answers back";
    EXPECT_EQ(slow.successes, 0);
    engine.Run(10, 0.02f);
    EXPECT_EQ(slow.successes, 1);
}

TEST_F(BackendClientTest, ACallbackThatCallsAgainIsAnsweredOnALaterFrame) {
    LogIn();
    BackendClient::SetLatency(0.0f);
    Outcome second;
    std::int64_t firstFrame = -1;
    BackendClient::GetTitleData(
        {},
        [&](const PlayFab::GetTitleDataResult&) {
            firstFrame = Engine::Current().FrameCount();
            // Queues a new answer while the current ones are being delivered. With zero latency it
            // is due immediately, so a delivery pass that also picked up new entries would answer
            // it in the same frame and could go on without end if callbacks kept calling.
            BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(second), Fails(second));
        },
        nullptr);
    engine.Tick(0.02f);
    EXPECT_EQ(second.successes, 0);
    engine.Tick(0.02f);
    EXPECT_EQ(second.successes, 1);
    EXPECT_EQ(second.frame, firstFrame + 1);
}

TEST_F(BackendClientTest, LoginTakesOnItsSessionForLaterCalls) {
    // This test skips LogIn because it needs the state before any session exists. The refusal is
    // made by the client itself, yet still comes through the failure callback on a later frame.
    Outcome refused;
    BackendClient::GetUserInventory({}, Succeeds<PlayFab::GetUserInventoryResult>(refused), Fails(refused));
    engine.Tick(0.02f);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->Code(), BackendErrorCode::NotAuthenticated);
    EXPECT_TRUE(transport.received.empty()) << "a call without a session never leaves the device";

    BackendClient::SetTitleId("T1");
    transport.answers[Names::LOGIN_WITH_CUSTOM_ID] = BackendCallResult::Success(LoginAnswer());
    Outcome login;
    PlayFab::LoginResult result;
    PlayFab::LoginWithCustomIDRequest request;
    request.CustomId = "device-1";
    request.CreateAccount = true;
    BackendClient::LoginWithCustomID(request, Succeeds(login, &result), Fails(login));
    // The transport has already answered at this point; the client applies the session only on
    // delivery.
    EXPECT_FALSE(BackendClient::IsClientLoggedIn()) << "the session is taken on when the answer arrives";
    ASSERT_EQ(transport.received.size(), 1u);
    EXPECT_EQ(transport.received[0].session, "");
    EXPECT_EQ(transport.received[0].request["TitleId"], "T1");
    EXPECT_EQ(transport.received[0].request["CustomId"], "device-1");
    EXPECT_EQ(transport.received[0].request["CreateAccount"], true);
    engine.RunFor(0.2, 0.02f);

    ASSERT_EQ(login.successes, 1);
    EXPECT_TRUE(BackendClient::IsClientLoggedIn());
    EXPECT_EQ(BackendClient::PlayFabId(), "ABCDEF0123456789");
    EXPECT_EQ(BackendClient::Entity().Id, "E1");
    ASSERT_TRUE(result.AuthenticationContext);
    EXPECT_EQ(result.AuthenticationContext->ClientSessionTicket, "ticket-1");
    EXPECT_EQ(result.AuthenticationContext->EntityToken, "entity-1");

    // Null callbacks are accepted, and no frame is run here because the transport records calls at
    // once. The login was not cleared from the record, so these three calls sit at indexes 1 to 3.
    BackendClient::GetUserInventory({}, nullptr, nullptr);
    PlayFab::ExecuteFunctionRequest function;
    function.FunctionName = "Grant";
    BackendClient::ExecuteFunction(function, nullptr, nullptr);
    PlayFab::GetAccountInfoRequest other;
    other.AuthenticationContext =
        PlayFab::AuthenticationContext{"P2", "ticket-2", "entity-2", "E2", "title_player_account"};
    BackendClient::GetAccountInfo(other, nullptr, nullptr);
    ASSERT_EQ(transport.received.size(), 4u);
    EXPECT_EQ(transport.received[1].session, "ticket-1");
    EXPECT_EQ(transport.received[2].session, "entity-1") << "cloud functions run on the entity token";
    EXPECT_EQ(transport.received[2].request["Entity"]["Id"], "E1");
    EXPECT_EQ(transport.received[2].request["GeneratePlayStreamEvent"], nullptr);
    EXPECT_EQ(transport.received[3].session, "ticket-2") << "a request's own context wins";
    // The context supplies the session and is left out of the body that goes to the server.
    EXPECT_FALSE(transport.received[3].request.contains("AuthenticationContext"));

    BackendClient::ForgetAllCredentials();
    EXPECT_FALSE(BackendClient::IsClientLoggedIn());
    EXPECT_EQ(BackendClient::PlayFabId(), "");
}

TEST_F(BackendClientTest, ServerErrorsAndUnreadableAnswersReachTheFailureCallback) {
    LogIn();
    transport.answers[Names::PURCHASE_ITEM] =
        BackendCallResult::Failure(BackendError::Make(BackendErrorCode::InsufficientFunds, "Not enough GO"));
    // The transport reports success, but Inventory is a string where a list is expected. The
    // client must turn that into a parse error naming the field, rather than call the success
    // callback with a half-read result.
    transport.answers[Names::GET_USER_INVENTORY] = BackendCallResult::Success({{"Inventory", "not a list"}});
    Outcome purchase, inventory;
    BackendClient::PurchaseItem({}, Succeeds<PlayFab::PurchaseItemResult>(purchase), Fails(purchase));
    BackendClient::GetUserInventory({}, Succeeds<PlayFab::GetUserInventoryResult>(inventory),
                                    Fails(inventory));
    engine.RunFor(0.2, 0.02f);

    ASSERT_TRUE(purchase.error);
    EXPECT_EQ(purchase.successes, 0);
    EXPECT_EQ(purchase.error->ErrorCode, 1059);
    EXPECT_EQ(purchase.error->Error, "InsufficientFunds");
    EXPECT_EQ(purchase.error->HttpCode, 400);
    EXPECT_NE(purchase.error->GenerateErrorReport().find("Not enough GO"), std::string::npos);
    ASSERT_TRUE(inventory.error);
    EXPECT_EQ(inventory.error->Code(), BackendErrorCode::JsonParseError);
    EXPECT_NE(inventory.error->ErrorMessage.find("Inventory"), std::string::npos);
}

TEST_F(BackendClientTest, WithoutATransportEveryCallFailsClearly) {
    BackendClient::SetTransport(nullptr);
    LogCapture log;
    Outcome outcome;
    // Login needs no session, so the call gets past the session check and fails for want of a
    // transport. Even this failure waits for the next frame.
    BackendClient::LoginWithCustomID({}, Succeeds<PlayFab::LoginResult>(outcome), Fails(outcome));
    EXPECT_FALSE(outcome.error);
    engine.Tick(0.02f);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->Code(), BackendErrorCode::ServiceUnavailable);
    EXPECT_TRUE(log.Contains("no backend service is plugged in"));
}

TEST_F(BackendClientTest, OfflineFailsOnTheNextFrameWithoutReachingTheServer) {
    LogIn();
    // A second of latency would mean 50 frames, so a failure after a single tick shows that the
    // latency was skipped.
    BackendClient::SetLatency(1.0f);
    BackendClient::SetOffline(true);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(BackendClient::IsOffline());
    Outcome outcome;
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(outcome), Fails(outcome));
    EXPECT_FALSE(outcome.error) << "not inside the call";
    engine.Tick(0.02f);
    ASSERT_TRUE(outcome.error) << "no latency for a call that never left";
    EXPECT_EQ(outcome.error->ErrorCode, 2);
    EXPECT_EQ(outcome.error->Error, "ConnectionError");
    EXPECT_TRUE(transport.received.empty());
    // The client's own list of sent calls includes one that the transport never saw.
    EXPECT_EQ(BackendClient::SentCalls().back().Fate, BackendClient::CallFate::Failed);

    // The headless runner's scripts set the device's reachability directly.
    Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Offline mode and the device's reachability are one state: setting either shows in the other.
    EXPECT_FALSE(BackendClient::IsOffline());
    Outcome online;
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(online), Fails(online));
    engine.RunFor(1.1, 0.02f);
    EXPECT_EQ(online.successes, 1);
}

TEST_F(BackendClientTest, NoAnswerLetsTheServerActButDropsTheAnswer) {
    LogIn();
    BackendClient::SetNoAnswer(Names::UPDATE_USER_DATA, true);
    Outcome dropped, answered;
    BackendClient::UpdateUserData({}, Succeeds<PlayFab::UpdateUserDataResult>(dropped), Fails(dropped));
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(answered), Fails(answered));
    // Two calls were sent but only one reply waits, because a dropped answer is never queued.
    EXPECT_EQ(BackendClient::PendingReplyCount(), 1);
    engine.RunFor(30.0, 0.02f);
    EXPECT_EQ(transport.received.size(), 2u) << "the server received both";
    EXPECT_EQ(dropped.successes, 0);
    EXPECT_FALSE(dropped.error);
    EXPECT_EQ(answered.successes, 1);
    // The dropped call is second from the end, since the title data call followed it.
    EXPECT_EQ(BackendClient::SentCalls()[BackendClient::SentCalls().size() - 2].Fate,
              BackendClient::CallFate::Dropped);

    BackendClient::SetNoAnswer(Names::UPDATE_USER_DATA, false);
    // A cloud function's own name drops its calls only.
    BackendClient::SetNoAnswer("Lost_Function", true);
    Outcome lostFunction, otherFunction;
    PlayFab::ExecuteFunctionRequest lost;
    lost.FunctionName = "Lost_Function";
    PlayFab::ExecuteFunctionRequest other;
    other.FunctionName = "Other_Function";
    // Both requests go out as the same backend call, so the filter has to match on FunctionName to
    // tell them apart.
    BackendClient::ExecuteFunction(lost, Succeeds<PlayFab::ExecuteFunctionResult>(lostFunction),
                                   Fails(lostFunction));
    BackendClient::ExecuteFunction(other, Succeeds<PlayFab::ExecuteFunctionResult>(otherFunction),
                                   Fails(otherFunction));
    engine.RunFor(30.0, 0.02f);
    EXPECT_EQ(lostFunction.successes + static_cast<int>(lostFunction.error.has_value()), 0);
    // Adding successes and errors checks that exactly one callback ran, whichever it was; for the
    // lost function the same sum must be 0.
    EXPECT_EQ(otherFunction.successes + static_cast<int>(otherFunction.error.has_value()), 1);
    BackendClient::SetNoAnswer("Lost_Function", false);
    BackendClient::SetNoAnswer(true);
    Outcome all;
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(all), Fails(all));
    engine.RunFor(30.0, 0.02f);
    EXPECT_EQ(all.successes, 0);
    EXPECT_FALSE(all.error);
    BackendClient::SetNoAnswer(false);
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(all), Fails(all));
    engine.RunFor(1.0, 0.02f);
    // The same outcome is reused on purpose: a total of 1 rather than 2 shows that the answer
    // dropped earlier is not delivered once dropping is turned off.
    EXPECT_EQ(all.successes, 1);
}

TEST_F(BackendClientTest, InjectedErrorsAnswerTheNextCallsWithoutTheServer) {
    LogIn();
    BackendError busy = BackendError::Make(BackendErrorCode::ServiceUnavailable, "busy");
    // The count of 2 covers only calls with this name. Of the three title data calls the first two
    // fail and the third reaches the server, as does the catalog call, which makes the two
    // received calls checked below.
    BackendClient::FailNextCalls(busy, 2, Names::GET_TITLE_DATA);
    // Sized up front because the callbacks hold references to the elements, which growing the
    // vector could invalidate.
    std::vector<Outcome> outcomes(4);
    for (int i = 0; i < 3; ++i) {
        BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(outcomes[i]),
                                    Fails(outcomes[i]));
    }
    BackendClient::GetCatalogItems({}, Succeeds<PlayFab::GetCatalogItemsResult>(outcomes[3]),
                                   Fails(outcomes[3]));
    // Four frames are 0.08 s, less than the default latency, so neither the injected errors nor
    // the real answers may have arrived.
    engine.Run(4, 0.02f);
    for (const Outcome& outcome : outcomes)
        EXPECT_EQ(outcome.frame, -1) << "an injected error keeps the latency";
    engine.RunFor(0.2, 0.02f);
    ASSERT_TRUE(outcomes[0].error);
    ASSERT_TRUE(outcomes[1].error);
    EXPECT_EQ(outcomes[0].error->ErrorMessage, "busy");
    EXPECT_EQ(outcomes[2].successes, 1) << "the count is used up";
    EXPECT_EQ(outcomes[3].successes, 1) << "other calls are not touched";
    EXPECT_EQ(transport.received.size(), 2u);

    BackendClient::FailNextCalls(busy);
    Outcome any;
    BackendClient::GetCatalogItems({}, Succeeds<PlayFab::GetCatalogItemsResult>(any), Fails(any));
    engine.RunFor(0.2, 0.02f);
    EXPECT_TRUE(any.error) << "without a name the next call of any kind";
}

TEST_F(BackendClientTest, ResetForgetsSessionFaultsAndWaitingAnswers) {
    LogIn();
    BackendClient::SetOffline(true);
    BackendClient::SetNoAnswer(true);
    BackendClient::SetLatency(3.0f);
    BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::UnknownError, "x"), 5);
    Outcome waiting;
    // One reply is waiting even though all answers are set to be dropped: a failure raised on the
    // device is still queued. That gives Reset something to discard.
    BackendClient::GetTitleData({}, Succeeds<PlayFab::GetTitleDataResult>(waiting), Fails(waiting));
    ASSERT_EQ(BackendClient::PendingReplyCount(), 1);

    BackendClient::Reset();
    EXPECT_EQ(BackendClient::PendingReplyCount(), 0);
    EXPECT_FALSE(BackendClient::IsClientLoggedIn());
    EXPECT_FALSE(BackendClient::IsOffline());
    EXPECT_EQ(BackendClient::Transport(), nullptr);
    EXPECT_TRUE(BackendClient::SentCalls().empty());
    EXPECT_FLOAT_EQ(BackendClient::Latency(Names::GET_TITLE_DATA), BackendClient::DEFAULT_LATENCY);
    // Longer than the 3 s latency set earlier, so a reply that had survived Reset would have been
    // delivered by now.
    engine.RunFor(5.0, 0.02f);
    EXPECT_FALSE(waiting.error);
    EXPECT_EQ(waiting.successes, 0);
}

// Works without the fixture because the engine has to be destroyed halfway through. The transport
// and the counter are declared outside the inner block, so they outlive the first engine, and both
// callbacks raise the same counter so that a late success or failure would show.
TEST(BackendReplyQueueTest, AnswersDieWithTheirEngine) {
    FakeTransport transport;
    BackendClient::SetTransport(&transport);
    int calls = 0;
    {
        Engine engine;
        BackendClient::LoginWithCustomID(
            {}, [&](const PlayFab::LoginResult&) { ++calls; }, [&](const BackendError&) { ++calls; });
        EXPECT_EQ(BackendClient::PendingReplyCount(), 1);
    }
    // The client's state is static, so a second engine could in principle deliver the first one's
    // reply. Running it for a second checks that the reply went away with its own engine.
    Engine next;
    next.RunFor(1.0, 0.02f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(BackendClient::PendingReplyCount(), 0);
}

}  // namespace
}  // namespace Tessaly::Platform
