#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backend/PlayFabConfig.h"
#include "backend/api/PFCommandApiBase.h"
#include "backend/api/PFCommandApiRequestData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

// One client-API operation of the backend, as a long-lived request object. `Request`
// refuses at once when the backend cannot be reached, else sends the call and times each
// try; an unanswered try is sent again up to PlayFabConfig::RequestTryCountMax tries, then
// the request times out. An error reply is never retried. The outcome comes as one of three
// events carrying the caller's envelope:
//
//     _command = std::make_unique<PFCommand_TitleDataGet>();
//     _command->Begin();
//     _command->OnRequestSuccessEvent.Add(this, &TitleDataModule::OnTitleData);     // OnAddEvents
//     _command->Request({PFCommand_TitleDataGetRequestData{}}, true);
//
// A refusal reaches the failure event inside the Request call, so a failure handler must
// not send again at once (that would loop while offline): schedule the new send for a
// later frame. Main thread only.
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

    // The timed send. `withLoggedIn` false needs only network reachability (the logins);
    // true also needs the login. Calling it again while Waiting sends another call that
    // counts as a try and leaves the running time-out alone; the first answer wins.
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

    // One send without a timer and without retries; the try counter is logged, not raised.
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
        OnSuccess(result);
        if (OnRequestSuccessEvent.HasHandlers()) {
            SuccessEventArgs args;
            args.Result = result;
            args.RequestModel = _requestModel;
            OnRequestSuccessEvent.Raise(this, args);
        }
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
        OnSuccess(result);
        if (OnRequestSuccessEvent.HasHandlers()) {
            SuccessEventArgs args;
            args.Result = result;
            args.RequestModel = _requestModel;
            OnRequestSuccessEvent.Raise(this, args);
        }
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
        OnTimeOut();
        if (OnRequestTimeOutEvent.HasHandlers()) {
            TimeOutEventArgs args;
            args.RequestModel = _requestModel;
            OnRequestTimeOutEvent.Raise(this, args);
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
        if (!OnRequestFailEvent.HasHandlers()) return;
        FailEventArgs args;
        args.Error = error;
        args.RequestModel = _requestModel;
        OnRequestFailEvent.Raise(this, args);
    }

    RequestModel _requestModel{};
    bool _requestWithLoggedIn = false;
};

}  // namespace Tessaly::Swishvale::Backend
