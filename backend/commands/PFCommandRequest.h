#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/IPFCommandRequest.h"
#include "backend/commands/PFCommandEventArgs.h"
#include "backend/commands/PFCommandRequestState.h"
#include "backend/commands/PFCommandResponse.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/BackendError.h"
#include "platform/playfab/FunctionModels.h"

namespace Tessaly::Services::Timer {
class KTimer;
class KTimerService;
}  // namespace Tessaly::Services::Timer

namespace Tessaly::Swishvale::Infrastructure::Backend {

// One cloud function of the backend, called through the client's ExecuteFunction. One
// long-lived object per function (the registry makes them), shared by every feature.
//
// A feature sends with its own callbacks and hears only the outcome of its own send:
//
//     command->SendWithoutTimer(request, this,
//         [this](const PFC_StartUnlockProcess::Reply& reply) { ... },
//         [this](const Platform::BackendError& error) { ... });
//
// Each send is a call of its own: two calls in flight each get their own reply. The
// callbacks run once, after the command's events, and only while `owner` lives (nullptr:
// always). The events still hear every call, whoever sent it; Response is the last reply.
//
// A timed send waits REQUEST_TIMEOUT seconds per try, on a framework timer named after the
// function that ticks every REQUEST_TIMER_TICK seconds, and tries again while fewer than
// REQUEST_TRY_COUNT_MAX tries went unanswered; an error reply is never retried. Calls in
// flight share the command's running time-out. A single-try send (SendOnce) is timed the
// same way but never tried again: for a function that spends, a second try after a lost
// answer would spend twice. An untimed send (SendWithoutTimer) goes out once and waits as
// long as it takes.
//
// Every call ends in exactly one of the two outcomes (unless an untimed send is never
// answered):
//   - success (OnRequestSuccessEvent, then onSuccess with the reply): the reply was read
//     into Response. Its Status may be Fail (the server refused the economy action): the
//     caller decides, by convention showing the shared error popup with StatusCode.
//   - failure (OnRequestFailEvent, then onFail with the error): a refusal (no network or not
//     logged in; inside the send, every time), an error reply, the last try timed out
//     (": OnRequestTimer_Stop"), or a reply that cannot be used (too large, no JSON object,
//     no readable "responseResult", or refused by the command's own check).
//
// The trap: a refusal fails synchronously, from inside the send. A send made while the
// command is raising a failure (its event or a call's onFail) is therefore not sent in
// place: it is put off to the next frame, so a handler that re-sends while the network is
// down sees one failure per frame instead of recursing without end.
//
// Main thread only. Replies reach the command through weak references: a command destroyed
// before its answer never hears it.
class PFCommandRequestBase : public Platform::Trackable, public IPFCommandRequest {
public:
    // Tries of a timed request before it gives up, and the wait of one try in seconds.
    static constexpr int REQUEST_TRY_COUNT_MAX = 3;
    static constexpr double REQUEST_TIMEOUT = 5.0;
    static constexpr float REQUEST_TIMER_TICK = 0.5f;

    using FailCallback = std::function<void(const Platform::BackendError&)>;

    PFCommandRequestBase() = default;
    ~PFCommandRequestBase() override;
    PFCommandRequestBase(const PFCommandRequestBase&) = delete;
    PFCommandRequestBase& operator=(const PFCommandRequestBase&) = delete;

    Core::KEventHandler<OnCommandRequestSuccessEventArgs> OnRequestSuccessEvent;
    Core::KEventHandler<OnCommandRequestFailEventArgs> OnRequestFailEvent;

    // Names the function; the registry calls it once.
    void Init(std::string functionName);
    // Takes the time-out handler off the command's timer.
    void DeInit();

    const std::string& FunctionName() const override { return _functionName; }
    // The state of the call that moved last.
    PFCommandRequestState State() const { return _state; }
    void SetState(PFCommandRequestState state) { _state = state; }
    // Tries made for the latest timed call still waiting; 0 once none waits.
    int RequestCounter() const;

    // The timed send, with {} or with a JSON object (null counts as {}), heard only through
    // the events (the debug panel's way).
    void Request(bool forceUpdateData) override;
    void Request(const Platform::Json& functionParams, bool forceUpdateData) override;

    // Completion entry points handed to the backend client, by call, and the time-out.
    void OnExecuteFunctionRequest_Success(std::uint64_t callId,
                                          const Platform::PlayFab::ExecuteFunctionResult& result);
    void OnRequest_Fail(std::uint64_t callId, const Platform::BackendError& error);
    void OnTimerStop();

protected:
    enum class SendKind { Timed, TimedOnce, Untimed };

    // One send with its one-shot callbacks; `onSuccess` reads the reply just accepted.
    void SendCall(SendKind kind, const Platform::Json& functionParams, bool forceUpdateData,
                  const Platform::Trackable* owner, std::function<void()> onSuccess, FailCallback onFail);

    // After an accepted reply, with the function result; before the success event.
    virtual void OnSuccess(const Platform::Json& jsonResult);
    // After every failure, before the failure event.
    virtual void OnFail();
    // Reads the "responseResult" value into the command's Response; the reader's message
    // when it cannot (the previous Response then stays).
    virtual std::optional<std::string> DeSerializeResponse(const Platform::Json& responseResult) = 0;
    // The command's check of the Response just read; the failure message when the reply
    // must not be used.
    virtual std::optional<std::string> OnDeSerializeResponse();
    // Hands the reply's data to OnUpdateData when the sender asked for it.
    virtual void UpdateData() = 0;

private:
    struct Call {
        std::uint64_t Id = 0;
        SendKind Kind = SendKind::Timed;
        Platform::Json Params = Platform::Json::object();
        bool ForceUpdateData = false;
        PFCommandRequestState State = PFCommandRequestState::Idle;
        int Tries = 0;
        int TryCountMax = REQUEST_TRY_COUNT_MAX;
        bool HasOwner = false;
        Platform::WeakAny Owner;
        std::function<void()> OnSuccess;
        FailCallback OnFail;
    };

    bool PutOffIfInsideFailure(SendKind kind, const Platform::Json& functionParams, bool forceUpdateData,
                               const Platform::Trackable* owner, std::function<void()>& onSuccess,
                               FailCallback& onFail);
    Call* FindCall(std::uint64_t callId);
    void Try(Call& call);
    void Send(const Call& call);
    void AcceptReply(Call& call, const Platform::PlayFab::ExecuteFunctionResult& result);
    void FailRequest(std::uint64_t callId, const Platform::BackendError& error);
    void FailReply(std::uint64_t callId, const std::string& message);
    void RaiseFail(std::uint64_t callId, const Platform::BackendError& error);
    void EndCall(Call& call, PFCommandRequestState state);
    bool HasWaitingTimedCall() const;
    void ForgetEndedCalls();
    void EnsureTimer();
    void StopTimer();

    std::string _functionName;
    PFCommandRequestState _state = PFCommandRequestState::Idle;
    // Calls waiting, and the last few ended (so a late answer to one is recognised).
    std::vector<Call> _calls;
    std::uint64_t _nextCallId = 0;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    // The service the timer came from: a new service (after a restart) means a new timer.
    Platform::Weak<Tessaly::Services::Timer::KTimerService> _timerOwner;
    Platform::EventToken _timerStopToken = 0;
    int _failEventDepth = 0;
};

// A command whose replies carry TResponseData, read into Response.
template <typename TResponseData>
class PFCommandRequest : public PFCommandRequestBase {
public:
    using ResponseType = PFCommandResponse<TResponseData>;

    // The last reply read, whoever sent its call; empty until the first.
    const std::optional<ResponseType>& Response() const { return _response; }

protected:
    // With the reply's data, when the sender set forceUpdateData. No command needs it.
    virtual void OnUpdateData(const TResponseData&) {}

private:
    std::optional<std::string> DeSerializeResponse(const Platform::Json& responseResult) final {
        Platform::JsonResult<ResponseType> decoded =
            Platform::JsonCodec::FromJson<ResponseType>(responseResult);
        if (!decoded.Ok()) return decoded.error->Text();
        _response = std::move(decoded.value);
        return std::nullopt;
    }
    void UpdateData() final {
        if (_response && _response->Data) OnUpdateData(*_response->Data);
    }

    std::optional<ResponseType> _response;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
