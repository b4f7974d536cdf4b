/*
 * Runs delayed callbacks as routines on the single host, which claims its place when created.
 */
#include "framework/core/KMono.h"

#include <utility>

#include "framework/core/KSceneSingleton.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Core {
namespace {

// Parameters by value: the coroutine frame keeps its own copies.
Platform::Routine CallAfter(Platform::WeakAny caller, std::function<void()> callback, float delay) {
    co_await Platform::WaitForSeconds(delay);
    // A caller left empty has no lifetime to check, so its callback runs; one that was set and has
    // died ends the routine first.
    if (caller.IsSet() && !caller.IsAlive()) co_return;
    callback();
}

Platform::Routine OneFrame() {
    co_await Platform::NextFrame();
}

}  // namespace

void KMono::OnCreate() {
    if (!ClaimSceneSingleton(_instance, this, SingletonScope::KeptAcrossLoads)) return;
}

void KMono::Call(Platform::WeakAny caller, std::function<void()> callback, float delay) {
    // Invoking an empty std::function throws, so it is dropped here, before a routine starts.
    if (!callback) return;
    StartRoutine(CallAfter(std::move(caller), std::move(callback), delay));
}

void KMono::WaitForAFrame() {
    StartRoutine(OneFrame());
}

}  // namespace Tessaly::Core
