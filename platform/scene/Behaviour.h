#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;

// A component of a scene object with the engine's life-cycle hooks. The frame loop calls:
//   OnCreate   once, when the object is first active in a loaded scene;
//   OnEnable   each time the behaviour becomes enabled and active in the hierarchy;
//   OnStart    once, before the first OnUpdate or OnFixedUpdate;
//   OnFixedUpdate every physics step, OnUpdate every frame, OnLateUpdate after all updates;
//   OnDisable  when it stops being enabled and active (also just before destruction);
//   OnDestroy  once, when it is destroyed, if OnCreate ran.
// Destruction is deferred to the end of the frame.
class Behaviour : public Trackable {
public:
    Behaviour() = default;
    ~Behaviour() override;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsPendingDestroy() const { return _pendingDestroy; }
    bool HasStarted() const { return _started; }

    // Destroys this behaviour alone at the end of the frame.
    static void Destroy(Behaviour* behaviour);

    // Runs the routine on this behaviour until it ends, is stopped, or the object becomes
    // inactive in the hierarchy or is destroyed. It runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls this behaviour's method named `method` after `delaySeconds` of scaled frame time
    // (on a later frame even for 0), unless the behaviour is destroyed by then; hiding it does
    // not cancel the call. The names a behaviour answers are its own (InvokeMethod); a name
    // it does not answer is logged as an error when the call is due. Answers the engine's
    // call id (Engine::CancelCall).
    std::uint64_t Invoke(std::string method, float delaySeconds);

protected:
    // The methods callable by name: runs the one named `method` and answers true, or answers
    // false for a name this behaviour does not have.
    virtual bool InvokeMethod(std::string_view /*method*/) { return false; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // App notifications: pause (true) and resume (false), focus gained or lost, quit.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Engine;

    // Called by the owning object as its effective state changes.
    void Activate();
    void Deactivate();
    void RunStart();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _pendingDestroy = false;
    std::uint64_t _order = 0;  // creation order, the order the frame loop calls hooks in
};

}  // namespace Tessaly::Platform
