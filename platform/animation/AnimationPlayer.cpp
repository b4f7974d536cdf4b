/*
 * Plays clips as a state machine on one scene object. Setup calls fill the lists of states,
 * parameters, transitions and hooks; a state must be added before the transitions that enter it.
 * Enabling rebinds the player and registers it with the runner; an Advance then takes at most one
 * transition, moves the time, applies the active keys and events passed, and writes the float
 * curves. Hooks and SetActive can lead back into the player, so Enter and Rebind raise _version,
 * and a running Advance stops once the version it noted is out of date.
 */
#include "platform/animation/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationRunner.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

// Slack in seconds for comparing times: key times are floats and the clock is a double sum of
// frame steps, so equal moments may differ in the last digits.
constexpr double TIME_EPSILON = 1e-6;
// A frame that long is a stall or a bug; the passes beyond this are dropped.
constexpr long MAX_PASSES_PER_UPDATE = 1000;

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Int:
            return "int";
        case ParameterType::Float:
            return "float";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Something the time passes: an active key or an event, at a time of a pass.
struct AnimationPlayer::Mark {
    double at;
    long pass;
    int kind;  // 0 active key, 1 event: keys first at one moment
    std::size_t order;
    const AnimationClip::ActiveTrack* track = nullptr;
    bool active = false;
    const ClipEvent* event = nullptr;
};

void AnimationPlayer::AddState(std::string name, ClipPtr clip, float speed) {
    int id = IdOf(name);
    if (StateIndex(id) >= 0) {
        Log::Warning("[AnimationPlayer] - AddState: {0} already has a state {1}", Object().Name(), name);
        return;
    }
    // A negative speed becomes 0: the update applies what lies between a time and a later one and
    // has no way to play backwards.
    _states.push_back({std::move(name), id, std::move(clip), speed < 0.0f ? 0.0f : speed});
}

void AnimationPlayer::SetDefaultState(std::string_view name) {
    int index = StateIndex(IdOf(name));
    if (index < 0) {
        Log::Warning("[AnimationPlayer] - SetDefaultState: no state {0}", name);
        return;
    }
    _default = index;
}

void AnimationPlayer::AddParameter(std::string name, ParameterType type, float defaultValue) {
    int id = IdOf(name);
    auto same =
        std::find_if(_parameters.begin(), _parameters.end(), [id](const Parameter& p) { return p.id == id; });
    if (same != _parameters.end()) {
        Log::Warning("[AnimationPlayer] - AddParameter: parameter {0} exists already", name);
        return;
    }
    // Values of all types are stored as floats, so a default is first brought to a form its type
    // can hold: 1 or 0 for a bool or trigger, and 2.6 becomes 3 for an int.
    if (type == ParameterType::Bool || type == ParameterType::Trigger)
        defaultValue = defaultValue != 0.0f ? 1.0f : 0.0f;
    if (type == ParameterType::Int) defaultValue = std::round(defaultValue);
    _parameters.push_back({std::move(name), id, type, defaultValue, defaultValue});
}

void AnimationPlayer::AddTransition(Transition transition) {
    // An unknown state to leave only warns: TryTransitions matches by id at each update, so that
    // state may still be added later. The target has to exist now.
    if (!transition.from.empty() && !HasState(transition.from))
        Log::Warning("[AnimationPlayer] - AddTransition: no state {0} to leave", transition.from);
    if (!HasState(transition.to)) {
        Log::Warning("[AnimationPlayer] - AddTransition: no state {0} to enter; transition ignored",
                     transition.to);
        return;
    }
    for (const TransitionCondition& c : transition.conditions)
        if (!HasParameter(c.parameter))
            Log::Warning("[AnimationPlayer] - AddTransition: no parameter {0}; the condition never holds",
                         c.parameter);
    _transitions.push_back(std::move(transition));
}

int AnimationPlayer::StateIndex(int id) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].id == id) return static_cast<int>(i);
    return -1;
}

bool AnimationPlayer::HasState(std::string_view name) const {
    return StateIndex(IdOf(name)) >= 0;
}

bool AnimationPlayer::HasParameter(std::string_view name) const {
    int id = IdOf(name);
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [id](const Parameter& p) { return p.id == id; });
}

void AnimationPlayer::Play(std::string_view state, float normalizedTime) {
    int index = StateIndex(IdOf(state));
    if (index < 0) {
        Log::Warning("[AnimationPlayer] - Play: {0} has no state {1}", Object().Name(), state);
        return;
    }
    Play(_states[static_cast<std::size_t>(index)].id, normalizedTime);
}

void AnimationPlayer::Play(int stateId, float normalizedTime) {
    int index = StateIndex(stateId);
    if (index < 0) {
        Log::Warning("[AnimationPlayer] - Play: {0} has no state with id {1}", Object().Name(), stateId);
        return;
    }
    // OnEnable rebinds, so a state entered while inactive would be forgotten before it played.
    if (!IsActiveAndEnabled()) {
        Log::Warning("[AnimationPlayer] - Play: {0} is not active; {1} does not play", Object().Name(),
                     _states[static_cast<std::size_t>(index)].name);
        return;
    }
    Enter(index, normalizedTime);
}

// Forgets the state and the parameter values but keeps the lists made in setup; with _current at
// -1 the next Advance enters the default state.
void AnimationPlayer::Rebind() {
    ++_version;
    _current = -1;
    _time = 0.0;
    _fresh = true;
    _ended = false;
    for (Parameter& p : _parameters) p.value = p.defaultValue;
}

// Puts the state at a fraction of its clip; keys, events and curves wait for the next Advance. In
// a 2 s clip 0.5 gives time 1.0; 2.25 gives 4.5 when looping, which is 0.5 into pass 2, and is
// held at 2.0 when not.
void AnimationPlayer::Enter(int stateIndex, float normalizedTime) {
    ++_version;
    _current = stateIndex;
    const State& state = _states[static_cast<std::size_t>(stateIndex)];
    float length = state.clip ? state.clip->Length() : 0.0f;
    _time = static_cast<double>(std::max(normalizedTime, 0.0f)) * length;
    if (!(state.clip && state.clip->Loop())) _time = std::min(_time, static_cast<double>(length));
    _fresh = true;
    _ended = false;
}

std::string_view AnimationPlayer::CurrentState() const {
    if (_states.empty()) return {};
    int index = _current >= 0 ? _current : _default;
    return _states[static_cast<std::size_t>(index)].name;
}

int AnimationPlayer::CurrentStateId() const {
    if (_states.empty()) return 0;
    int index = _current >= 0 ? _current : _default;
    return _states[static_cast<std::size_t>(index)].id;
}

float AnimationPlayer::CurrentClipLength() const {
    if (_states.empty()) return 0.0f;
    const State& state = _states[static_cast<std::size_t>(_current >= 0 ? _current : _default)];
    return state.clip ? state.clip->Length() : 0.0f;
}

float AnimationPlayer::NormalizedTime() const {
    float length = CurrentClipLength();
    // A clip without length counts as complete, so exit times up to 1 are met at once.
    if (length <= 0.0f) return 1.0f;
    return static_cast<float>(_time / length);
}

bool AnimationPlayer::HasEnded() const {
    if (_states.empty() || _current < 0) return false;
    const State& state = _states[static_cast<std::size_t>(_current)];
    // A loop of zero length counts as not looping, as in Advance and HappenBetween, and so has
    // ended as soon as it is entered.
    bool loops = state.clip && state.clip->Loop() && state.clip->Length() > 0.0f;
    return !loops && _time + TIME_EPSILON >= CurrentClipLength();
}

// --- parameters ---

AnimationPlayer::Parameter* AnimationPlayer::FindParameter(int id, ParameterType type,
                                                           const char* operation) {
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(id, type, operation));
}

// Warns and answers null for a missing parameter or one of another type; setters then do nothing
// and getters answer false or 0.
const AnimationPlayer::Parameter* AnimationPlayer::FindParameter(int id, ParameterType type,
                                                                 const char* operation) const {
    auto it =
        std::find_if(_parameters.begin(), _parameters.end(), [id](const Parameter& p) { return p.id == id; });
    if (it == _parameters.end()) {
        Log::Warning("[AnimationPlayer] - {0}: {1} has no parameter with id {2}", operation, Object().Name(),
                     id);
        return nullptr;
    }
    if (it->type != type) {
        Log::Warning("[AnimationPlayer] - {0}: parameter {1} is a {2}", operation, it->name,
                     TypeName(it->type));
        return nullptr;
    }
    return &*it;
}

void AnimationPlayer::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, ParameterType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}

bool AnimationPlayer::GetBool(int id) const {
    const Parameter* p = FindParameter(id, ParameterType::Bool, "GetBool");
    return p && p->value != 0.0f;
}

void AnimationPlayer::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, ParameterType::Int, "SetInteger"))
        p->value = static_cast<float>(value);
}

int AnimationPlayer::GetInteger(int id) const {
    const Parameter* p = FindParameter(id, ParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}

void AnimationPlayer::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, ParameterType::Float, "SetFloat")) p->value = value;
}

float AnimationPlayer::GetFloat(int id) const {
    const Parameter* p = FindParameter(id, ParameterType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}

// Stays set until a transition that tests it is taken, ResetTrigger is called or the player
// rebinds.
void AnimationPlayer::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, ParameterType::Trigger, "SetTrigger")) p->value = 1.0f;
}

void AnimationPlayer::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, ParameterType::Trigger, "ResetTrigger")) p->value = 0.0f;
}

// --- hooks ---

void AnimationPlayer::AddHook(const Trackable* receiver, std::string name, Hook hook) {
    if (!receiver || !hook) {
        Log::Warning("[AnimationPlayer] - AddHook: {0} needs a receiver and a hook", name);
        return;
    }
    _hooks.push_back({WeakAny{receiver}, std::move(name), std::move(hook)});
}

void AnimationPlayer::RemoveHooks(const Trackable* receiver) {
    std::erase_if(_hooks, [receiver](const HookEntry& h) { return h.receiver.Address() == receiver; });
}

void AnimationPlayer::CallHooks(const std::string& name) {
    std::erase_if(_hooks, [](const HookEntry& h) { return !h.receiver.IsAlive(); });
    // A snapshot: a hook may add or remove hooks, or destroy its receiver.
    std::vector<HookEntry> matching;
    for (const HookEntry& h : _hooks)
        if (h.name == name) matching.push_back(h);
    if (matching.empty()) {
        // insert reports whether the name is new, so an unheard event warns once per player and
        // not again on each pass.
        if (_unheardHooks.insert(name).second)
            Log::Warning("[AnimationPlayer] - {0}: clip event {1} has no receiver", Object().Name(), name);
        return;
    }
    for (const HookEntry& h : matching)
        if (h.receiver.IsAlive()) h.hook();
}

// --- the update ---

void AnimationPlayer::OnEnable() {
    // Enabling starts over from the default state and default parameters; what was playing before
    // is not resumed.
    Rebind();
    AnimationRunner::Current().Add(this);
}

void AnimationPlayer::OnDisable() {
    AnimationRunner::Current().Remove(this);
}

bool AnimationPlayer::StillCurrent(std::uint64_t version) const {
    // Asked after calls that can run other code: false once a state was entered (even the same one
    // again), or the player was rebound, disabled or is being destroyed.
    return version == _version && IsActiveAndEnabled() && !IsPendingDestroy();
}

SceneObject* AnimationPlayer::Find(const std::string& path) const {
    if (path.empty()) return &Object();
    return Object().FindChild(path);
}

bool AnimationPlayer::ConditionsHold(const Transition& transition) const {
    // The conditions must all hold, and an empty list holds at once. The parameter's type is not
    // looked at; bools and triggers compare as 1 and 0.
    for (const TransitionCondition& c : transition.conditions) {
        int id = IdOf(c.parameter);
        auto it = std::find_if(_parameters.begin(), _parameters.end(),
                               [id](const Parameter& p) { return p.id == id; });
        if (it == _parameters.end()) return false;
        float v = it->value;
        bool holds = false;
        switch (c.compare) {
            case Compare::IsTrue:
            case Compare::Triggered:
                holds = v != 0.0f;
                break;
            case Compare::IsFalse:
                holds = v == 0.0f;
                break;
            case Compare::Greater:
                holds = v > c.threshold;
                break;
            case Compare::Less:
                holds = v < c.threshold;
                break;
            case Compare::Equals:
                holds = v == c.threshold;
                break;
            case Compare::NotEquals:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the first transition in added order that fits, so the order is the priority. Needs a valid
// _current, which Advance sets up beforehand.
bool AnimationPlayer::TryTransitions() {
    const State& current = _states[static_cast<std::size_t>(_current)];
    for (const Transition& t : _transitions) {
        int to = StateIndex(IdOf(t.to));
        if (to < 0) continue;
        // An empty from leaves any state except the target itself, which would otherwise restart
        // on each update while the conditions hold. A named from may lead back to its own state.
        if (t.from.empty() ? to == _current : IdOf(t.from) != current.id) continue;
        // Looping time is not wrapped, so in a 1 s loop an exit time of 0.9 is met from 0.9 s on
        // and stays met in later passes.
        if (t.hasExitTime && NormalizedTime() + TIME_EPSILON < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Only the transition taken uses up its triggers; those of transitions passed over stay
        // set.
        for (const TransitionCondition& c : t.conditions) {
            int id = IdOf(c.parameter);
            for (Parameter& p : _parameters)
                if (p.id == id && p.type == ParameterType::Trigger) p.value = 0.0f;
        }
        Enter(to, 0.0f);
        return true;
    }
    return false;
}

// Applies the active keys and events between two times, in time order. from itself is left out, as
// the previous update handled it, unless the state is fresh; to is included. Times run on across
// passes, so a key at 0.5 in pass 2 of a 1 s loop lies at 2.5. Answers false when a hook or
// SetActive ended this play, and the caller must then stop.
bool AnimationPlayer::HappenBetween(const AnimationClip& clip, double from, double to, bool fresh) {
    double length = clip.Length();
    bool loops = clip.Loop() && length > 0.0;
    std::uint64_t version = _version;

    std::vector<Mark> marks;
    auto within = [&](double at) {
        return (fresh ? at + TIME_EPSILON >= from : at > from + TIME_EPSILON) && at <= to + TIME_EPSILON;
    };
    long firstPass = loops ? static_cast<long>(std::floor(from / length)) : 0;
    long lastPass = loops ? static_cast<long>(std::floor((to + TIME_EPSILON) / length)) : 0;
    if (lastPass - firstPass > MAX_PASSES_PER_UPDATE) {
        Log::Warning("[AnimationPlayer] - {0}: one update spans {1} passes of {2}; only the last are played",
                     Object().Name(), lastPass - firstPass, clip.Name());
        firstPass = lastPass - MAX_PASSES_PER_UPDATE;
    }
    std::size_t order = 0;
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        double base = static_cast<double>(pass) * length;
        for (const auto& track : clip.ActiveTracks())
            for (const ActiveKey& key : track.keys)
                if (within(base + key.time))
                    marks.push_back({base + key.time, pass, 0, order++, &track, key.active});
        for (const ClipEvent& event : clip.Events())
            if (within(base + event.time))
                marks.push_back({base + event.time, pass, 1, order++, nullptr, false, &event});
    }
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
        if (std::abs(a.at - b.at) > TIME_EPSILON) return a.at < b.at;
        // Where one pass ends the next begins, so the pass decides first: the end event of pass 0
        // comes before a key at 0 of pass 1, though keys precede events within a pass.
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.kind < b.kind;
    });

    // A state started part-way shows what its keys before that point set.
    if (fresh && from > TIME_EPSILON) {
        // Keys before the start fall outside the marks, so the last of them on each track is
        // applied here. With keys that show at 0 and hide at 0.5, a start at 0.7 hides the object.
        // Events before the start are not called.
        double clipFrom = loops ? std::fmod(from, length) : from;
        for (const auto& track : clip.ActiveTracks()) {
            const ActiveKey* last = nullptr;
            for (const ActiveKey& key : track.keys)
                if (key.time + TIME_EPSILON < clipFrom) last = &key;
            if (!last) continue;
            if (SceneObject* target = Find(track.path)) target->SetActive(last->active);
            if (!StillCurrent(version)) return false;
        }
    }

    for (const Mark& mark : marks) {
        if (mark.track) {
            if (SceneObject* target = Find(mark.track->path)) target->SetActive(mark.active);
        } else {
            CallHooks(mark.event->hook);
        }
        if (!StillCurrent(version)) return false;
    }
    return true;
}

void AnimationPlayer::WriteCurves(const AnimationClip& clip, float clipTime) {
    for (const auto& track : clip.FloatTracks())
        if (SceneObject* target = Find(track.path)) track.write(*target, track.curve.Evaluate(clipTime));
}

void AnimationPlayer::Advance(float deltaSeconds) {
    if (_states.empty()) return;
    if (_current < 0) Enter(_default, 0.0f);
    TryTransitions();

    std::uint64_t version = _version;
    const State& state = _states[static_cast<std::size_t>(_current)];
    ClipPtr clip = state.clip;  // kept alive through the hooks
    double length = clip ? clip->Length() : 0.0;
    bool loops = clip && clip->Loop() && length > 0.0;
    double from = _time;
    double to = from + static_cast<double>(std::max(deltaSeconds, 0.0f)) * _speed * state.speed;
    // Without a loop the time stops at the length: from 0.9 with a step of 0.2, a 1 s clip goes to
    // 1.0, while a loop goes to 1.1 and evaluates its curves at 0.1.
    if (!loops) to = std::min(to, length);
    bool fresh = _fresh;
    // Stored before any hook runs: a hook that calls Play sets _time and _fresh anew through
    // Enter, and writing them afterwards would undo that.
    _time = to;
    _fresh = false;
    if (!clip) return;

    if (!HappenBetween(*clip, from, to, fresh)) return;
    // A play that was replaced must not write over the new one. Once ended, the curves are left
    // alone, though later updates still try the transitions.
    if (!StillCurrent(version) || _ended) return;
    WriteCurves(*clip, static_cast<float>(loops ? std::fmod(to, length) : to));
    // A clip at its end has written its last values; the properties are free again.
    if (!loops && to + TIME_EPSILON >= length) _ended = true;
}

}  // namespace Tessaly::Platform
