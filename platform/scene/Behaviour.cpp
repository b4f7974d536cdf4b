/*
 * Drives a behaviour's hooks from a handful of flags. The owning SceneObject calls Activate and
 * Deactivate as its state changes, and SetEnabled goes through the same two. Each flag is written
 * before its hook runs, so a hook that re-enters finds the new state. Routines, delayed calls and
 * destruction are passed on to the current Engine.
 */
#include "platform/scene/Behaviour.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

// RunDestroyHooks unregisters and clears _created itself, so this covers a behaviour freed without
// those hooks.
Behaviour::~Behaviour() {
    if (_created && Engine::HasCurrent()) Engine::Current().Unregister(this);
}

Transform& Behaviour::GetTransform() const {
    return _object->GetTransform();
}

bool Behaviour::IsActiveAndEnabled() const {
    return _live;
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Behaviour::Activate() {
    if (_pendingDestroy || !_object->ActiveInHierarchy()) return;
    if (!_created) {
        _created = true;
        Engine::Current().Register(this);
        OnCreate();
        // OnCreate may have destroyed this behaviour or hidden its object, and OnEnable must not
        // follow then.
        if (_pendingDestroy || !_object->ActiveInHierarchy()) return;
    }
    // A disabled behaviour still gets OnCreate above but stops here; the _live test keeps a
    // repeated call from enabling twice.
    if (_enabled && !_live) {
        _live = true;
        OnEnable();
    }
}

void Behaviour::Deactivate() {
    if (!_live) return;
    _live = false;
    OnDisable();
}

void Behaviour::RunStart() {
    if (_started) return;
    _started = true;
    OnStart();
}

void Behaviour::Destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->_pendingDestroy) return;
    // From here on Activate refuses, while Deactivate ignores the flag, so OnDisable can still run
    // before the behaviour goes.
    behaviour->_pendingDestroy = true;
    if (behaviour->_object != nullptr) behaviour->_object->ForgetFound();
    Engine::Current().QueueDestroy(behaviour);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle.IsSet()) Engine::Current().Routines().Stop(handle.Id());
}

void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

std::uint64_t Behaviour::Invoke(std::string method, float delaySeconds) {
    return Engine::Current().CallLater(WeakAny(this), delaySeconds, [this, method = std::move(method)] {
        if (!InvokeMethod(method)) Log::Error("Invoke: no method \"{0}\" on {1}", method, _object->Name());
    });
}

}  // namespace Tessaly::Platform
