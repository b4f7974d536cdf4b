#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

enum class ParameterType { Bool, Int, Float, Trigger };

// How a transition's condition tests its parameter: a bool true or false, a trigger set
// (it is used up when the transition is taken), or a number against the threshold.
enum class Compare { IsTrue, IsFalse, Triggered, Greater, Less, Equals, NotEquals };

struct TransitionCondition {
    std::string parameter;
    Compare compare = Compare::IsTrue;
    float threshold = 0.0f;
};

// A move from one state to another (or from any state, with `from` empty) when every
// condition holds and, with an exit time, once the state's normalised time has reached it
// (1 is the end of the clip). The new state starts from its beginning; there is no blending.
struct Transition {
    std::string from;
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// Plays clips by named states on its scene object, the way content animates views: one
// state at a time, a default state, parameters that transitions read, and clip events that
// call hooks the object's behaviours registered by name.
//
// Timing: the AnimationRunner advances every enabled player once a frame in the update
// stage, by the frame's scaled time (or unscaled) times Speed() times the state's speed.
// Play, Rebind and transitions take effect at that update. Each update, in order: the
// transitions are tried; the time moves; every active key and event the time passed (also
// across several passes of a looping clip in one long frame) happens in time order, keys
// before events at the same moment, each once per pass; float curves are written. A non-
// looping clip stops at its end and stays there; a looping clip's events at its end (such
// as "OnAnimationEnd") fire once per pass. Events at the very start fire when a state
// starts from it.
//
// Becoming enabled rebinds the player: it returns to its default state from the start and
// its parameters to their defaults, so an object shown again plays its default clip anew.
// Play on a player that is not active and enabled does nothing (and logs).
class AnimationPlayer : public Behaviour {
public:
    using Hook = std::function<void()>;

    // The id of a state or parameter name, the same on every run.
    static constexpr int IdOf(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    // --- set-up (content) ---
    // The first state added is the default unless SetDefaultState names another.
    void AddState(std::string name, ClipPtr clip, float speed = 1.0f);
    void SetDefaultState(std::string_view name);
    void AddParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
    void AddTransition(Transition transition);

    // --- playing ---
    // Starts `state` at `normalizedTime` (0 its beginning), restarting it when it plays.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    void Play(int stateId, float normalizedTime = 0.0f);
    // Back to the default state from its beginning, parameters back to their defaults.
    void Rebind();
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
    bool IsUnscaled() const { return _unscaled; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    // --- parameters, by name or id; an unknown one or a wrong type is logged ---
    void SetBool(std::string_view name, bool value) { SetBool(IdOf(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(IdOf(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(IdOf(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(IdOf(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(IdOf(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(IdOf(name)); }
    float GetFloat(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(IdOf(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(IdOf(name)); }
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    // --- state ---
    bool HasState(std::string_view name) const;
    // The state playing, or the one the next update starts; "" without states.
    std::string_view CurrentState() const;
    int CurrentStateId() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name && !CurrentState().empty(); }
    // Seconds since the state started (growing past the length for a looping clip).
    float StateTime() const { return static_cast<float>(_time); }
    // State time over clip length: past 1 for the later passes of a looping clip; 1 for an
    // ended or empty clip.
    float NormalizedTime() const;
    float CurrentClipLength() const;
    // The current non-looping clip has reached its end.
    bool HasEnded() const;

    // --- hooks: behaviours on this object register what clip events call ---
    // Calls `hook` for every clip event named `name` while `receiver` lives.
    void AddHook(const Trackable* receiver, std::string name, Hook hook);
    void RemoveHooks(const Trackable* receiver);

    // One update of `deltaSeconds` (the runner calls it; scaled by Speed and the state).
    void Advance(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        int id;
        ClipPtr clip;
        float speed;
    };
    struct Parameter {
        std::string name;
        int id;
        ParameterType type;
        float value;
        float defaultValue;
    };
    struct HookEntry {
        WeakAny receiver;
        std::string name;
        Hook hook;
    };
    struct Mark;

    int StateIndex(int id) const;
    Parameter* FindParameter(int id, ParameterType type, const char* operation);
    const Parameter* FindParameter(int id, ParameterType type, const char* operation) const;
    void Enter(int stateIndex, float normalizedTime);
    bool TryTransitions();
    bool ConditionsHold(const Transition& transition) const;
    // False when a hook changed the state or stopped the player.
    bool HappenBetween(const AnimationClip& clip, double from, double to, bool fresh);
    bool StillCurrent(std::uint64_t version) const;
    void CallHooks(const std::string& name);
    void WriteCurves(const AnimationClip& clip, float clipTime);
    SceneObject* Find(const std::string& path) const;

    std::vector<State> _states;
    std::vector<Parameter> _parameters;
    std::vector<Transition> _transitions;
    std::vector<HookEntry> _hooks;
    std::set<std::string> _unheardHooks;  // logged once each
    int _default = 0;
    int _current = -1;  // -1: the default state starts at the next update
    double _time = 0.0;
    bool _fresh = true;
    bool _ended = false;
    float _speed = 1.0f;
    bool _unscaled = false;
    std::uint64_t _version = 0;
};

}  // namespace Tessaly::Platform
