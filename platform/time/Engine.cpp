/*
 * Drives the frame loop: Tick advances the time counters, then hands control to behaviours,
 * systems, routines and delayed calls stage by stage. Hooks may create or destroy things while a
 * list is being walked, so the walks go by index, by snapshot or by id, and a removed behaviour
 * leaves a null slot until the frame ends. Whatever is passed to QueueDestroy waits for
 * RunDeferredDestruction late in Tick. Engines nest, each restoring the one before it, so they
 * must be destroyed in reverse order of creation.
 */
#include "platform/time/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace Tessaly::Platform {
namespace {

Engine* s_current = nullptr;

// Float frame times summed in double: a step that is short of the accumulator by rounding
// alone still runs.
constexpr double FIXED_STEP_EPSILON = 1e-7;

}  // namespace

Engine::Engine()
    : _scenes(std::make_unique<SceneManager>()), _routines(std::make_unique<RoutineScheduler>(*this)) {
    // The scene manager and the scheduler are built before this body runs, so during their
    // construction Current() still means the previous engine.
    _previous = s_current;
    s_current = this;
}

Engine::~Engine() {
    // Scenes go first, while routines, delayed calls and systems still exist for the destroy hooks
    // to use.
    _scenes->UnloadEverything();
    // Calls still waiting are dropped without running.
    _calls.clear();
    _routines.reset();
    // Systems go last, newest first, so older systems outlive the ones built on them.
    _systemOrder.clear();
    // The lookup map is emptied before the systems it points to are freed, so FindSystem cannot
    // hand out a dangling pointer during their destructors.
    _systems.clear();
    while (!_ownedSystems.empty()) _ownedSystems.pop_back();
    _scenes.reset();
    s_current = _previous;
}

Engine& Engine::Current() {
    if (!s_current) {
        Log::Error("[Engine] - Current: no engine is running");
        std::abort();
    }
    return *s_current;
}

bool Engine::HasCurrent() { return s_current != nullptr; }

void Engine::SetFixedDeltaTime(float step) {
    // The fixed-step loop in Tick subtracts the step until too little time is left; a step of zero
    // would never end it.
    if (step <= 0.0f) {
        Log::Warning("[Engine] - SetFixedDeltaTime: step must be positive (Step: {0})", step);
        return;
    }
    _fixedDeltaTime = step;
}

void Engine::Run(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Tick(deltaSeconds);
}

void Engine::RunFor(double seconds, float deltaSeconds) {
    // Taking off the epsilon avoids an extra frame caused by rounding: 50 frames of 0.02f sum to
    // about 0.99999998, which counts as 1 second. The last frame may overshoot, and deltaSeconds
    // must be positive for the loop to end.
    double end = _unscaledTime + seconds - FIXED_STEP_EPSILON;
    while (_unscaledTime < end) Tick(deltaSeconds);
}

void Engine::Tick(float deltaSeconds) {
    // Counted before anything runs, so a delayed call added between frames already counts as set
    // in an earlier frame.
    ++_frameCount;
    _unscaledDeltaTime = deltaSeconds;
    _deltaTime = deltaSeconds * _timeScale;
    _time += _deltaTime;
    _unscaledTime += deltaSeconds;
    _realtime += deltaSeconds;
    if (_advanceClock) AdvanceClock(deltaSeconds);

    RunPendingStarts();

    // (a) fixed steps
    _fixedAccumulator = std::min<double>(_fixedAccumulator + _deltaTime, _maxFixedPerFrame);
    // With the default step of 0.02, a 0.05 second frame runs two steps and carries about 0.01
    // over. Time above the cap is discarded, not caught up later: a one second frame runs 16 steps
    // at the default cap of a third of a second.
    while (_fixedAccumulator + FIXED_STEP_EPSILON >= _fixedDeltaTime) {
        // Copied because a hook may change the fixed step; this round must subtract the same
        // amount it simulated.
        float step = _fixedDeltaTime;
        // While this is set, DeltaTime() returns the fixed step, so hooks can use the same call in
        // both kinds of update.
        _inFixedStep = true;
        ForEachLive([](Behaviour* b) { b->OnFixedUpdate(); });
        ForEachSystem([step](EngineSystem* s) { s->FixedStep(step); });
        _inFixedStep = false;
        _fixedAccumulator -= step;
    }
    // The epsilon can let a step run slightly early and leave a tiny negative remainder.
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;

    // (b) input
    ForEachSystem([](EngineSystem* s) { s->Input(); });
    // (c) per-frame hooks
    RunPendingStarts();
    ForEachLive([](Behaviour* b) { b->OnUpdate(); });
    ForEachSystem([](EngineSystem* s) { s->Update(); });
    // (d) routines and delayed calls
    _routines->ResumeFrameWaits();
    RunDelayedCalls();
    // (e) late hooks
    ForEachLive([](Behaviour* b) { b->OnLateUpdate(); });
    ForEachSystem([](EngineSystem* s) { s->LateUpdate(); });
    // (f) drawing
    ForEachSystem([](EngineSystem* s) { s->Draw(); });
    // (g) end of frame
    _routines->ResumeEndOfFrameWaits();
    ForEachSystem([](EngineSystem* s) { s->EndOfFrame(); });
    // (h) deferred destruction, then scene loads
    RunDeferredDestruction();
    _scenes->EndOfFrame();
    // Destroys what the scene manager's turn queued, so it does not linger into the next frame.
    RunDeferredDestruction();
    // Compacting waits until the frame's passes are over, since erasing during a walk would shift
    // the indexes and skip behaviours.
    std::erase(_behaviours, nullptr);
}

template <typename F>
void Engine::ForEachLive(F&& hook) {
    // Behaviours added during the pass wait for the next one.
    std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        // Checked right before each hook, because an earlier hook in the same pass may have
        // unregistered, deactivated or queued this behaviour.
        if (!b || !b->_live || !b->_started || b->_pendingDestroy) continue;
        hook(b);
    }
}

template <typename F>
void Engine::ForEachSystem(F&& hook) {
    // A system made during a stage (the physics world, on the first collider) joins at the
    // next stage; the snapshot keeps every other system to one call per stage.
    std::vector<EngineSystem*> systems = _systemOrder;
    for (EngineSystem* system : systems) hook(system);
}

void Engine::RunPendingStarts() {
    // The size is read again each round, so behaviours registered by a start hook are started in
    // this same pass.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (b && b->_live && !b->_started && !b->_pendingDestroy) b->RunStart();
    }
}

void Engine::Register(Behaviour* behaviour) {
    behaviour->_order = ++_nextBehaviourOrder;
    _behaviours.push_back(behaviour);
}

void Engine::Unregister(Behaviour* behaviour) {
    auto it = std::find(_behaviours.begin(), _behaviours.end(), behaviour);
    if (it != _behaviours.end()) *it = nullptr;
}

std::size_t Engine::LiveBehaviourCount() const {
    return static_cast<std::size_t>(
        std::count_if(_behaviours.begin(), _behaviours.end(), [](Behaviour* b) { return b && b->_live; }));
}

void Engine::QueueDestroy(SceneObject* object) { _destroyQueue.push_back(object); }

void Engine::QueueDestroy(Behaviour* behaviour) { _behaviourDestroyQueue.push_back(behaviour); }

void Engine::RunDeferredDestruction() {
    // Destroy hooks may destroy more; keep going until the queues are empty.
    while (!_destroyQueue.empty() || !_behaviourDestroyQueue.empty()) {
        std::vector<Weak<SceneObject>> objects;
        for (SceneObject* o : _destroyQueue) objects.emplace_back(o);
        _destroyQueue.clear();
        std::vector<Weak<Behaviour>> behaviours;
        for (Behaviour* b : _behaviourDestroyQueue) behaviours.emplace_back(b);
        _behaviourDestroyQueue.clear();

        // Weak references let entries freed by an earlier hook, or queued twice, be skipped.
        // Single behaviours go before whole objects, so an owner queued in the same batch is still
        // there to erase them from.
        for (auto& weak : behaviours) {
            Behaviour* b = weak.Get();
            if (!b) continue;
            SceneObject& owner = b->Object();
            _routines->StopAll(b);
            b->Deactivate();
            if (b->_created) {
                b->OnDestroy();
                Unregister(b);
                b->_created = false;
            }
            // Drops the owner's pointer to the behaviour, so b must not be used after this.
            std::erase_if(owner._behaviours, [b](auto& p) { return p.get() == b; });
        }
        for (auto& weak : objects) {
            SceneObject* o = weak.Get();
            if (!o) continue;  // freed with an ancestor earlier in this pass
            // The hooks run while the object is still attached to its parent; only then is it
            // detached and freed.
            o->RunDestroyHooks();
            std::unique_ptr<SceneObject> owned = o->DetachFromParent();
            owned.reset();
        }
    }
}

Engine::CallId Engine::CallLater(WeakAny target, float delaySeconds, std::function<void()> action, bool unscaled) {
    CallId id = ++_nextCallId;
    double now = unscaled ? _unscaledTime : _time;
    // The due time belongs to the clock chosen here, so a scaled call stands still while the time
    // scale is 0. The frame number keeps a zero-delay call set in frame 5 from running before
    // frame 6.
    _calls.push_back(DelayedCall{id, std::move(target), now + delaySeconds, unscaled, _frameCount, std::move(action)});
    return id;
}

void Engine::CancelCall(CallId id) {
    std::erase_if(_calls, [id](const DelayedCall& c) { return c.id == id; });
}

void Engine::RunDelayedCalls() {
    // Ids are collected first because actions may add or cancel calls. Calls due in the same frame
    // run in the order they were added, not by due time.
    std::vector<CallId> due;
    for (auto& call : _calls) {
        double now = call.unscaled ? _unscaledTime : _time;
        if (call.frameSet < _frameCount && now + FIXED_STEP_EPSILON >= call.due) due.push_back(call.id);
    }
    for (CallId id : due) {
        auto it = std::find_if(_calls.begin(), _calls.end(), [id](const DelayedCall& c) { return c.id == id; });
        if (it == _calls.end()) continue;  // cancelled by an earlier call
        // Moved out and erased before it runs, so the action can change the list freely.
        DelayedCall call = std::move(*it);
        _calls.erase(it);
        if (call.target.IsSet() && !call.target.IsAlive()) continue;
        call.action();
    }
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    _systems.emplace(type, raw);
    _ownedSystems.push_back(std::move(system));
    _systemOrder.push_back(raw);
    // A stable sort keeps systems of equal Order() in creation order.
    std::stable_sort(_systemOrder.begin(), _systemOrder.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

void Engine::Pause(bool paused) {
    // Set before the hooks so that they see the new state. Tick does not read it, so frames go on
    // for as long as they are asked for.
    _paused = paused;
    ForEachLive([paused](Behaviour* b) { b->OnAppPause(paused); });
    PauseChanged.Raise(paused);
}

void Engine::Focus(bool focused) {
    ForEachLive([focused](Behaviour* b) { b->OnAppFocus(focused); });
    FocusChanged.Raise(focused);
}

void Engine::Quit() {
    // Only records the request and notifies; Run and RunFor do not stop for it.
    _quitRequested = true;
    ForEachLive([](Behaviour* b) { b->OnAppQuit(); });
    Quitting.Raise();
}

void Engine::AdvanceClock(float seconds) { Clock::Advance(seconds); }

}  // namespace Tessaly::Platform
