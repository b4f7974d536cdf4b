#include "framework/core/KMono.h"

#include <utility>

#include "platform/routines/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Core {
namespace {

// Parameters by value: the coroutine frame keeps its own copies.
Platform::Routine CallAfter(Platform::WeakAny caller, std::function<void()> callback, float delay) {
    co_await Platform::WaitForSeconds(delay);
    if (caller.IsSet() && !caller.IsAlive()) co_return;
    callback();
}

Platform::Routine OneFrame() {
    co_await Platform::NextFrame();
}

}  // namespace

void KMono::OnCreate() {
    KMono* existing = _instance.Get();
    if (existing != nullptr && existing != this) {
        Platform::SceneObject::Destroy(&Object());
        return;
    }
    _instance = Platform::Weak<KMono>(this);
    Platform::Engine::Current().Scenes().KeepAcrossLoads(&Object());
}

void KMono::Call(Platform::WeakAny caller, std::function<void()> callback, float delay) {
    if (!callback) return;
    StartRoutine(CallAfter(std::move(caller), std::move(callback), delay));
}

void KMono::WaitForAFrame() {
    StartRoutine(OneFrame());
}

}  // namespace Tessaly::Core
