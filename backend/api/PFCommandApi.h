#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend/PlayFabConfig.h"
#include "backend/api/PFCommandApiBase.h"
#include "backend/api/PFCommandApiRequestData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

// One client-API operation of the backend, as a long-lived request object. A send refuses
// at once when the backend cannot be reached, else sends the call and times each try; an
// unanswered try is sent again up to PlayFabConfig::RequestTryCountMax tries, then the
// request times out. An error reply is never retried. The owner hears the outcome of its
// send through its own one-shot callbacks:
//
//     _command->Send(PFCommand_TitleDataGet::RequestModel{}, true, this,
//         [this](const Platform::PlayFab::GetTitleDataResult& result) { ... },
//         [this](const Platform::BackendError& error) { ... });   // IsTimeOut(error) tells a time-out
//
// The object runs one request at a time: a send while the request is Waiting is a further
// try of that request, not a request of its own, so the callbacks of every send complete
// with the next outcome (success, failure, refusal or time-out) of the request they were
// sent with. They run once, after the object's events, and only while `owner` lives
// (nullptr: always); ResetRequest forgets them with the request.
//
// A refusal reaches onFail inside the send, so a failure handler must not send again at
// once (that would loop while offline): schedule the new send for a later frame. The events
// still hear every outcome, for any listener. Main thread only.
//
// Wrappers derive from it, name themselves and override OnRequest only: it builds the
// backend request from the envelope's record and calls the backend client with
// SuccessCallback() and FailCallback() (or the untimed pair).
template <typename TRequestData, typename TRequestSuccessResult>
class PFCommandApi : public PFCommandApiBase {
public:
    using RequestModel = PFCommandApiRequestModel<TRequestData>;
    using SuccessEventArgs = PFCommandApiRequestSuccessEventArgs<TRequestData, TRequestSuccessResult>;
    using FailEventArgs = PFCommandApiRequestFailEventArgs<TRequestData>;
    using TimeOutEventArgs = PFCommandApiRequestTimeOutEventArgs<TRequestData>;
    using Result = TRequestSuccessResult;
    using SuccessHandler = std::function<void(const TRequestSuccessResult&)>;
    using FailHandler = std::function<void(const Platform::BackendError&)>;

    Core::KEventHandler<SuccessEventArgs> OnRequestSuccessEvent;
    // An error reply, or a refusal (ConnectionError). A refusal is always reported, also
    // right after an earlier failure or time-out of this object, so no owner waits for
    // an answer that will never come.
    Core::KEventHandler<FailEventArgs> OnRequestFailEvent;
    // The last try went unanswered.
    Core::KEventHandler<TimeOutEventArgs> OnRequestTimeOutEvent;

    // Owners call Begin right after making the object; no wrapper reacts to either.
    void Begin() { OnBegin(); }
    void End() { OnEnd(); }

    // The timed send of a request with the owner's callbacks (either may be empty).
    // `withLoggedIn` false needs only network reachability (the logins); true also needs the
    // login. A time-out reaches onFail as ConnectionError "<type>: OnTimerStop".
    void Send(RequestModel requestModel, bool withLoggedIn, const Platform::Trackable* owner,
              SuccessHandler onSuccess, FailHandler onFail = {}) {
        Hold(owner, std::move(onSuccess), std::move(onFail));
        Request(std::move(requestModel), withLoggedIn);
    }
    // The untimed send (see RequestWithoutTimer) with the owner's callbacks.
    void SendWithoutTimer(RequestModel requestModel, bool withLoggedIn, const Platform::Trackable* owner,
                          SuccessHandler onSuccess, FailHandler onFail = {}) {
        Hold(owner, std::move(onSuccess), std::move(onFail));
        RequestWithoutTimer(std::move(requestModel), withLoggedIn);
    }

    // The timed send heard only through the events. `withLoggedIn` false needs only network reachability (the
    // logins); true also needs the login. Calling it again while Waiting sends another call that counts as a
    // try and leaves the running time-out alone; the first answer wins.
    void Request(RequestModel requestModel, bool withLoggedIn) {
        const bool allowed = IsAllowed(withLoggedIn);
        _requestModel = std::move(requestModel);
        _requestWithLoggedIn = withLoggedIn;
        if (!allowed) return Refuse();
        StartTimer(_requestModel.Data.RequestDuration);
        _state = PFCommandRequestState::Waiting;
        ++_requestCounter;
        Platform::Log::Info("{0}: Request - (Try: {1})", TypeName(), _requestCounter);
        OnRequest(_requestModel);
    }

    // One send without a timer and without retries, heard only through the events; the try counter is logged,
    // not raised.
    void RequestWithoutTimer(RequestModel requestModel, bool withLoggedIn) {
        const bool allowed = IsAllowed(withLoggedIn);
        _requestModel = std::move(requestModel);
        _requestWithLoggedIn = withLoggedIn;
        if (!allowed) return Refuse();
        _state = PFCommandRequestState::Waiting;
        Platform::Log::Info("{0}: Request - (Try: {1})", TypeName(), _requestCounter);
        OnRequest(_requestModel);
    }

    // --- completion entry points the backend client calls ---
    void OnRequestSuccess(const TRequestSuccessResult& result) {
        if (_state == PFCommandRequestState::Success) {
            Platform::Log::Info("{0}: OnRequestSuccess: Return -> Already Success!", TypeName());
            return;
        }
        if (_state == PFCommandRequestState::TimeOut) {
            Platform::Log::Info("{0}: OnRequestSuccess: Return -> TimeOut!", TypeName());
            return;
        }
        Platform::Log::Info("{0}: OnRequestSuccess", TypeName());
        _state = PFCommandRequestState::Success;
        StopTimer();
        _requestCounter = 0;
        RaiseSuccess(result);
    }

    void OnRequestFail(const Platform::BackendError& error) {
        if (_state == PFCommandRequestState::Fail) {
            Platform::Log::Info("{0}: OnRequestFail: Return -> Already Fail!", TypeName());
            return;
        }
        if (_state == PFCommandRequestState::TimeOut) {
            Platform::Log::Info("{0}: OnRequestFail: Return -> TimeOut!", TypeName());
            return;
        }
        AcceptFailure(error);
    }

    void OnRequestSuccessWithoutTimer(const TRequestSuccessResult& result) {
        if (_state == PFCommandRequestState::Success) {
            Platform::Log::Info("{0}: OnRequestSuccess: Return -> Already Success!", TypeName());
            return;
        }
        Platform::Log::Info("{0}: OnRequestSuccess", TypeName());
        _state = PFCommandRequestState::Success;
        RaiseSuccess(result);
    }

    void OnRequestFailWithoutTimer(const Platform::BackendError& error) {
        if (_state == PFCommandRequestState::Fail) {
            Platform::Log::Info("{0}: OnRequestFail: Return -> Already Fail!", TypeName());
            return;
        }
        Platform::Log::Warning("{0}: OnRequestFail\n{1}", TypeName(), error.GenerateErrorReport());
        _state = PFCommandRequestState::Fail;
        OnFail();
        RaiseFail(error);
    }

protected:
    explicit PFCommandApi(std::string typeName) : PFCommandApiBase(std::move(typeName)) {}

    virtual void OnBegin() {}
    virtual void OnEnd() {}
    // Builds the backend request from the envelope's record and sends it.
    virtual void OnRequest(const RequestModel& requestModel) = 0;
    virtual void OnSuccess(const TRequestSuccessResult&) {}
    virtual void OnFail() {}
    virtual void OnTimeOut() {}

    // The timed entry points as the backend client's callbacks; they reach this object only
    // while it lives.
    std::function<void(const TRequestSuccessResult&)> SuccessCallback() {
        return [self = Platform::Weak<PFCommandApi>(this)](const TRequestSuccessResult& result) {
            if (PFCommandApi* command = self.Get()) command->OnRequestSuccess(result);
        };
    }
    std::function<void(const Platform::BackendError&)> FailCallback() {
        return [self = Platform::Weak<PFCommandApi>(this)](const Platform::BackendError& error) {
            if (PFCommandApi* command = self.Get()) command->OnRequestFail(error);
        };
    }
    std::function<void(const TRequestSuccessResult&)> SuccessCallbackWithoutTimer() {
        return [self = Platform::Weak<PFCommandApi>(this)](const TRequestSuccessResult& result) {
            if (PFCommandApi* command = self.Get()) command->OnRequestSuccessWithoutTimer(result);
        };
    }
    std::function<void(const Platform::BackendError&)> FailCallbackWithoutTimer() {
        return [self = Platform::Weak<PFCommandApi>(this)](const Platform::BackendError& error) {
            if (PFCommandApi* command = self.Get()) command->OnRequestFailWithoutTimer(error);
        };
    }

    const RequestModel& LastRequestModel() const { return _requestModel; }

private:
    // The try's time is up. Only a Waiting request cares: a request that ended (or was
    // reset) ignores the stop its own ending caused.
    void OnTimerStop() override {
        if (_state != PFCommandRequestState::Waiting) return;
        if (_requestCounter < PlayFabConfig::RequestTryCountMax) {
            RequestModel again = _requestModel;
            Request(std::move(again), _requestWithLoggedIn);
            return;
        }
        _requestCounter = 0;
        _state = PFCommandRequestState::TimeOut;
        Platform::Log::Warning("{0}: OnTimerStop", TypeName());
        std::vector<Pending> pending = TakePending();
        OnTimeOut();
        if (OnRequestTimeOutEvent.HasHandlers()) {
            TimeOutEventArgs args;
            args.RequestModel = _requestModel;
            OnRequestTimeOutEvent.Raise(this, args);
        }
        const Platform::BackendError error = MakeTimeOut();
        FailAll(pending, error);
    }

    void OnForget() override { _pending.clear(); }

    // The callbacks of the sends of the request now running.
    struct Pending {
        bool HasOwner = false;
        Platform::WeakAny Owner;
        SuccessHandler OnSuccess;
        FailHandler OnFail;

        bool OwnerAlive() const { return !HasOwner || Owner.IsAlive(); }
    };

    void Hold(const Platform::Trackable* owner, SuccessHandler onSuccess, FailHandler onFail) {
        if (!onSuccess && !onFail) return;
        _pending.push_back(
            Pending{owner != nullptr, Platform::WeakAny(owner), std::move(onSuccess), std::move(onFail)});
    }
    // Taken before anyone hears the outcome: a listener may send again, which holds new ones.
    std::vector<Pending> TakePending() {
        std::vector<Pending> pending = std::move(_pending);
        _pending.clear();
        return pending;
    }

    static void FailAll(std::vector<Pending>& pending, const Platform::BackendError& error) {
        for (Pending& call : pending) {
            if (call.OnFail && call.OwnerAlive()) call.OnFail(error);
        }
    }

    void RaiseSuccess(const TRequestSuccessResult& result) {
        std::vector<Pending> pending = TakePending();
        OnSuccess(result);
        if (OnRequestSuccessEvent.HasHandlers()) {
            SuccessEventArgs args;
            args.Result = result;
            args.RequestModel = _requestModel;
            OnRequestSuccessEvent.Raise(this, args);
        }
        for (Pending& call : pending) {
            if (call.OnSuccess && call.OwnerAlive()) call.OnSuccess(result);
        }
    }

    // Nothing is sent; the refusal is reported whatever the object's last outcome was.
    void Refuse() { AcceptFailure(MakeRefusal()); }

    void AcceptFailure(const Platform::BackendError& error) {
        Platform::Log::Warning("{0}: OnRequestFail\n{1}", TypeName(), error.GenerateErrorReport());
        _state = PFCommandRequestState::Fail;
        StopTimer();
        _requestCounter = 0;
        OnFail();
        RaiseFail(error);
    }

    void RaiseFail(const Platform::BackendError& error) {
        std::vector<Pending> pending = TakePending();
        if (OnRequestFailEvent.HasHandlers()) {
            FailEventArgs args;
            args.Error = error;
            args.RequestModel = _requestModel;
            OnRequestFailEvent.Raise(this, args);
        }
        FailAll(pending, error);
    }

    RequestModel _requestModel{};
    std::vector<Pending> _pending;
    bool _requestWithLoggedIn = false;
};

}  // namespace Tessaly::Swishvale::Backend
