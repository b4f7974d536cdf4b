#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

class Behaviour;
class SceneObject;
class SceneManager;
class RoutineScheduler;

// The frame loop. One engine is current at a time (the game's, or a test's); it owns the
// scenes, the routines, the delayed calls and the platform systems.
//
// Each Tick(dt) runs, in this order:
//   (a) zero or more fixed steps of FixedDeltaTime() scaled seconds, each being: the
//       behaviours' OnFixedUpdate, then the systems' FixedStep (the physics world step,
//       then the contact and trigger callbacks);
//   (b) the systems' Input (pointer input);
//   (c) the behaviours' OnUpdate, then the systems' Update (tweens, animation);
//   (d) routines waiting for a frame, for seconds or for a condition, and delayed calls;
//   (e) the behaviours' OnLateUpdate, then the systems' LateUpdate;
//   (f) the systems' Draw;
//   (g) routines waiting for the end of the frame, then the systems' EndOfFrame;
//   (h) deferred destruction, then pending scene loads.
// Pending OnStart hooks run at the beginning of the frame and again before (c), so a
// behaviour always starts before its first fixed or per-frame hook.
class Engine : public Trackable {
public:
    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine. Calling it with none alive is a programming error.
    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `deltaSeconds` unscaled seconds.
    void Tick(float deltaSeconds);
    // Runs `frames` frames of `deltaSeconds` each.
    void Run(int frames, float deltaSeconds);
    // Runs frames of `deltaSeconds` until `seconds` of unscaled time have passed.
    void RunFor(double seconds, float deltaSeconds);

    // --- time ---
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float step);
    // Most scaled seconds of fixed steps one frame may run, so a long frame cannot stall
    // the loop in physics.
    float MaximumFixedTimePerFrame() const { return _maxFixedPerFrame; }
    void SetMaximumFixedTimePerFrame(float seconds) { _maxFixedPerFrame = seconds; }
    bool InFixedStep() const { return _inFixedStep; }
    std::int64_t FrameCount() const { return _frameCount; }
    // Scaled seconds since the start; unscaled seconds; real seconds since start (headless
    // runs count frame time, so runs repeat exactly).
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const { return _realtime; }
    // When set, the wall clock (Clock) is advanced by each frame's unscaled time.
    void SetAdvanceClockWithFrames(bool advance) { _advanceClock = advance; }

    // --- app notifications ---
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    bool IsPaused() const { return _paused; }
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

    // --- delayed calls ---
    using CallId = std::uint64_t;
    // Calls `action` once after `delaySeconds` (scaled unless `unscaled`), on a later frame
    // even for 0. Skipped when `target` is set and has been destroyed by then.
    CallId CallLater(WeakAny target, float delaySeconds, std::function<void()> action, bool unscaled = false);
    void CancelCall(CallId id);

    // --- systems ---
    template <typename T>
    T& System() {
        auto it = _systems.find(std::type_index(typeid(T)));
        if (it == _systems.end()) {
            auto system = std::make_unique<T>();
            T& ref = *system;
            AddSystem(std::type_index(typeid(T)), std::move(system));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <typename T>
    T* FindSystem() const {
        auto it = _systems.find(std::type_index(typeid(T)));
        return it == _systems.end() ? nullptr : static_cast<T*>(it->second);
    }

    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }

    std::size_t LiveBehaviourCount() const;

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class SceneManager;

    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueDestroy(SceneObject* object);
    void QueueDestroy(Behaviour* behaviour);
    void RunPendingStarts();
    void RunDeferredDestruction();
    void RunDelayedCalls();
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void AdvanceClock(float seconds);
    template <typename F>
    void ForEachLive(F&& hook);
    template <typename F>
    void ForEachSystem(F&& hook);

    struct DelayedCall {
        CallId id;
        WeakAny target;
        double due;
        bool unscaled;
        std::int64_t frameSet;
        std::function<void()> action;
    };

    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    float _maxFixedPerFrame = 1.0f / 3.0f;
    double _fixedAccumulator = 0.0;
    bool _inFixedStep = false;
    std::int64_t _frameCount = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    bool _advanceClock = false;
    bool _paused = false;
    bool _quitRequested = false;

    std::uint64_t _nextBehaviourOrder = 0;
    std::vector<Behaviour*> _behaviours;  // creation order; nulls compacted at frame end
    std::vector<SceneObject*> _destroyQueue;
    std::vector<Behaviour*> _behaviourDestroyQueue;
    CallId _nextCallId = 0;
    std::vector<DelayedCall> _calls;

    std::vector<std::unique_ptr<EngineSystem>> _ownedSystems;  // creation order
    std::map<std::type_index, EngineSystem*> _systems;
    std::vector<EngineSystem*> _systemOrder;  // stage order
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<RoutineScheduler> _routines;
    Engine* _previous = nullptr;
};

// Static access to the current engine's frame clock, as game code reads it.
struct Time {
    static float DeltaTime() { return Engine::Current().DeltaTime(); }
    static float UnscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
    static float TimeScale() { return Engine::Current().TimeScale(); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
    static float FixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
    static void SetFixedDeltaTime(float s) { Engine::Current().SetFixedDeltaTime(s); }
    static std::int64_t FrameCount() { return Engine::Current().FrameCount(); }
    static double SinceStart() { return Engine::Current().Time(); }
    static double UnscaledSinceStart() { return Engine::Current().UnscaledTime(); }
    static double RealtimeSinceStartup() { return Engine::Current().RealtimeSinceStartup(); }
};

}  // namespace Tessaly::Platform
