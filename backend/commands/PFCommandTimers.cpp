/*
 * Keeps one weak reference to the timer service for the whole program, which Use replaces and
 * Service reads afresh at each call.
 */
#include "backend/commands/PFCommandTimers.h"

#include "framework/timing/KTimerService.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {
namespace {

// The function-local static is built on first use, so either method may be called first.
Platform::Weak<Tessaly::Services::Timer::KTimerService>& Slot() {
    static Platform::Weak<Tessaly::Services::Timer::KTimerService> service;
    return service;
}

}  // namespace

Tessaly::Services::Timer::KTimerService* PFCommandTimers::Service() {
    return Slot().Get();
}

void PFCommandTimers::Use(Tessaly::Services::Timer::KTimerService* service) {
    Slot() = Platform::Weak<Tessaly::Services::Timer::KTimerService>(service);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
