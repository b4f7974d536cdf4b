#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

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
// long-lived object per function (the registry makes them), shared by every feature: each
// subscriber hears the events of every request, whoever sent it.
//
// A timed send (Request) waits REQUEST_TIMEOUT seconds per try, on a framework timer named
// after the function that ticks every REQUEST_TIMER_TICK seconds, and tries again while
// fewer than REQUEST_TRY_COUNT_MAX tries went unanswered; an error reply is never retried.
// A single-try send (RequestOnce) is timed the same way but never tried again: for a
// function that spends, a second try after a lost answer would spend twice.
// An untimed send (RequestWithoutTimer) goes out once and waits as long as it takes.
//
// Every send ends in exactly one of the two events (unless a later send of the same command
// overtakes it, or an untimed send is never answered):
//   - OnRequestSuccessEvent: the reply was read into Response. Its Status may be Fail (the
//     server refused the economy action): the caller decides, by convention showing the
//     shared error popup with StatusCode.
//   - OnRequestFailEvent: a refusal (no network or not logged in; raised inside the send,
//     every time), an error reply, the last try timed out (": OnRequestTimer_Stop"), or a
//     reply that cannot be used (too large, no JSON object, no readable "responseResult",
//     or refused by the command's own check). Error.ErrorMessage says which.
//
// The trap: a refusal raises the failure event synchronously, from inside the send. A
// failure handler that sends again must do so on a later frame (Engine::CallLater,
// KMono::Call); a send made while the command is raising its failure event is therefore
// not sent in place: it is put off to the next frame, so a handler that re-sends while the
// network is down sees one failure per frame instead of recursing without end.
//
// Main thread only. Replies reach the command through weak references: a command destroyed
// before its answer never hears it.
class PFCommandRequestBase : public Platform::Trackable, public IPFCommandRequest {
public:
    // Tries of a timed request before it gives up, and the wait of one try in seconds.
    static constexpr int REQUEST_TRY_COUNT_MAX = 3;
    static constexpr double REQUEST_TIMEOUT = 5.0;
    static constexpr float REQUEST_TIMER_TICK = 0.5f;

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
    PFCommandRequestState State() const { return _state; }
    void SetState(PFCommandRequestState state) { _state = state; }
    // Tries made for the current timed request; back to 0 once it has ended.
    int RequestCounter() const { return _requestCounter; }

    // The timed send, with {} or with the caller's JSON object (null counts as {}).
    void Request(bool forceUpdateData) override;
    void Request(const Platform::Json& functionParams, bool forceUpdateData) override;
    // The timed send with one try: its time-out ends the request with the failure event.
    void RequestOnce(const Platform::Json& functionParams, bool forceUpdateData);
    // The untimed send: no try counter, no time-out, no retry.
    void RequestWithoutTimer(bool forceUpdateData);
    void RequestWithoutTimer(const Platform::Json& functionParams, bool forceUpdateData);

    // Completion entry points handed to the backend client, and the time-out.
    void OnExecuteFunctionRequest_Success(const Platform::PlayFab::ExecuteFunctionResult& result);
    void OnRequest_Fail(const Platform::BackendError& error);
    void OnExecuteFunctionRequest_Success_WithoutTimer(
        const Platform::PlayFab::ExecuteFunctionResult& result);
    void OnRequest_Fail_WithoutTimer(const Platform::BackendError& error);
    void OnTimerStop();

protected:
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
    enum class SendKind { Timed, TimedOnce, Untimed };

    bool PutOffIfInsideFailureEvent(const Platform::Json& functionParams, bool forceUpdateData,
                                    SendKind kind);
    void Refuse();
    void SendTimed(const Platform::Json& functionParams, bool forceUpdateData, int tryCountMax);
    void Send(SendKind kind);
    void AcceptReply(const Platform::PlayFab::ExecuteFunctionResult& result);
    void FailRequest(const Platform::BackendError& error, bool endTimedRequest);
    void FailReply(const std::string& message);
    void RaiseFail(const Platform::BackendError& error);
    void EnsureTimer();
    void StopTimer();

    std::string _functionName;
    Platform::Json _functionParams = Platform::Json::object();
    bool _forceUpdateData = false;
    PFCommandRequestState _state = PFCommandRequestState::Idle;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    // The service the timer came from: a new service (after a restart) means a new timer.
    Platform::Weak<Tessaly::Services::Timer::KTimerService> _timerOwner;
    Platform::EventToken _timerStopToken = 0;
    int _requestCounter = 0;
    // Tries the current timed request may make.
    int _tryCountMax = REQUEST_TRY_COUNT_MAX;
    int _failEventDepth = 0;
};

// A command whose replies carry TResponseData, read into Response.
template <typename TResponseData>
requires std::derived_from<TResponseData, PFCommandResponseData>
class PFCommandRequest : public PFCommandRequestBase {
public:
    using ResponseType = PFCommandResponse<TResponseData>;

    // The last reply read; empty until the first.
    const std::optional<ResponseType>& Response() const { return _response; }
    const PFCommandResponseData* ResponseData() const override {
        return _response && _response->Data ? &*_response->Data : nullptr;
    }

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
