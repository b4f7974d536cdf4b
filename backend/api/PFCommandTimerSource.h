#pragma once

#include "framework/timing/KTimerService.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Backend {

// Where the request layers take their timers from: the app's timer service (the service
// container's Timer), set by the container before the backend service is built, and by
// tests. Held weakly: a timer service that is gone is none.
class PFCommandTimerSource {
public:
    PFCommandTimerSource() = delete;

    static Tessaly::Services::Timer::KTimerService* Get() { return _service.Get(); }
    static void Set(Tessaly::Services::Timer::KTimerService* service) { _service = service; }
    static void Reset() { _service = {}; }

private:
    static inline Platform::Weak<Tessaly::Services::Timer::KTimerService> _service;
    static inline const Platform::ProcessReset::Registrar _processReset{"PFCommandTimerSource", &Reset};
};

}  // namespace Tessaly::Swishvale::Backend
