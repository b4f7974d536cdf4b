/*
 * Runs a command's calls from send to outcome. SendCall records a call in _calls and Try checks
 * that sending is allowed, starts the shared timer and sends; answers find their call again by id,
 * and a timer stop either retries or times out the waiting timed calls. Each call's own State
 * decides what happens to it, while _state just follows the latest change among them. Init must
 * come before the first send, because the function name goes into the request.
 */
#include "backend/commands/PFCommandRequest.h"

#include <algorithm>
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

// Null parameters go out as {}; other JSON values pass unchanged.
Json ParameterObject(const Json& functionParams) {
    return functionParams.is_null() ? Json::object() : functionParams;
}

}  // namespace

// The timer's stop handler captures a raw this, so it must be removed before the command is gone.
PFCommandRequestBase::~PFCommandRequestBase() {
    DeInit();
}

void PFCommandRequestBase::Init(std::string functionName) {
    _functionName = std::move(functionName);
}

// Token 0 means no handler is registered, which makes repeated calls harmless. The timer itself is
// neither stopped nor released here.
void PFCommandRequestBase::DeInit() {
    if (_timer && _timerStopToken != 0) _timer->OnStop.Remove(_timerStopToken);
    _timerStopToken = 0;
}

// Optional hooks for subclasses. They run before the matching event and the call's own callback;
// OnSuccess gets the whole function result, not just its responseResult.
void PFCommandRequestBase::OnSuccess(const Json&) {}
void PFCommandRequestBase::OnFail() {}

// Returning nullopt accepts the reply; returning text refuses it, and that text becomes the
// failure message.
std::optional<std::string> PFCommandRequestBase::OnDeSerializeResponse() {
    return std::nullopt;
}

// Searches from the newest call back and returns the try number of the first timed one still
// waiting, or 0. With an older timed call on try 2 and a newer untimed one, the result is 2.
int PFCommandRequestBase::RequestCounter() const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it) {
        if (it->Kind != SendKind::Untimed && it->State == PFCommandRequestState::Waiting) return it->Tries;
    }
    return 0;
}

// --- sends ---

void PFCommandRequestBase::Request(bool forceUpdateData) {
    Request(Json::object(), forceUpdateData);
}

// Sends without owner or callbacks, so the outcome is heard through the hooks and the two events.
void PFCommandRequestBase::Request(const Json& functionParams, bool forceUpdateData) {
    SendCall(SendKind::Timed, functionParams, forceUpdateData, nullptr, {}, {});
}

void PFCommandRequestBase::SendCall(SendKind kind, const Json& functionParams, bool forceUpdateData,
                                    const Platform::Trackable* owner, std::function<void()> onSuccess,
                                    FailCallback onFail) {
    if (PutOffIfInsideFailure(kind, functionParams, forceUpdateData, owner, onSuccess, onFail)) return;

    // Must run before the new call is added: erasing from _calls would invalidate the reference
    // handed to Try.
    ForgetEndedCalls();
    Call call;
    call.Id = ++_nextCallId;
    call.Kind = kind;
    call.Params = ParameterObject(functionParams);
    call.ForceUpdateData = forceUpdateData;
    // TimedOnce fails at its first time-out, since 1 < 1 is false in OnTimerStop. For an untimed
    // call the limit has no effect.
    call.TryCountMax = kind == SendKind::TimedOnce ? 1 : REQUEST_TRY_COUNT_MAX;
    // Keeps "sent without an owner" apart from "owner has died"; only the second silences the
    // callbacks.
    call.HasOwner = owner != nullptr;
    call.Owner = Platform::WeakAny(owner);
    call.OnSuccess = std::move(onSuccess);
    call.OnFail = std::move(onFail);
    _calls.push_back(std::move(call));
    Try(_calls.back());
}

// Breaks a recursion: a failure handler that sends again while sending is refused would fail at
// once, inside itself, without end. A true result means the request was dealt with here, and the
// caller must not touch the callbacks, which may have been moved away.
bool PFCommandRequestBase::PutOffIfInsideFailure(SendKind kind, const Json& functionParams,
                                                 bool forceUpdateData, const Platform::Trackable* owner,
                                                 std::function<void()>& onSuccess, FailCallback& onFail) {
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
        [this, kind, functionParams, forceUpdateData, owner, ownerAlive = Platform::WeakAny(owner),
         onSuccess = std::move(onSuccess), onFail = std::move(onFail)]() mutable {
            // An owner gone meanwhile hears nothing: the call is not made for it.
            if (owner != nullptr && !ownerAlive.IsAlive()) return;
            // Starts over as a new call with its own id and try count.
            SendCall(kind, functionParams, forceUpdateData, owner, std::move(onSuccess), std::move(onFail));
        },
        true);
    return true;
}

// One try of a call: refused at once when the backend cannot be reached.
void PFCommandRequestBase::Try(Call& call) {
    // Checked on every try, so a retry can be refused too. That ends the call even if tries
    // remain, and the refused try is not counted.
    if (!Swishvale::Backend::PlayFabService::IsRequestAllowed()) {
        const std::string line = _functionName + ": Request: Return -> CheckAllowRequest";
        Log::Info(line);
        BackendError error = BackendError::Make(BackendErrorCode::ConnectionError, line);
        error.CustomData = call.Params;
        // Whatever the last request's outcome: a caller always hears of a refusal.
        return FailRequest(call.Id, error);
    }
    // Set before sending, because the timer and the answer handlers judge a call by its State.
    call.State = PFCommandRequestState::Waiting;
    _state = PFCommandRequestState::Waiting;
    if (call.Kind != SendKind::Untimed) {
        EnsureTimer();
        // A try sent while another call waits shares its running time-out.
        if (_timer) _timer->StartTimer(REQUEST_TIMER_TICK, REQUEST_TIMEOUT, false);
        ++call.Tries;
        Log::Info("{0}: Request - (Try: {1})", _functionName, call.Tries);
    }
    Send(call);
}

// The callbacks hold a weak pointer and the id, not the Call, since the command may die and _calls
// may move before the answer. All tries of a call share one id, so a slow answer to the first try
// can still complete it during the second.
void PFCommandRequestBase::Send(const Call& call) {
    ExecuteFunctionRequest request;
    request.Entity = BackendClient::Entity();
    request.FunctionName = _functionName;
    request.FunctionParameter = call.Params;
    request.GeneratePlayStreamEvent = true;

    Platform::Weak<PFCommandRequestBase> self(this);
    const std::uint64_t callId = call.Id;
    BackendClient::ExecuteFunction(
        request,
        [self, callId](const ExecuteFunctionResult& result) {
            if (auto* command = self.Get()) command->OnExecuteFunctionRequest_Success(callId, result);
        },
        [self, callId](const BackendError& error) {
            if (auto* command = self.Get()) command->OnRequest_Fail(callId, error);
        });
}

// Null means the record was already forgotten, so callers must allow for it.
PFCommandRequestBase::Call* PFCommandRequestBase::FindCall(std::uint64_t callId) {
    for (Call& call : _calls) {
        if (call.Id == callId) return &call;
    }
    return nullptr;
}

// Relies on Try counting each timed try, which puts a waiting timed call at 1 or more.
bool PFCommandRequestBase::HasWaitingTimedCall() const {
    return RequestCounter() > 0;
}

// Ended calls are kept a little while, so that the answer of an earlier try is known as late.
void PFCommandRequestBase::ForgetEndedCalls() {
    // Erases the oldest ended calls until 7 remain, so the new one makes 8. Waiting calls are
    // kept: if all 8 still wait, the list grows to 9.
    constexpr std::size_t KEPT = 8;
    while (_calls.size() >= KEPT) {
        auto ended = std::find_if(_calls.begin(), _calls.end(),
                                  [](const Call& c) { return c.State != PFCommandRequestState::Waiting; });
        if (ended == _calls.end()) return;
        _calls.erase(ended);
    }
}

void PFCommandRequestBase::EndCall(Call& call, PFCommandRequestState state) {
    // The state must change before the check below; otherwise the call would count itself as
    // waiting and the timer would run on.
    call.State = state;
    _state = state;
    // The running time-out still times the other calls in flight.
    if (call.Kind != SendKind::Untimed && !HasWaitingTimedCall()) StopTimer();
}

// --- replies ---

void PFCommandRequestBase::OnExecuteFunctionRequest_Success(std::uint64_t callId,
                                                           const ExecuteFunctionResult& result) {
    Call* call = FindCall(callId);
    // An id no longer in _calls counts as already answered, so a very late reply is only logged,
    // and the pointer is not null past these checks.
    const PFCommandRequestState state = call ? call->State : PFCommandRequestState::Success;
    if (state == PFCommandRequestState::Success) {
        Log::Info("{0}: OnRequest_Success: Return -> Already Success!", _functionName);
        return;
    }
    if (state == PFCommandRequestState::TimeOut) {
        Log::Info("{0}: OnRequest_Success: Return -> TimeOut!", _functionName);
        return;
    }
    Log::Info("{0}: OnRequest_Success", _functionName);
    // Ended before the reply is read, so the time-out cannot fire for it meanwhile. FailReply
    // turns the state to Fail if the reply proves unusable.
    EndCall(*call, PFCommandRequestState::Success);
    AcceptReply(*call, result);
}

// Takes a reply through its checks in order: size, JSON object, responseResult, decoding, then the
// command's own check. The first that fails ends in FailReply, so the caller hears a failure
// instead of nothing. A result of {} passes the object check and stops at the missing
// responseResult.
void PFCommandRequestBase::AcceptReply(Call& call, const ExecuteFunctionResult& result) {
    const std::uint64_t callId = call.Id;
    // An absent flag counts as not too large.
    if (result.FunctionResultTooLarge.value_or(false)) {
        Log::Error(
            "{0}: This can happen if you exceed the limit that can be returned from an Azure Function, See "
            "PlayFab Limits Page for details.",
            _functionName);
        return FailReply(callId,
                         _functionName + ": OnRequest_Success: the function result was too large to arrive");
    }

    const Json& jsonResult = result.FunctionResult;
    if (!jsonResult.is_object()) {
        Log::Error("{0}: jsonResult is NULL! (FunctionName:{0})", _functionName);
        std::string message = _functionName + ": OnRequest_Success: the function result is not a JSON object";
        if (result.Error && result.Error->Message) message += " (" + *result.Error->Message + ")";
        return FailReply(callId, message);
    }
    Log::Info("{0}: OnRequest_Success: jsonResult: {1}", _functionName, Platform::DumpJson(jsonResult));

    const auto envelope = jsonResult.find("responseResult");
    if (envelope == jsonResult.end()) {
        const std::string message =
            _functionName + ": OnRequest_Success: the function result has no responseResult";
        Log::Error(message);
        return FailReply(callId, message);
    }
    if (std::optional<std::string> error = DeSerializeResponse(*envelope)) {
        const std::string message =
            _functionName + ": OnRequest_Success: responseResult cannot be decoded: " + *error;
        Log::Error(message);
        return FailReply(callId, message);
    }
    // The command has logged why it refuses the reply.
    if (std::optional<std::string> refusal = OnDeSerializeResponse()) return FailReply(callId, *refusal);

    // Done before the hook, the event and the callback, so those run after UpdateData was called.
    if (call.ForceUpdateData) UpdateData();
    // Taken before anyone hears the reply: a listener may send again, which may move _calls.
    std::function<void()> onSuccess = std::move(call.OnSuccess);
    const bool ownerGone = call.HasOwner && !call.Owner.IsAlive();
    call.OnFail = nullptr;
    OnSuccess(jsonResult);
    if (OnRequestSuccessEvent.HasHandlers())
        OnRequestSuccessEvent.Raise(this, OnCommandRequestSuccessEventArgs{});
    if (onSuccess && !ownerGone) onSuccess();
}

// A reply came but cannot be used: the caller would otherwise wait for ever.
void PFCommandRequestBase::FailReply(std::uint64_t callId, const std::string& message) {
    // Sets the state directly, not through EndCall, because the timer was already dealt with when
    // the reply arrived.
    if (Call* call = FindCall(callId)) call->State = PFCommandRequestState::Fail;
    _state = PFCommandRequestState::Fail;
    OnFail();
    RaiseFail(callId, BackendError::Make(BackendErrorCode::JsonParseError, message));
}

// --- failures ---

void PFCommandRequestBase::OnRequest_Fail(std::uint64_t callId, const BackendError& error) {
    Call* call = FindCall(callId);
    // A forgotten id counts as already failed, so an error that outlives its record is only
    // logged.
    const PFCommandRequestState state = call ? call->State : PFCommandRequestState::Fail;
    if (state == PFCommandRequestState::Fail) {
        Log::Info("{0}: OnRequest_Fail: Return -> Already Fail!", _functionName);
        return;
    }
    if (state == PFCommandRequestState::TimeOut) {
        Log::Info("{0}: OnRequest_Fail: Return -> TimeOut!", _functionName);
        return;
    }
    FailRequest(callId, error);
}

// Shared by refusals and error answers. Neither is retried; only a time-out leads to another try.
void PFCommandRequestBase::FailRequest(std::uint64_t callId, const BackendError& error) {
    Log::Info("{0}: OnRequest_Fail\n{1}", _functionName, error.GenerateErrorReport());
    if (Call* call = FindCall(callId)) EndCall(*call, PFCommandRequestState::Fail);
    OnFail();
    RaiseFail(callId, error);
}

void PFCommandRequestBase::OnTimerStop() {
    // Only a waiting timed call times out; a stop after the last one ended is that end's own.
    std::vector<std::uint64_t> waiting;
    // Ids are collected first because the loop below runs Try and failure handlers, which can
    // change the calls. For the same reason each call is looked up and its state checked again.
    for (const Call& call : _calls) {
        if (call.Kind != SendKind::Untimed && call.State == PFCommandRequestState::Waiting)
            waiting.push_back(call.Id);
    }
    for (std::uint64_t callId : waiting) {
        Call* call = FindCall(callId);
        if (call == nullptr || call->State != PFCommandRequestState::Waiting) continue;
        // Were the maximum 3, the stops after tries 1 and 2 would send again and the one after try
        // 3 would time the call out.
        if (call->Tries < call->TryCountMax) {
            Try(*call);
            continue;
        }
        // Set before anyone is told, so an answer arriving later is recognised as late and
        // dropped.
        call->State = PFCommandRequestState::TimeOut;
        _state = PFCommandRequestState::TimeOut;
        const std::string line = _functionName + ": OnRequestTimer_Stop";
        Log::Info(line);
        OnFail();
        RaiseFail(callId, BackendError::Make(BackendErrorCode::ConnectionError, line));
    }
}

// Reports a failure first through the event, then through the call's own callback. The callback is
// taken out beforehand, so nothing after this block depends on the record in _calls.
void PFCommandRequestBase::RaiseFail(std::uint64_t callId, const BackendError& error) {
    FailCallback onFail;
    bool ownerGone = false;
    if (Call* call = FindCall(callId)) {
        onFail = std::move(call->OnFail);
        ownerGone = call->HasOwner && !call->Owner.IsAlive();
        // A failed call must not report success later, and this frees whatever the callback
        // captured.
        call->OnSuccess = nullptr;
    }
    // Marks the time spent in failure handlers for PutOffIfInsideFailure. It is a count because
    // failures can nest (0, 1, 2, 1, 0), and the destructor lowers it even if a handler throws.
    // The scope covers the callback below too, so a resend from there is also put off.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } inside(_failEventDepth);
    if (OnRequestFailEvent.HasHandlers()) {
        OnCommandRequestFailEventArgs args;
        args.Error = error;
        OnRequestFailEvent.Raise(this, args);
    }
    if (onFail && !ownerGone) onFail(error);
}

// --- the try timer ---

void PFCommandRequestBase::EnsureTimer() {
    // The service is looked up on each timed try, since it may be absent or have been replaced
    // since the last one.
    KTimerService* service = Swishvale::Backend::PFCommandTimerSource::Get();
    if (service == nullptr) {
        Log::Warning("{0}: Request: no timer service; this try has no time-out", _functionName);
        return;
    }
    // A timer is reused only while it belongs to the current service; otherwise the handler is
    // taken off the old timer before a new one replaces it.
    if (_timer && _timerOwner.Get() == service) return;
    DeInit();
    _timer = service->CreateTimer(_functionName);
    _timerOwner = Platform::Weak<KTimerService>(service);
    _timerStopToken = _timer->OnStop.Add(this, [this](KTimer&, float) { OnTimerStop(); });
}

void PFCommandRequestBase::StopTimer() {
    // Its stop event comes back to OnTimerStop, which finds no timed call waiting.
    if (_timer) _timer->StopTimer(true);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
