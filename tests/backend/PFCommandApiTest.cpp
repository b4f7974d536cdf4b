/*
 * Sends backend requests through command objects against the local backend and checks how one
 * ends: success, failure, time-out after three tries, or refusal before anything is sent. The
 * fixture holds one login command with its outcomes recorded, while tests that need a fresh state
 * make their own commands. Switches on the static client lose, delay or fail calls; they act on
 * calls sent after they are set, so their order around a send decides which try is hit. The later
 * tests cover callbacks handed in with a single send, which run beside the command's events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackendTestFixture.h"
#include "backend/api/PFCommand_GetLeaderboardAroundPlayer.h"
#include "backend/api/PFCommand_Login.h"
#include "backend/api/PFCommand_TitleDataGet.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::BackendCallNames;
using Platform::BackendError;
using Platform::BackendErrorCode;

// The outcomes one request object reported, with the frame-loop time of each.
template <typename TCommand>
struct Outcomes {
    // Successes and time-outs keep just the moment they came; failures keep the error, since the
    // tests check its code and message.
    std::vector<double> successes;
    std::vector<BackendError> failures;
    std::vector<double> timeOuts;

    // The handlers hold the address of this object and of the engine, so both must stay in place
    // for as long as the command can still report. Copying the recorder would leave the handlers
    // writing into the first one.
    void Watch(TCommand& command, const Engine& engine) {
        command.OnRequestSuccessEvent.Add(
            [this, &engine](Core::KEventSender, const typename TCommand::SuccessEventArgs&) {
                successes.push_back(engine.UnscaledTime());
            });
        command.OnRequestFailEvent.Add([this](Core::KEventSender, const typename TCommand::FailEventArgs& e) {
            failures.push_back(e.Error);
        });
        command.OnRequestTimeOutEvent.Add(
            [this, &engine](Core::KEventSender, const typename TCommand::TimeOutEventArgs&) {
                timeOuts.push_back(engine.UnscaledTime());
            });
    }
};

// The base fixture sets the timer source and the frame loop in its constructor, so both are in
// place before the login command, a field here, is constructed.
class PFCommandApiTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        PlayFabLoginDataStore::SetPlayerLoginGuid("device-under-test");
        login.Begin();
        loginOutcomes.Watch(login, engine);
    }

    // The false leaves out the check for a logged-in player, which a login could not pass.
    void SendLogin() { login.Request(PFCommand_Login::RequestModel{}, false); }
    // Frame-loop times at which the login's tries went out.
    std::vector<double> LoginTryTimes() const {
        // Turns frame numbers into seconds: a call sent 50 frames after firstFrame at 0.1 s a
        // frame went out at 5.0 s. This holds only if firstFrame was taken before the first send
        // and the frames since then all lasted dt.
        std::vector<double> times;
        for (const auto& call : Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID))
            times.push_back(static_cast<double>(call.Frame - firstFrame) * dt);
        return times;
    }

    // Must equal the frame time the test really runs with, or the try times come out wrong.
    float dt = 0.1f;
    std::int64_t firstFrame = 0;
    PFCommand_Login login;
    Outcomes<PFCommand_Login> loginOutcomes;
};

// --- time-outs and tries ---

class PFCommandApiTimingTest : public PFCommandApiTest, public ::testing::WithParamInterface<float> {};

TEST_P(PFCommandApiTimingTest, ThreeUnansweredTriesOfFiveSecondsTimeOutAtAboutFifteenSeconds) {
    dt = GetParam();
    BackendClient::SetNoAnswer(true);
    // Taken before the send, because the first try goes out at once, in this very frame.
    firstFrame = engine.FrameCount();
    SendLogin();
    ASSERT_TRUE(RunUntil([&] { return !loginOutcomes.timeOuts.empty(); }, 20.0, dt));

    // Each try ends at the first 0.5 s tick of its timer at or after 5 s; the next try goes
    // out in that same frame.
    std::vector<double> tries = LoginTryTimes();
    ASSERT_EQ(tries.size(), 3u);
    for (std::size_t i = 1; i < tries.size(); ++i) {
        EXPECT_GE(tries[i] - tries[i - 1], 5.0 - 1e-6);
        // A try may overrun 5 s by up to one timer tick and one frame. At 0.3 s a frame that
        // allows just under 5.8 s a try, and under 17.4 s for all three, so the 20 s limit above
        // leaves room.
        EXPECT_LT(tries[i] - tries[i - 1], 5.0 + 0.5 + dt);
    }
    const double timeOut = loginOutcomes.timeOuts[0];
    EXPECT_GE(timeOut, 15.0 - 1e-6);
    EXPECT_LT(timeOut, 15.0 + 3 * (0.5 + dt));
    EXPECT_EQ(login.State(), PFCommandRequestState::TimeOut);
    // The counter is back at zero after a time-out, so it does not keep the number of tries used.
    EXPECT_EQ(login.RequestCounter(), 0);
    EXPECT_TRUE(loginOutcomes.failures.empty());
    EXPECT_TRUE(log.Contains("PFCommand_Login: Request - (Try: 3)"));
    EXPECT_TRUE(log.Contains("PFCommand_Login: OnTimerStop"));
}

// Half a second is a whole number of frames at 0.1 s (5) and at 1/60 s (30), but not at 0.3 s,
// where a tick can only be noticed at 0.6 s. That last value tests the frame's share of the
// allowed overrun.
INSTANTIATE_TEST_SUITE_P(FrameTimes, PFCommandApiTimingTest, ::testing::Values(0.1f, 1.0f / 60.0f, 0.3f));

// Try 1 is lost at 0 s. Try 2 goes out at about 5 s and is answered 7 s later, at about 12 s,
// while try 3, sent at about 10 s and lost, is still being timed. An answer counts for the
// request, whichever try it belongs to.
TEST_F(PFCommandApiTest, AnAnswerToTheSecondTryArrivingDuringTheThirdIsAccepted) {
    BackendClient::SetNoAnswer(BackendCallNames::LOGIN_WITH_CUSTOM_ID, true);
    SendLogin();  // try 1: lost
    BackendClient::SetNoAnswer(BackendCallNames::LOGIN_WITH_CUSTOM_ID, false);
    BackendClient::SetLatency(BackendCallNames::LOGIN_WITH_CUSTOM_ID, 7.0f);
    ASSERT_TRUE(RunUntil([] { return Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size() == 2; }, 6.0));
    BackendClient::SetNoAnswer(BackendCallNames::LOGIN_WITH_CUSTOM_ID, true);  // try 3: lost

    ASSERT_TRUE(RunUntil([&] { return !loginOutcomes.successes.empty(); }, 10.0));
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 3u);
    EXPECT_NEAR(loginOutcomes.successes[0], 12.0, 0.25);
    EXPECT_EQ(login.State(), PFCommandRequestState::Success);

    // The third try's timer was stopped by the answer: no time-out follows.
    engine.RunFor(10.0, 0.1f);
    // Try 3 would have run out at about 15 s, and the frames run here reach about 22 s, so a timer
    // left going would have shown.
    EXPECT_TRUE(loginOutcomes.timeOuts.empty());
    EXPECT_EQ(loginOutcomes.successes.size(), 1u);
}

// Only the first try is ever answered, at 16 s, while the request gives up at about 15 s. The one
// pending reply is that answer, still on its way when the time-out is reported.
TEST_F(PFCommandApiTest, AnAnswerAfterTheTimeOutIsDropped) {
    BackendClient::SetLatency(BackendCallNames::LOGIN_WITH_CUSTOM_ID, 16.0f);
    SendLogin();  // try 1: answered at 16 s
    BackendClient::SetNoAnswer(BackendCallNames::LOGIN_WITH_CUSTOM_ID, true);
    ASSERT_TRUE(RunUntil([&] { return !loginOutcomes.timeOuts.empty(); }, 16.0));
    EXPECT_EQ(BackendClient::PendingReplyCount(), 1);

    engine.RunFor(2.0, 0.1f);
    EXPECT_EQ(BackendClient::PendingReplyCount(), 0);
    EXPECT_TRUE(loginOutcomes.successes.empty());
    EXPECT_EQ(login.State(), PFCommandRequestState::TimeOut);
    EXPECT_TRUE(log.Contains("PFCommand_Login: OnRequestSuccess: Return -> TimeOut!"));
}

TEST_F(PFCommandApiTest, AnErrorReplyIsReportedOnceAndNeverRetried) {
    // Just one call is set to fail, so a retry would have gone out as a second call. The 20 s that
    // follow are longer than three full tries.
    BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::InvalidParams, "bad"), 1,
                                 BackendCallNames::LOGIN_WITH_CUSTOM_ID);
    SendLogin();
    engine.RunFor(20.0, 0.1f);
    ASSERT_EQ(loginOutcomes.failures.size(), 1u);
    EXPECT_EQ(loginOutcomes.failures[0].Code(), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 1u);
    EXPECT_TRUE(loginOutcomes.timeOuts.empty());
    EXPECT_EQ(login.State(), PFCommandRequestState::Fail);
}

// With no timer nothing ends the wait: after 30 s, twice the usual time-out, the request is still
// Waiting after its single try. Whoever sends this way must handle a missing answer.
TEST_F(PFCommandApiTest, AnUntimedSendLogsTheCounterUnraisedAndNeverTimesOut) {
    BackendClient::SetNoAnswer(true);
    login.RequestWithoutTimer(PFCommand_Login::RequestModel{}, false);
    EXPECT_TRUE(log.Contains("PFCommand_Login: Request - (Try: 0)"));
    engine.RunFor(30.0, 0.1f);
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 1u);
    EXPECT_TRUE(loginOutcomes.timeOuts.empty());
    EXPECT_EQ(login.State(), PFCommandRequestState::Waiting);
}

// Two objects of one class would share a timer found by the class's name; the one that
// is answered would then end the other's try. Each has its own.
TEST_F(PFCommandApiTest, TwoObjectsOfOneClassTimeTheirTriesApart) {
    PFCommand_Login other;
    other.Begin();
    Outcomes<PFCommand_Login> otherOutcomes;
    otherOutcomes.Watch(other, engine);
    EXPECT_NE(login.TimerName(), other.TimerName());

    SendLogin();  // answered after the default latency
    // Switched after the first send, so the login keeps its answer and only the other object's
    // tries are lost.
    BackendClient::SetNoAnswer(true);
    other.Request(PFCommand_Login::RequestModel{}, false);
    ASSERT_TRUE(RunUntil([&] { return !loginOutcomes.successes.empty(); }, 1.0));

    // At most 5 s have passed by the end of this run, so each object has sent just its first try
    // and the count is 2. The other object then goes through its own three tries to about 15 s.
    engine.RunFor(4.0, 0.1f);
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 2u) << "the answer ended the other's try";
    ASSERT_TRUE(RunUntil([&] { return !otherOutcomes.timeOuts.empty(); }, 12.0));
    EXPECT_NEAR(otherOutcomes.timeOuts[0], 15.0, 0.7);
}

TEST_F(PFCommandApiTest, AnIdNamesTheTimer) {
    PFCommand_Login named;
    named.SetId("PFCommandApi_StoreItemGet_3");
    BackendClient::SetNoAnswer(true);
    named.Request(PFCommand_Login::RequestModel{}, false);
    EXPECT_EQ(named.TimerName(), "PFCommandApi_StoreItemGet_3");
    // CreateTimer gives back the timer already running under that name; a newly made one would not
    // be working.
    EXPECT_TRUE(timers->CreateTimer("PFCommandApi_StoreItemGet_3")->IsWorking());
}

// --- refusals ---

TEST_F(PFCommandApiTest, ARefusalFailsAtOnceWithConnectionErrorAndSendsNothing) {
    struct Case {
        const char* name;
        bool offline;
        bool loggedIn;
        bool withLoggedIn;
        bool refused;
    };
    // A request is refused when the device is offline, or when the login check is asked for and
    // nobody is logged in. The last two rows turn the check off, and then only being offline
    // matters.
    const Case cases[] = {
        {"offline, login check on", true, true, true, true},
        {"online, not logged in", false, false, true, true},
        {"online and logged in", false, true, true, false},
        {"login wrapper offline", true, false, false, true},
        {"login wrapper online, not logged in", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client's record is static and would carry the calls of earlier cases into the counts
        // below.
        BackendClient::ClearSentCalls();
        BackendClient::SetOffline(c.offline);
        PlayFabLoginDataStore::LoggedIn = c.loggedIn;
        PFCommand_TitleDataGet command;
        Outcomes<PFCommand_TitleDataGet> outcomes;
        outcomes.Watch(command, engine);
        if (c.withLoggedIn)
            command.Request(PFCommand_TitleDataGet::RequestModel{}, true);
        else
            command.Request(PFCommand_TitleDataGet::RequestModel{}, false);

        // No frame has run since the request, so the failure must be reported inside the call to
        // Request itself. An owner's fail handler can therefore run before Request returns.
        if (c.refused) {
            ASSERT_EQ(outcomes.failures.size(), 1u);
            EXPECT_EQ(outcomes.failures[0].Code(), BackendErrorCode::ConnectionError);
            EXPECT_EQ(outcomes.failures[0].ErrorMessage,
                      "PFCommand_TitleDataGet: Request: Return -> CheckAllowRequest");
            EXPECT_TRUE(BackendClient::SentCalls().empty());
            EXPECT_FALSE(timers->CreateTimer(command.TimerName())->IsWorking());
            EXPECT_EQ(command.State(), PFCommandRequestState::Fail);
        } else {
            EXPECT_TRUE(outcomes.failures.empty());
            EXPECT_EQ(command.State(), PFCommandRequestState::Waiting);
            EXPECT_EQ(BackendClient::SentCalls().size(), 1u);
        }
    }
}

// A request refused right after the object's last request failed or timed out is still
// reported: an owner that does not reset its object would otherwise wait for ever.
TEST_F(PFCommandApiTest, ARefusalAfterAFailureOrATimeOutIsStillReported) {
    for (bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut ? "after a time-out" : "after a failure");
        // The previous pass ends offline; without this its second request, and not its first,
        // would set the starting state.
        BackendClient::SetOffline(false);
        BackendClient::SetNoAnswer(timedOut);
        if (!timedOut)
            BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::InvalidParams, "bad"));
        PFCommand_Login command;
        Outcomes<PFCommand_Login> outcomes;
        outcomes.Watch(command, engine);
        command.Request(PFCommand_Login::RequestModel{}, false);
        ASSERT_TRUE(RunUntil([&] { return !outcomes.failures.empty() || !outcomes.timeOuts.empty(); }, 20.0));
        // One failure after an error reply, none after a time-out. The refusal must add exactly
        // one, giving 2 or 1.
        const std::size_t failuresBefore = outcomes.failures.size();

        BackendClient::SetOffline(true);
        command.Request(PFCommand_Login::RequestModel{}, false);
        ASSERT_EQ(outcomes.failures.size(), failuresBefore + 1);
        EXPECT_EQ(outcomes.failures.back().Code(), BackendErrorCode::ConnectionError);
        EXPECT_EQ(command.State(), PFCommandRequestState::Fail);
    }
}

// The id in the model is overwritten with the logged-in player's, and the display name and avatar
// are asked for though the model never mentions them. The other values go out as given.
TEST_F(PFCommandApiTest, TheAroundPlayerLeaderboardIsAlwaysAroundTheLoggedInPlayer) {
    PlayFabLoginDataStore::LoggedIn = true;
    PlayFabLoginDataStore::SetPlayFabId("PLAYER-ME");
    PFCommand_GetLeaderboardAroundPlayer command;
    PFCommand_GetLeaderboardAroundPlayer::RequestModel model;
    model.Data.PlayFabId = "PLAYER-OTHER";
    model.Data.StatisticName = "Crown";
    model.Data.MaxResultsCount = 100;
    command.Request(model, true);
    auto sent = Sent(BackendCallNames::GET_LEADERBOARD_AROUND_PLAYER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Request["PlayFabId"], "PLAYER-ME");
    EXPECT_EQ(sent[0].Request["MaxResultsCount"], 100);
    EXPECT_EQ(sent[0].Request["ProfileConstraints"]["ShowDisplayName"], true);
    EXPECT_EQ(sent[0].Request["ProfileConstraints"]["ShowAvatarUrl"], true);
}

// --- per-send callbacks ---

// What one send's callbacks heard, in order with the object's own events.
struct SendRecord : Platform::Trackable {
    std::vector<std::string> heard;

    // Passes itself as the owner of the callbacks. A time-out arrives through the error callback,
    // where IsTimeOut tells it from a real failure. The command is held by reference, so it must
    // be alive when an error is heard; a null order means that the sequence is not recorded.
    void Send(PFCommand_Login& command, std::vector<std::string>* order = nullptr) {
        command.Send(
            PFCommand_Login::RequestModel{}, false, this,
            [this, order](const PFCommand_Login::Result& result) {
                heard.push_back("success " + result.PlayFabId);
                if (order) order->push_back("callback");
            },
            [this, &command, order](const BackendError& error) {
                heard.push_back(command.IsTimeOut(error) ? "time-out" : "fail " + error.ErrorMessage);
                if (order) order->push_back("callback");
            });
    }
};

TEST_F(PFCommandApiTest, ASendHearsItsOutcomeOnceAfterTheEventsAndATimeOutAsAnError) {
    struct Case {
        const char* name;
        bool offline;
        bool noAnswer;
        bool errorReply;
        std::string heard;
    };
    const Case cases[] = {
        {"answered", false, false, false, "success"},
        {"error reply", false, false, true, "fail bad"},
        {"three tries unanswered", false, true, false, "time-out"},
        {"refused", true, false, false, "fail PFCommand_Login: Request: Return -> CheckAllowRequest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackendClient::SetOffline(c.offline);
        BackendClient::SetNoAnswer(c.noAnswer);
        if (c.errorReply)
            BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::InvalidParams, "bad"));
        PFCommand_Login command;
        std::vector<std::string> order;
        command.OnRequestSuccessEvent.Add(
            [&](Core::KEventSender, const PFCommand_Login::SuccessEventArgs&) { order.push_back("event"); });
        command.OnRequestFailEvent.Add(
            [&](Core::KEventSender, const PFCommand_Login::FailEventArgs&) { order.push_back("event"); });
        command.OnRequestTimeOutEvent.Add(
            [&](Core::KEventSender, const PFCommand_Login::TimeOutEventArgs&) { order.push_back("event"); });
        SendRecord record;
        record.Send(command, &order);
        // Long enough for the slowest case, three tries of 5 s; the others have ended well before.
        engine.RunFor(20.0, 0.1f);
        ASSERT_EQ(record.heard.size(), 1u);
        // Compares only the beginning, because a success is followed by a player id that the table
        // cannot know.
        EXPECT_EQ(record.heard[0].substr(0, c.heard.size()), c.heard);
        EXPECT_EQ(order, (std::vector<std::string>{"event", "callback"}));

        // The callbacks were spent: a later outcome of the object reaches only its events.
        BackendClient::SetOffline(true);
        // Offline, this request is refused on the spot, so a callback still held would already
        // have been heard by the next line.
        command.Request(PFCommand_Login::RequestModel{}, false);
        EXPECT_EQ(record.heard.size(), 1u);
        // The client's switches are static, so they are put back here and do not outlast the loop.
        BackendClient::SetOffline(false);
        BackendClient::SetNoAnswer(false);
    }
}

// One request at a time: a send while the request waits is a further try of it, and the
// callbacks of both sends complete with that request's next outcome.
TEST_F(PFCommandApiTest, ASendWhileTheRequestWaitsCompletesWithThatRequest) {
    BackendClient::SetLatency(BackendCallNames::LOGIN_WITH_CUSTOM_ID, 2.0f);
    SendRecord first;
    SendRecord second;
    first.Send(login);
    engine.RunFor(1.0, 0.1f);
    second.Send(login);
    EXPECT_TRUE(log.Contains("PFCommand_Login: Request - (Try: 2)"));
    ASSERT_TRUE(RunUntil([&] { return !first.heard.empty(); }, 3.0));
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard, first.heard) << "the same outcome, heard in the same frame";
    engine.RunFor(3.0, 0.1f);
    EXPECT_EQ(first.heard.size(), 1u) << "the second try's answer is dropped as Already Success";
    EXPECT_EQ(second.heard.size(), 1u);
}

TEST_F(PFCommandApiTest, AGoneOwnerOrAResetRequestHearsNothing) {
    BackendClient::SetLatency(BackendCallNames::LOGIN_WITH_CUSTOM_ID, 1.0f);
    {
        // The record dies at the closing brace, before its answer comes at 1 s. The command must
        // notice that the owner is gone and not call into it.
        SendRecord gone;
        gone.Send(login);
    }
    engine.RunFor(2.0, 0.1f);
    EXPECT_EQ(loginOutcomes.successes.size(), 1u) << "the events still hear the outcome";

    SendRecord reset;
    reset.Send(login);
    // Resetting drops the callbacks but does not recall the call already sent: its answer still
    // reaches the object's events, which is why the successes rise to 2.
    login.ResetRequest();
    engine.RunFor(2.0, 0.1f);
    EXPECT_TRUE(reset.heard.empty()) << "a reset request's callbacks are dropped";
    EXPECT_EQ(loginOutcomes.successes.size(), 2u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
