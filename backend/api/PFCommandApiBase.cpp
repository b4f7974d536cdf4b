#include "backend/api/PFCommandApiBase.h"

#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::Log;

// Numbers the objects so each has a timer name of its own.
std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// Every try ticks its timer this often; a try ends at the first tick at or after its duration.
constexpr float TIMER_TICK_INTERVAL = 0.5f;

}  // namespace

PFCommandApiBase::PFCommandApiBase(std::string typeName)
    : _typeName(std::move(typeName)), _serial(NextSerial()) {}

PFCommandApiBase::~PFCommandApiBase() {
    if (!_timer) return;
    _timerSubscriptions.Clear();
    // A try still being timed belongs to this object alone: nobody else may hear its end.
    if (_timer->IsWorking()) _timer->StopTimer(false);
}

std::string PFCommandApiBase::TimerName() const {
    if (_timer) return _timer->Id();
    return _id.empty() ? _typeName + "_" + std::to_string(_serial) : _id;
}

void PFCommandApiBase::ResetRequest() {
    _state = PFCommandRequestState::Idle;
    _requestCounter = 0;
    if (_timer && _timer->IsWorking()) _timer->StopTimer(false);
    OnForget();
}

Platform::BackendError PFCommandApiBase::MakeTimeOut() const {
    return Platform::BackendError::Make(Platform::BackendErrorCode::ConnectionError, TimeOutMessage());
}

bool PFCommandApiBase::IsTimeOut(const Platform::BackendError& error) const {
    return error.Code() == Platform::BackendErrorCode::ConnectionError &&
           error.ErrorMessage == TimeOutMessage();
}

std::function<void(const Platform::BackendError&)> PFCommandApiBase::FailOrTimeOut(
    std::function<void(const Platform::BackendError&)> onFail, std::function<void()> onTimeOut) const {
    return [this, onFail = std::move(onFail),
            onTimeOut = std::move(onTimeOut)](const Platform::BackendError& error) {
        if (!IsTimeOut(error)) {
            if (onFail) onFail(error);
        } else if (onTimeOut) {
            onTimeOut();
        }
    };
}

std::string PFCommandApiBase::TimeOutMessage() const {
    return _typeName + ": OnTimerStop";
}

bool PFCommandApiBase::IsAllowed(bool withLoggedIn) {
    if (!withLoggedIn) return Platform::Device::IsInternetReachable();
    if (PlayFabService* service = PlayFabService::Instance()) return service->CheckAllowRequest();
    return PlayFabService::IsRequestAllowed();
}

Platform::BackendError PFCommandApiBase::MakeRefusal() const {
    std::string message = _typeName + ": Request: Return -> CheckAllowRequest";
    Log::Warning("{0}", message);
    return Platform::BackendError::Make(Platform::BackendErrorCode::ConnectionError, std::move(message));
}

std::uint64_t PFCommandApiBase::BeginTry() {
    // Request counts the try before OnRequest runs: 1 is a first try, 0 an untimed send.
    if (_requestCounter <= 1) ++_requestSerial;
    return _requestSerial;
}

bool PFCommandApiBase::IsCurrentRequest(std::uint64_t requestSerial) const {
    if (requestSerial == _requestSerial) return true;
    Log::Info("{0}: Answer of an earlier request dropped", _typeName);
    return false;
}

void PFCommandApiBase::StartTimer(float duration) {
    if (!_timer) {
        Tessaly::Services::Timer::KTimerService* service = PFCommandTimerSource::Get();
        if (!service) {
            Log::Info("{0}: Request: no timer service (the service container's Timer): the try is not timed",
                      _typeName);
            return;
        }
        _timer = service->CreateTimer(TimerName());
        _timerSubscriptions.Add(_timer->OnStop, this,
                                [this](Tessaly::Services::Timer::KTimer&, float) { OnTimerStop(); });
    }
    _timer->StartTimer(TIMER_TICK_INTERVAL, duration, false);
}

void PFCommandApiBase::StopTimer() {
    if (_timer && _timer->IsWorking()) _timer->StopTimer(true);
}

}  // namespace Tessaly::Swishvale::Backend
