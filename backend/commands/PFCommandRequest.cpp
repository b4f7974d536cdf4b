#include "backend/commands/PFCommandRequest.h"

#include <utility>

#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "framework/timing/KTimer.h"
#include "framework/timing/KTimerService.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendClient.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using Platform::BackendClient;
using Platform::BackendError;
using Platform::BackendErrorCode;
using Platform::Json;
using Platform::Log;
using Platform::PlayFab::ExecuteFunctionRequest;
using Platform::PlayFab::ExecuteFunctionResult;
using Tessaly::Services::Timer::KTimer;
using Tessaly::Services::Timer::KTimerService;

namespace {

Json ParameterObject(const Json& functionParams) {
    return functionParams.is_null() ? Json::object() : functionParams;
}

}  // namespace

PFCommandRequestBase::~PFCommandRequestBase() {
    DeInit();
}

void PFCommandRequestBase::Init(std::string functionName) {
    _functionName = std::move(functionName);
}

void PFCommandRequestBase::DeInit() {
    if (_timer && _timerStopToken != 0) _timer->OnStop.Remove(_timerStopToken);
    _timerStopToken = 0;
}

void PFCommandRequestBase::OnSuccess(const Json&) {}
void PFCommandRequestBase::OnFail() {}

std::optional<std::string> PFCommandRequestBase::OnDeSerializeResponse() {
    return std::nullopt;
}

// --- sends ---

void PFCommandRequestBase::Request(bool forceUpdateData) {
    Request(Json::object(), forceUpdateData);
}

void PFCommandRequestBase::Request(const Json& functionParams, bool forceUpdateData) {
    if (PutOffIfInsideFailureEvent(functionParams, forceUpdateData, SendKind::Timed)) return;
    SendTimed(functionParams, forceUpdateData, REQUEST_TRY_COUNT_MAX);
}

void PFCommandRequestBase::RequestOnce(const Json& functionParams, bool forceUpdateData) {
    if (PutOffIfInsideFailureEvent(functionParams, forceUpdateData, SendKind::TimedOnce)) return;
    SendTimed(functionParams, forceUpdateData, 1);
}

void PFCommandRequestBase::SendTimed(const Json& functionParams, bool forceUpdateData, int tryCountMax) {
    _tryCountMax = tryCountMax;
    _forceUpdateData = forceUpdateData;
    _functionParams = ParameterObject(functionParams);
    if (!Swishvale::Backend::PlayFabService::IsRequestAllowed()) return Refuse();

    EnsureTimer();
    // A try sent while another is waiting shares its running time-out.
    if (_timer) _timer->StartTimer(REQUEST_TIMER_TICK, REQUEST_TIMEOUT, false);
    _state = PFCommandRequestState::Waiting;
    ++_requestCounter;
    Log::Info("{0}: Request - (Try: {1})", _functionName, _requestCounter);
    Send(SendKind::Timed);
}

void PFCommandRequestBase::RequestWithoutTimer(bool forceUpdateData) {
    RequestWithoutTimer(Json::object(), forceUpdateData);
}

void PFCommandRequestBase::RequestWithoutTimer(const Json& functionParams, bool forceUpdateData) {
    if (PutOffIfInsideFailureEvent(functionParams, forceUpdateData, SendKind::Untimed)) return;
    _forceUpdateData = forceUpdateData;
    _functionParams = ParameterObject(functionParams);
    if (!Swishvale::Backend::PlayFabService::IsRequestAllowed()) return Refuse();

    _state = PFCommandRequestState::Waiting;
    Send(SendKind::Untimed);
}

bool PFCommandRequestBase::PutOffIfInsideFailureEvent(const Json& functionParams, bool forceUpdateData,
                                                      SendKind kind) {
    if (_failEventDepth == 0) return false;
    if (!Platform::Engine::HasCurrent()) {
        Log::Error("{0}: Request: sent from inside its own failure event with no frame loop; dropped",
                   _functionName);
        return true;
    }
    Log::Info("{0}: Request: sent from inside its own failure event; goes out on the next frame",
              _functionName);
    Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), 0.0f,
        [this, functionParams, forceUpdateData, kind] {
            if (kind == SendKind::Timed) {
                Request(functionParams, forceUpdateData);
            } else if (kind == SendKind::TimedOnce) {
                RequestOnce(functionParams, forceUpdateData);
            } else {
                RequestWithoutTimer(functionParams, forceUpdateData);
            }
        },
        true);
    return true;
}

void PFCommandRequestBase::Refuse() {
    const std::string line = _functionName + ": Request: Return -> CheckAllowRequest";
    Log::Info(line);
    BackendError error = BackendError::Make(BackendErrorCode::ConnectionError, line);
    error.CustomData = _functionParams;
    // Whatever the last request's outcome: a caller always hears of a refusal.
    FailRequest(error, true);
}

void PFCommandRequestBase::Send(SendKind kind) {
    ExecuteFunctionRequest request;
    request.Entity = BackendClient::Entity();
    request.FunctionName = _functionName;
    request.FunctionParameter = _functionParams;
    request.GeneratePlayStreamEvent = true;

    Platform::Weak<PFCommandRequestBase> self(this);
    if (kind == SendKind::Timed) {
        BackendClient::ExecuteFunction(
            request,
            [self](const ExecuteFunctionResult& result) {
                if (auto* command = self.Get()) command->OnExecuteFunctionRequest_Success(result);
            },
            [self](const BackendError& error) {
                if (auto* command = self.Get()) command->OnRequest_Fail(error);
            });
    } else {
        BackendClient::ExecuteFunction(
            request,
            [self](const ExecuteFunctionResult& result) {
                if (auto* command = self.Get())
                    command->OnExecuteFunctionRequest_Success_WithoutTimer(result);
            },
            [self](const BackendError& error) {
                if (auto* command = self.Get()) command->OnRequest_Fail_WithoutTimer(error);
            });
    }
}

// --- replies ---

void PFCommandRequestBase::OnExecuteFunctionRequest_Success(const ExecuteFunctionResult& result) {
    if (_state == PFCommandRequestState::Success) {
        Log::Info("{0}: OnRequest_Success: Return -> Already Success!", _functionName);
        return;
    }
    if (_state == PFCommandRequestState::TimeOut) {
        Log::Info("{0}: OnRequest_Success: Return -> TimeOut!", _functionName);
        return;
    }
    Log::Info("{0}: OnRequest_Success", _functionName);
    _state = PFCommandRequestState::Success;
    StopTimer();
    _requestCounter = 0;
    AcceptReply(result);
}

void PFCommandRequestBase::OnExecuteFunctionRequest_Success_WithoutTimer(
    const ExecuteFunctionResult& result) {
    if (_state == PFCommandRequestState::Success) {
        Log::Info("{0}: OnRequest_Success: Return -> Already Success!", _functionName);
        return;
    }
    Log::Info("{0}: OnRequest_Success", _functionName);
    _state = PFCommandRequestState::Success;
    AcceptReply(result);
}

void PFCommandRequestBase::AcceptReply(const ExecuteFunctionResult& result) {
    if (result.FunctionResultTooLarge.value_or(false)) {
        Log::Error(
            "{0}: This can happen if you exceed the limit that can be returned from an Azure Function, See "
            "PlayFab Limits Page for details.",
            _functionName);
        return FailReply(_functionName + ": OnRequest_Success: the function result was too large to arrive");
    }

    const Json& jsonResult = result.FunctionResult;
    if (!jsonResult.is_object()) {
        Log::Error("{0}: jsonResult is NULL! (FunctionName:{0})", _functionName);
        std::string message = _functionName + ": OnRequest_Success: the function result is not a JSON object";
        if (result.Error && result.Error->Message) message += " (" + *result.Error->Message + ")";
        return FailReply(message);
    }
    Log::Info("{0}: OnRequest_Success: jsonResult: {1}", _functionName, Platform::DumpJson(jsonResult));

    const auto envelope = jsonResult.find("responseResult");
    if (envelope == jsonResult.end()) {
        const std::string message =
            _functionName + ": OnRequest_Success: the function result has no responseResult";
        Log::Error(message);
        return FailReply(message);
    }
    if (std::optional<std::string> error = DeSerializeResponse(*envelope)) {
        const std::string message =
            _functionName + ": OnRequest_Success: responseResult cannot be decoded: " + *error;
        Log::Error(message);
        return FailReply(message);
    }
    // The command has logged why it refuses the reply.
    if (std::optional<std::string> refusal = OnDeSerializeResponse()) return FailReply(*refusal);

    if (_forceUpdateData) UpdateData();
    OnSuccess(jsonResult);
    if (OnRequestSuccessEvent.HasHandlers())
        OnRequestSuccessEvent.Raise(this, OnCommandRequestSuccessEventArgs{});
}

// A reply came but cannot be used: the caller would otherwise wait for ever.
void PFCommandRequestBase::FailReply(const std::string& message) {
    _state = PFCommandRequestState::Fail;
    OnFail();
    RaiseFail(BackendError::Make(BackendErrorCode::JsonParseError, message));
}

// --- failures ---

void PFCommandRequestBase::OnRequest_Fail(const BackendError& error) {
    if (_state == PFCommandRequestState::Fail) {
        Log::Info("{0}: OnRequest_Fail: Return -> Already Fail!", _functionName);
        return;
    }
    if (_state == PFCommandRequestState::TimeOut) {
        Log::Info("{0}: OnRequest_Fail: Return -> TimeOut!", _functionName);
        return;
    }
    FailRequest(error, true);
}

void PFCommandRequestBase::OnRequest_Fail_WithoutTimer(const BackendError& error) {
    if (_state == PFCommandRequestState::Fail) {
        Log::Info("{0}: OnRequest_Fail: Return -> Already Fail!", _functionName);
        return;
    }
    FailRequest(error, false);
}

void PFCommandRequestBase::FailRequest(const BackendError& error, bool endTimedRequest) {
    Log::Info("{0}: OnRequest_Fail\n{1}", _functionName, error.GenerateErrorReport());
    _state = PFCommandRequestState::Fail;
    if (endTimedRequest) {
        StopTimer();
        _requestCounter = 0;
    }
    OnFail();
    RaiseFail(error);
}

void PFCommandRequestBase::OnTimerStop() {
    // Only a waiting request times out; a stop after its end is the end's own.
    if (_state != PFCommandRequestState::Waiting) return;
    if (_requestCounter < _tryCountMax) {
        SendTimed(_functionParams, _forceUpdateData, _tryCountMax);
        return;
    }
    _requestCounter = 0;
    _state = PFCommandRequestState::TimeOut;
    const std::string line = _functionName + ": OnRequestTimer_Stop";
    Log::Info(line);
    OnFail();
    RaiseFail(BackendError::Make(BackendErrorCode::ConnectionError, line));
}

void PFCommandRequestBase::RaiseFail(const BackendError& error) {
    if (!OnRequestFailEvent.HasHandlers()) return;
    OnCommandRequestFailEventArgs args;
    args.Error = error;
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } inside(_failEventDepth);
    OnRequestFailEvent.Raise(this, args);
}

// --- the try timer ---

void PFCommandRequestBase::EnsureTimer() {
    KTimerService* service = Swishvale::Backend::PFCommandTimerSource::Get();
    if (service == nullptr) {
        Log::Warning("{0}: Request: no timer service; this try has no time-out", _functionName);
        return;
    }
    if (_timer && _timerOwner.Get() == service) return;
    DeInit();
    _timer = service->CreateTimer(_functionName);
    _timerOwner = Platform::Weak<KTimerService>(service);
    _timerStopToken = _timer->OnStop.Add(this, [this](KTimer&, float) { OnTimerStop(); });
}

void PFCommandRequestBase::StopTimer() {
    // Its stop event comes back to OnTimerStop, which finds the request ended.
    if (_timer) _timer->StopTimer(true);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
