#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/api/PFCommandRequestState.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Backend {

// What every client-API request object shares whatever it sends: its state, its try
// counter, its time-out timer and the refusal check. PFCommandApi adds the typed request,
// result and events.
class PFCommandApiBase : public Platform::Trackable {
public:
    ~PFCommandApiBase() override;
    PFCommandApiBase(const PFCommandApiBase&) = delete;
    PFCommandApiBase& operator=(const PFCommandApiBase&) = delete;

    // Name of the time-out timer. Empty (the default) gives the object a name of its own,
    // its type name and a number, so two objects of one class never share a timer (a shared
    // timer stopped by one would end the other's try). Owners that run several objects of
    // one class name them; read when the first timed send creates the timer.
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    PFCommandRequestState State() const { return _state; }
    int RequestCounter() const { return _requestCounter; }
    // The wrapper's class name, which begins every log line of the object.
    const std::string& TypeName() const { return _typeName; }
    // The name the timer has, or will have when it is created.
    std::string TimerName() const;

    // State Idle and the try counter 0. A try still being timed is forgotten: its timer is
    // stopped without its event, so it cannot come back as a time-out or a new try; the
    // callbacks of the request's sends are dropped unheard.
    void ResetRequest();

    // Whether an error handed to a send's onFail is this object's time-out (the last try
    // went unanswered) rather than a failure.
    bool IsTimeOut(const Platform::BackendError& error) const;
    // An onFail that hands a time-out to `onTimeOut` and every other failure to `onFail`.
    // It reads this object, so give it only to this object's sends.
    std::function<void(const Platform::BackendError&)> FailOrTimeOut(
        std::function<void(const Platform::BackendError&)> onFail, std::function<void()> onTimeOut) const;

protected:
    explicit PFCommandApiBase(std::string typeName);

    // Whether a send may go out: with `withLoggedIn` the backend service's CheckAllowRequest
    // (network reachable and logged in), else only network reachability.
    static bool IsAllowed(bool withLoggedIn);
    // Logs the refusal and gives its error record: ConnectionError with the message
    // "<type>: Request: Return -> CheckAllowRequest".
    Platform::BackendError MakeRefusal() const;

    // The error a time-out hands to onFail: ConnectionError "<type>: OnTimerStop".
    Platform::BackendError MakeTimeOut() const;
    // ResetRequest forgets the callbacks held for the request.
    virtual void OnForget() = 0;

    // Creates the timer on first use (in the timer service, under TimerName) and starts it:
    // 0.5 s ticks up to `duration` seconds, no repeat; a running timer is left running.
    // Without a timer service the try is not timed (logged).
    void StartTimer(float duration);
    // Stops a running timer; its stop event fires and reaches OnTimerStop.
    void StopTimer();
    // The timer reached its target, or was stopped.
    virtual void OnTimerStop() = 0;

    // For wrappers whose owner sends its next request from inside the outcome of the last
    // one (a chain of batches): a retried request has several tries out, and the answer of
    // an earlier try may come after a later try's answer, when the next request is already
    // waiting; it must not be taken as that request's answer. OnRequest calls BeginTry once
    // and hands the backend client its callbacks through OnlyForRequest. The first try of a
    // request (and every untimed send) opens a new request number; retries keep it.
    std::uint64_t BeginTry();
    template <typename TAnswer>
    std::function<void(const TAnswer&)> OnlyForRequest(std::uint64_t requestSerial,
                                                       std::function<void(const TAnswer&)> callback) {
        return [self = Platform::Weak<PFCommandApiBase>(this), requestSerial,
                callback = std::move(callback)](const TAnswer& answer) {
            PFCommandApiBase* command = self.Get();
            if (command == nullptr || !command->IsCurrentRequest(requestSerial)) return;
            callback(answer);
        };
    }

    PFCommandRequestState _state = PFCommandRequestState::Idle;
    int _requestCounter = 0;

private:
    std::string TimeOutMessage() const;
    // True when `requestSerial` is the request now running; logs the answer it drops.
    bool IsCurrentRequest(std::uint64_t requestSerial) const;

    std::uint64_t _requestSerial = 0;
    std::string _typeName;
    std::string _id;
    std::uint64_t _serial;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    Platform::Subscriptions _timerSubscriptions;
};

}  // namespace Tessaly::Swishvale::Backend
