/*
 * Takes commands through the request cycle against the local backend: a check that may refuse at
 * once, the send, tries timed by the TimerService, and an end in Success, Fail or TimeOut. Engine
 * time passes when a test calls Run or Tick, so a test scripts the backend, sends, lets frames
 * pass and then reads the events, State and FunctionCalls. An ordinary timed send tries at 0, 5
 * and 10 s and times out at 15 s, and the run lengths follow from that schedule. A Fail envelope
 * still ends in the success event; the failure event means that no usable answer came.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommandTestSupport.h"
#include "backend/commands/PFC_FreeBoxRefreshTimer.h"
#include "backend/commands/PFC_Matchmaking_AllowEnterMatch.h"
#include "backend/commands/PFC_StartUnlockProcess.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "contracts/FreeBoxRefreshTimer.h"
#include "contracts/MatchmakingAllowEnterMatch.h"
#include "contracts/StartUnlockProcess.h"
#include "platform/scene/Behaviour.h"

// The protocol every cloud-function command shares: the refusal, the sends and their
// parameters, the reply envelope, the replies that cannot be used, the tries and the time-out.
namespace Tessaly::Swishvale::Infrastructure::Backend::Testing {
namespace {

using Platform::BackendErrorCode;
using Platform::LogLevel;

const std::string REFRESH = Contracts::FreeBoxRefreshTimer::NAME;
const std::string START_UNLOCK = Contracts::StartUnlockProcess::NAME;
const std::string ALLOW_ENTER = Contracts::MatchmakingAllowEnterMatch::NAME;

Json StartUnlockData(const std::string& itemId) {
    return {{"ItemId", itemId},
            {"ItemInstanceId", "box-7"},
            {"UnlockInformation", {{"State", "InProgress"}, {"StartDate", 1}, {"EndDate", 2}}}};
}

// For scripted answers: ScriptedTransport passes its JSON on as the FunctionResult unchanged, so
// the envelope has to be built by hand.
Json Envelope(const Json& data) {
    return {{"responseResult",
             {{"Status", "Success"}, {"StatusCode", 200}, {"StatusMessage", "OK"}, {"Data", data}}}};
}

class PFCommandRequestTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        refresh.Init(REFRESH);
        startUnlock.Init(START_UNLOCK);
        allowEnter.Init(ALLOW_ENTER);
        Answer(REFRESH, CloudFunctionResult::Success({{"IsSuccess", true}}));
        Answer(START_UNLOCK, CloudFunctionResult::Success(StartUnlockData("box_gold")));
    }

    // Destroyed before the base fixture's members, so the event handlers Listen added go before
    // the Heard records they point at.
    PFC_FreeBoxRefreshTimer refresh;
    PFC_StartUnlockProcess startUnlock;
    PFC_Matchmaking_AllowEnterMatch allowEnter;
};

// --- refusal ---

TEST_F(PFCommandRequestTest, ARefusalFailsAtOnceEveryTimeAndSendsNothing) {
    struct Case {
        const char* name;
        void (*cut)();
    };
    const Case cases[] = {{"offline", [] { BackendClient::SetOffline(true); }},
                          {"logged out", [] {
                               BackendClient::ForgetAllCredentials();
                               Swishvale::Backend::PlayFabLoginDataStore::LoggedIn = false;
                           }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PFC_FreeBoxRefreshTimer command;
        command.Init(REFRESH);
        Heard& heard = Listen(command);
        c.cut();

        // No frame runs before the next check, so the failure event must be raised inside Request
        // itself. The ASSERT then guards LastError, which reads errors.back() and needs at least
        // one error.
        command.Request(false);
        ASSERT_EQ(heard.failures, 1);
        EXPECT_EQ(heard.LastError().ErrorMessage, REFRESH + ": Request: Return -> CheckAllowRequest");
        EXPECT_EQ(heard.LastError().Code(), BackendErrorCode::ConnectionError);
        EXPECT_EQ(heard.LastError().CustomData, Json::object());
        EXPECT_EQ(command.State(), PFCommandRequestState::Fail);

        // Refused again after the refusal: the caller hears of it again.
        command.SendWithoutTimer({}, nullptr, {});
        EXPECT_EQ(heard.failures, 2);
        // Longer than the 15 s a timed request may take, so a timer started in spite of the
        // refusal would show up as another failure.
        Run(16.0);
        EXPECT_EQ(heard.failures, 2);
        EXPECT_EQ(heard.successes, 0);
        EXPECT_TRUE(FunctionCalls().empty());

        // Online before LogIn, whose own login call needs the connection. LogIn also clears the
        // sent calls, so the next case again starts from none.
        BackendClient::SetOffline(false);
        LogIn();
    }
}

TEST_F(PFCommandRequestTest, AfterASuccessARefusalRaisesTheFailureEvent) {
    Heard& heard = Listen(refresh);
    refresh.Request(false);
    Run(0.3);
    ASSERT_EQ(heard.successes, 1);

    BackendClient::SetOffline(true);
    refresh.Request(false);
    EXPECT_EQ(heard.failures, 1);
    EXPECT_EQ(refresh.State(), PFCommandRequestState::Fail);
}

TEST_F(PFCommandRequestTest, AHandlerThatSendsAgainFromTheFailureEventIsPutOffToTheNextFrame) {
    int failures = 0;
    // Offline, a send is refused inside Send and raises this event, so a handler that sent again
    // at once would recurse without end. The nested send is held until the next frame instead,
    // which gives one failure per tick: 1 after Send, then 2, then 3.
    startUnlock.OnRequestFailEvent.Add([&](Core::KEventSender, const OnCommandRequestFailEventArgs&) {
        ++failures;
        startUnlock.Send(InventoryItemRequestData{"box-7"}, nullptr, {});
    });
    Heard& heard = Listen(startUnlock);
    BackendClient::SetOffline(true);

    startUnlock.Send(InventoryItemRequestData{"box-7"}, nullptr, {});
    EXPECT_EQ(failures, 1);
    engine.Tick(FRAME);
    EXPECT_EQ(failures, 2);
    engine.Tick(FRAME);
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(FunctionCalls().empty());

    // Back online: the send put off last goes out and is answered.
    BackendClient::SetOffline(false);
    // The third failure's handler left one send waiting; it goes out within these four frames and
    // is answered. The refused sends never became calls, hence the single ExecuteFunction.
    Run(0.4);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(heard.successes, 1);
    EXPECT_EQ(FunctionCalls().size(), 1u);
    EXPECT_EQ(startUnlock.State(), PFCommandRequestState::Success);
}

// --- calls ---

// Two sends of one command at once: each caller hears its own reply, the events hear both.
TEST_F(PFCommandRequestTest, TwoCallsInFlightEachGetTheirOwnReplyAndTheEventsHearBoth) {
    // Takes the place of the fixed answer from SetUp and derives the ItemId from the parameters,
    // so box-1 is answered with item-of-box-1 and each reply shows which call it belongs to.
    service->RegisterFunction(START_UNLOCK, [](CloudFunctionContext&, const Json& parameters) {
        return CloudFunctionResult::Success(
            StartUnlockData("item-of-" + parameters.value("ItemInstanceId", "")));
    });
    Heard& heard = Listen(startUnlock);
    std::vector<std::string> replies;
    auto keep = [&replies](const std::string& caller) {
        return [&replies, caller](const PFC_StartUnlockProcess::Reply& reply) {
            replies.push_back(caller + ":" + reply.Data->ItemId);
        };
    };
    Platform::Trackable first, second;
    startUnlock.SendWithoutTimer(InventoryItemRequestData{"box-1"}, &first, keep("first"));
    startUnlock.Send(InventoryItemRequestData{"box-2"}, &second, keep("second"));
    EXPECT_EQ(FunctionCalls().size(), 2u);

    Run(0.5);
    EXPECT_EQ(replies, (std::vector<std::string>{"first:item-of-box-1", "second:item-of-box-2"}));
    EXPECT_EQ(heard.successes, 2);
    EXPECT_EQ(startUnlock.Response()->Data->ItemId, "item-of-box-2");
    // The first reply has already put the command in Success; the second must count as the answer
    // to its own call, not as a late duplicate.
    EXPECT_FALSE(log.Contains("Already Success!"));
}

TEST_F(PFCommandRequestTest, AnOwnerGoneBeforeTheOutcomeHearsNothing) {
    Heard& heard = Listen(startUnlock);
    int heardByOwner = 0;
    auto owner = std::make_unique<Platform::Trackable>();
    startUnlock.Send(
        InventoryItemRequestData{"box-7"}, owner.get(), [&](const auto&) { ++heardByOwner; },
        [&](const BackendError&) { ++heardByOwner; });
    // The owner dies while the call is in flight. Its callbacks must then be skipped, since what
    // they use may have gone with it, while the command's events still fire.
    owner.reset();
    Run(0.5);
    EXPECT_EQ(heard.successes, 1);

    // Its time-out too reaches only the events.
    owner = std::make_unique<Platform::Trackable>();
    BackendClient::SetNoAnswer(true);
    // A single try times out after 5 s, within the 6 s run below.
    startUnlock.SendOnce(InventoryItemRequestData{"box-7"}, owner.get(), nullptr,
                         [&](const BackendError&) { ++heardByOwner; });
    owner.reset();
    Run(6.0);
    EXPECT_EQ(heard.failures, 1);
    EXPECT_EQ(heardByOwner, 0);
}

TEST_F(PFCommandRequestTest, EachCallEndsInOneCallbackWithItsOwnFailure) {
    std::vector<std::string> outcomes;
    auto fail = [&outcomes](const BackendError& error) { outcomes.push_back(error.ErrorMessage); };
    auto succeed = [&outcomes](const auto&) { outcomes.push_back("success"); };

    BackendClient::SetOffline(true);
    refresh.Send({}, nullptr, succeed, fail);
    ASSERT_EQ(outcomes, std::vector<std::string>{REFRESH + ": Request: Return -> CheckAllowRequest"});

    // A call still waiting keeps its tries while another ends.
    BackendClient::SetOffline(false);
    BackendClient::SetNoAnswer(true);
    // Sent at 0 s without an answer, so its second try is due at 5 s. The send at 2 s is answered
    // and ends, and must not stop the first one's timer or clear its counter, which still reads 1
    // at 2.5 s. The run to 5.5 s lets the second try through, and its answer is the third outcome.
    refresh.Send({}, nullptr, succeed, fail);
    Run(2.0);
    BackendClient::SetNoAnswer(false);
    refresh.Send({}, nullptr, succeed, fail);
    Run(0.5);
    EXPECT_EQ(outcomes.back(), "success");
    EXPECT_EQ(refresh.RequestCounter(), 1);
    // The first call's next try is answered.
    Run(3.0);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes.back(), "success");
    EXPECT_TRUE(log.Contains(REFRESH + ": Request - (Try: 2)"));
    EXPECT_EQ(refresh.RequestCounter(), 0);
}

TEST_F(PFCommandRequestTest, ARoutineAwaitsItsCall) {
    struct Host : Platform::Behaviour {};
    Host* host = Platform::SceneObject::Create("Host")->AddBehaviour<Host>();
    std::vector<std::string> seen;
    // The command and the list are parameters and not captures: a coroutine keeps its parameters
    // in its frame, while captures belong to the lambda object and could be gone when the routine
    // resumes.
    auto routine = [](PFC_StartUnlockProcess& command, std::vector<std::string>& seen) -> Platform::Routine {
        const InventoryItemRequestData request{"box-7"};
        auto result = co_await command.Call(request);
        seen.push_back(result.Ok() ? result.Reply->Data->ItemId : result.Error->ErrorMessage);
        // Going offline between the awaits makes the second call a refusal. It, too, must resume
        // the routine, with Error set in place of Reply.
        BackendClient::SetOffline(true);
        auto refused = co_await command.Call(request);
        seen.push_back(refused.Ok() ? "reply" : refused.Error->ErrorMessage);
    };
    host->StartRoutine(routine(startUnlock, seen));
    EXPECT_TRUE(seen.empty());
    Run(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"box_gold",
                                              START_UNLOCK + ": Request: Return -> CheckAllowRequest"}));
}

// --- what goes out ---

TEST_F(PFCommandRequestTest, ParametersGoOutAsAnObjectWithTheEntityAndAPlayStreamEvent) {
    // Request is given no parameters, yet FunctionParameter must go out as {} and not as null;
    // comparing the dumped text below makes that difference visible.
    refresh.Request(false);
    startUnlock.Send(InventoryItemRequestData{"box-7"}, nullptr, {});

    std::vector<Json> calls = FunctionCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["FunctionName"], "FreeBoxAction_RefreshTimer_v2");
    EXPECT_EQ(Platform::DumpJson(calls[0]["FunctionParameter"]), "{}");
    EXPECT_EQ(calls[0]["GeneratePlayStreamEvent"], true);
    EXPECT_FALSE(BackendClient::Entity().Id.empty());
    EXPECT_EQ(calls[0]["Entity"]["Id"], BackendClient::Entity().Id);
    EXPECT_EQ(calls[0]["Entity"]["Type"], BackendClient::Entity().Type);
    EXPECT_EQ(calls[1]["FunctionName"], "InventoryItemAction_StartUnlockProcess_v2");
    EXPECT_EQ(calls[1]["FunctionParameter"],
              Json::parse(R"({"ItemInstanceId":"box-7","InventoryItemType":"Box"})"));

    Run(0.3);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], calls[1]["FunctionParameter"]);
    EXPECT_EQ(startUnlock.Response()->Data->ItemId, "box_gold");
}

// --- the envelope ---

TEST_F(PFCommandRequestTest, AFailEnvelopeArrivesThroughTheSuccessEventWithItsStatusAndCode) {
    Answer(ALLOW_ENTER, CloudFunctionResult::Fail(403, "The court is locked"));
    Heard& heard = Listen(allowEnter);

    // Fail is the function's refusal of the action, not a failure of the request: the answer was
    // readable, so the success event brings it, and a caller must look at Status before using
    // Data.
    allowEnter.SendWithoutTimer(MatchmakingRequestData{"Normal", "2"}, nullptr, {});
    Run(0.3);
    ASSERT_EQ(heard.successes, 1);
    EXPECT_EQ(heard.failures, 0);
    ASSERT_TRUE(allowEnter.Response());
    EXPECT_EQ(allowEnter.Response()->Status, PFCommandResponseState::Fail);
    EXPECT_EQ(allowEnter.Response()->StatusCode, 403);
    EXPECT_EQ(allowEnter.Response()->Message, "The court is locked");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PFC_AllowEnterMatch.OnDeSerializeResponse: state => Fail"));

    // Without "Data" too: a refused action is the caller's to show.
    transport->AnswerNext(
        {{"responseResult", {{"Status", "Fail"}, {"StatusCode", 409}, {"StatusMessage", "x"}}}});
    allowEnter.SendWithoutTimer(MatchmakingRequestData{"Normal", "2"}, nullptr, {});
    Run(0.3);
    EXPECT_EQ(heard.successes, 2);
    EXPECT_EQ(heard.failures, 0);
    EXPECT_EQ(allowEnter.Response()->StatusCode, 409);
    EXPECT_FALSE(allowEnter.Response()->Data);
}

TEST_F(PFCommandRequestTest, RepliesThatCannotBeUsedEndInTheFailureEvent) {
    struct Case {
        const char* name;
        Json functionResult;
        bool tooLarge;
        std::string message;
        // Whether Response() must still hold the earlier, good reply afterwards. False for the
        // reply that decodes and is then rejected for its missing Data; the others leave the old
        // response in place.
        bool keepsPreviousResponse;
    };
    // The order of the checks shows in the messages: the first and third cases carry the same null
    // result, but the too-large flag is judged first. When a field cannot be read, the message
    // gives its path, such as Data.UnlockInformation.State for the state Opened.
    const Case cases[] = {
        {"too large", nullptr, true, START_UNLOCK + ": OnRequest_Success: the function result was too large",
         true},
        {"a text", "done", false,
         START_UNLOCK + ": OnRequest_Success: the function result is not a JSON object", true},
        {"null", nullptr, false,
         START_UNLOCK + ": OnRequest_Success: the function result is not a JSON object", true},
        {"no envelope",
         {{"result", 1}},
         false,
         START_UNLOCK + ": OnRequest_Success: the function result has no responseResult",
         true},
        {"unreadable envelope",
         {{"responseResult", {{"Status", "Success"}, {"StatusCode", "two hundred"}}}},
         false,
         START_UNLOCK + ": OnRequest_Success: responseResult cannot be decoded: StatusCode",
         true},
        {"envelope not an object",
         {{"responseResult", "Success"}},
         false,
         START_UNLOCK + ": OnRequest_Success: responseResult cannot be decoded",
         true},
        {"unreadable data", Envelope({{"UnlockInformation", {{"State", "Opened"}}}}), false,
         START_UNLOCK + ": OnRequest_Success: responseResult cannot be decoded: Data.UnlockInformation.State",
         true},
        {"success without data",
         {{"responseResult", {{"Status", "Success"}, {"StatusCode", 200}, {"StatusMessage", "OK"}}}},
         false,
         "PFC_StartUnlockProcess.OnDeSerializeResponse: _response.Data is null!",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PFC_StartUnlockProcess command;
        command.Init(START_UNLOCK);
        Heard& heard = Listen(command);
        // A good reply first, to leave box_gold as the previous response. The bad answer is
        // scripted after it has arrived, because ScriptedTransport gives its answers to the next
        // ExecuteFunction, whichever that is.
        command.Send(InventoryItemRequestData{"box-7"}, nullptr, {});
        Run(0.3);
        ASSERT_EQ(heard.successes, 1);

        transport->AnswerNext(c.functionResult, c.tooLarge);
        command.Send(InventoryItemRequestData{"box-7"}, nullptr, {});
        Run(0.3);
        ASSERT_EQ(heard.failures, 1);
        EXPECT_EQ(heard.successes, 1);
        EXPECT_TRUE(heard.LastError().ErrorMessage.starts_with(c.message)) << heard.LastError().ErrorMessage;
        EXPECT_EQ(heard.LastError().Code(), BackendErrorCode::JsonParseError);
        EXPECT_EQ(command.State(), PFCommandRequestState::Fail);
        if (c.keepsPreviousResponse) {
            ASSERT_TRUE(command.Response()->Data);
            EXPECT_EQ(command.Response()->Data->ItemId, "box_gold");
        }
        // The request has ended: no try follows.
        Run(16.0);
        EXPECT_EQ(heard.failures, 1);
        EXPECT_EQ(heard.successes, 1);
    }
    EXPECT_EQ(FunctionCalls().size(), 2 * std::size(cases));
}

TEST_F(PFCommandRequestTest, AnErrorReplyFailsOnceWithoutATry) {
    Heard& heard = Listen(refresh);
    // An error is an answer, unlike silence: it ends the request with its own code, and the second
    // and third tries, due at 5 s and 10 s, must not go out.
    BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::InternalServerError, "boom"), 1,
                                 BackendCallNames::EXECUTE_FUNCTION);
    refresh.Request(false);
    Run(16.0);
    ASSERT_EQ(heard.failures, 1);
    EXPECT_EQ(heard.LastError().Code(), BackendErrorCode::InternalServerError);
    EXPECT_EQ(heard.successes, 0);
    EXPECT_EQ(FunctionCalls().size(), 1u);
    EXPECT_EQ(refresh.State(), PFCommandRequestState::Fail);
}

// --- tries and the time-out ---

TEST_F(PFCommandRequestTest, ThreeUnansweredTriesEndInTheTimeOut) {
    Heard& heard = Listen(refresh);
    BackendClient::SetNoAnswer(true);
    refresh.Request(false);

    // The checks stand half a second off the 5 s marks, so rounding in the 0.1 s frames cannot tip
    // them: one call at 4.5 s, two at 5.5 s, three at 10.5 s, no failure yet at 14.5 s and the
    // time-out by 15.5 s.
    Run(4.5);
    EXPECT_EQ(FunctionCalls().size(), 1u);
    Run(1.0);
    EXPECT_EQ(FunctionCalls().size(), 2u);
    Run(5.0);
    EXPECT_EQ(FunctionCalls().size(), 3u);
    Run(4.0);
    EXPECT_EQ(heard.failures, 0);
    EXPECT_EQ(refresh.State(), PFCommandRequestState::Waiting);

    Run(1.0);
    ASSERT_EQ(heard.failures, 1);
    EXPECT_EQ(heard.LastError().ErrorMessage, REFRESH + ": OnRequestTimer_Stop");
    EXPECT_EQ(refresh.State(), PFCommandRequestState::TimeOut);
    EXPECT_EQ(refresh.RequestCounter(), 0);
    EXPECT_TRUE(log.Contains(REFRESH + ": Request - (Try: 3)"));
    Run(10.0);
    EXPECT_EQ(FunctionCalls().size(), 3u);
    EXPECT_EQ(heard.failures, 1);
}

// A function that spends may have spent when its answer is lost: one try, then the time-out.
// The next ordinary send of the same command has its three tries again.
TEST_F(PFCommandRequestTest, ASingleTrySendTimesOutWithoutASecondTryAndLeavesTheNextSendItsTries) {
    Heard& heard = Listen(refresh);
    BackendClient::SetNoAnswer(true);
    refresh.SendOnce({}, nullptr, {});
    Run(4.5);
    EXPECT_EQ(heard.failures, 0);
    Run(1.0);
    ASSERT_EQ(heard.failures, 1);
    EXPECT_EQ(heard.LastError().ErrorMessage, REFRESH + ": OnRequestTimer_Stop");
    Run(10.0);
    EXPECT_EQ(FunctionCalls().size(), 1u);

    // One call from the single try and three from this request make four; the limit of one try
    // must not stay with the command.
    refresh.Request(false);
    Run(15.5);
    EXPECT_EQ(FunctionCalls().size(), 4u);
    EXPECT_EQ(heard.failures, 2);
}

TEST_F(PFCommandRequestTest, AnAnswerDuringTheThirdTryIsAccepted) {
    Heard& heard = Listen(refresh);
    // Every try is answered, 12 s late: the first answer comes during the third try.
    BackendClient::SetLatency(BackendCallNames::EXECUTE_FUNCTION, 12.0f);
    // Tries at 0, 5 and 10 s are answered at 12, 17 and 22 s, so the answer to the first try ends
    // the request before the 15 s limit. The run to 24.5 s takes in the other two, which are
    // logged as Already Success! and raise no event.
    refresh.Request(false);

    Run(11.5);
    EXPECT_EQ(FunctionCalls().size(), 3u);
    EXPECT_EQ(refresh.RequestCounter(), 3);
    EXPECT_EQ(heard.successes, 0);
    Run(1.0);
    EXPECT_EQ(heard.successes, 1);
    EXPECT_EQ(refresh.State(), PFCommandRequestState::Success);
    EXPECT_EQ(refresh.RequestCounter(), 0);

    // The answers to the later tries find it done.
    Run(12.0);
    EXPECT_EQ(heard.successes, 1);
    EXPECT_EQ(heard.failures, 0);
    EXPECT_EQ(log.Count(REFRESH + ": OnRequest_Success: Return -> Already Success!"), 2);
}

TEST_F(PFCommandRequestTest, AnAnswerAfterTheTimeOutIsDropped) {
    Heard& heard = Listen(refresh);
    BackendClient::SetLatency(BackendCallNames::EXECUTE_FUNCTION, 16.0f);
    // The first try's answer comes at 16 s, one second after the time-out. The test ends at 16.5
    // s, before the answers to the later tries at 21 and 26 s, so one dropped answer is what it
    // sees.
    refresh.Request(false);
    Run(15.5);
    ASSERT_EQ(heard.failures, 1);

    Run(1.0);
    EXPECT_EQ(heard.successes, 0);
    EXPECT_EQ(refresh.State(), PFCommandRequestState::TimeOut);
    EXPECT_TRUE(log.Contains(REFRESH + ": OnRequest_Success: Return -> TimeOut!"));
}

TEST_F(PFCommandRequestTest, AnUntimedSendGoesOutOnceAndWaitsForItsAnswer) {
    Heard& heard = Listen(refresh);
    BackendClient::SetLatency(BackendCallNames::EXECUTE_FUNCTION, 20.0f);
    // Without the timer no time-out applies: the answer comes at 20 s, when an ordinary timed send
    // would have failed 5 s earlier.
    refresh.SendWithoutTimer({}, nullptr, {});

    Run(19.5);
    EXPECT_EQ(FunctionCalls().size(), 1u);
    EXPECT_EQ(heard.failures, 0);
    EXPECT_EQ(refresh.State(), PFCommandRequestState::Waiting);
    EXPECT_FALSE(log.Contains(REFRESH + ": Request - (Try:"));
    Run(1.0);
    EXPECT_EQ(heard.successes, 1);
}

TEST_F(PFCommandRequestTest, TriesAreTimedByTheTimerServiceOfTheDay) {
    // One complete request with the first service, so that a command holding on to that service
    // would be caught using it after it has gone.
    refresh.Request(false);
    Run(0.3);

    // The service goes with its scene object (an app restart) and a new one takes over.
    Platform::SceneObject::Destroy(&timers->Object());
    engine.Tick(FRAME);
    // Both pointers must change: the fixture's, because the old object is gone, and the one in
    // PFCommandTimerSource, because the commands take their timer from there.
    timers = Platform::SceneObject::Create("Timers")->AddBehaviour<Services::TimerService>();
    Swishvale::Backend::PFCommandTimerSource::Set(timers);

    Heard& heard = Listen(refresh);
    BackendClient::SetNoAnswer(true);
    refresh.Request(false);
    Run(15.5);
    ASSERT_EQ(heard.failures, 1);
    EXPECT_EQ(heard.LastError().ErrorMessage, REFRESH + ": OnRequestTimer_Stop");
}

// The update flag hands the reply's data to OnUpdateData; no game command has a body there.
TEST_F(PFCommandRequestTest, TheUpdateFlagHandsTheDataOn) {
    struct Probe : PFCommandRequest<PFC_StartUnlockProcessResponseData> {
        std::vector<std::string> updated;
        void OnUpdateData(const PFC_StartUnlockProcessResponseData& data) override {
            updated.push_back(data.ItemId);
        }
    } probe;
    probe.Init(START_UNLOCK);
    probe.Request(false);
    Run(0.3);
    // Both requests are answered, but just this one passes true, so exactly one ItemId may be
    // recorded.
    probe.Request(true);
    Run(0.3);
    EXPECT_EQ(probe.updated, std::vector<std::string>{"box_gold"});
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Backend::Testing
