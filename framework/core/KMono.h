#pragma once

#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Core {

// The app's one routine host: plain objects (managers, controllers) that cannot run engine
// routines themselves ask it to call them back after a delay. It keeps its scene object
// across scene loads, so its routines go on through scene changes. A later host destroys
// its own scene object; the first stays the instance.
class KMono : public Platform::Behaviour {
public:
    // The host, set when its scene object is created; nullptr before that or after it was
    // destroyed. Never created on demand.
    static KMono* Instance() { return _instance.Get(); }

    // Calls `callback` once after `delay` seconds of game time (scaled by the time scale),
    // always on a later frame, even for a delay of 0. Returns at once and cannot be
    // cancelled. The call is skipped when `caller` is set and has been destroyed by then
    // (pass the object the callback works on; leave it empty only for callbacks that
    // touch nothing that can die).
    void Call(Platform::WeakAny caller, std::function<void()> callback, float delay);

    // Starts a routine that waits one frame and ends. The caller is not delayed.
    void WaitForAFrame();

protected:
    void OnCreate() override;

private:
    static inline Platform::Weak<KMono> _instance;
};

}  // namespace Tessaly::Core
