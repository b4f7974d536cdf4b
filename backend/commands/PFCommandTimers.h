#pragma once

namespace Tessaly::Services::Timer {
class KTimerService;
}

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The timer service the commands time their tries with. Held weakly: the service lives on a
// scene object that a restart destroys, and a command asks again at every timed send (see
// PFCommandRequestBase). Set by whoever makes the timer service (the service container, or a
// test) until the container's Timer is there to ask instead.
class PFCommandTimers {
public:
    PFCommandTimers() = delete;

    // nullptr while none is set or the one set has been destroyed.
    static Tessaly::Services::Timer::KTimerService* Service();
    static void Use(Tessaly::Services::Timer::KTimerService* service);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
