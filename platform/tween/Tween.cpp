/*
 * Moves a tween along its timeline of delay and loops, and handles the control calls that act on
 * it. Step and Complete both end in MoveTo, which starts the body once the delay is over, hands
 * each stretch of a loop to the virtual ApplyPass and fires the callbacks between. Rewinding and
 * killing raise _version; code that runs callbacks remembers the number and gives up when it has
 * changed, because the state it was working on is no longer valid. Finish marks the end and, for a
 * top-level tween with auto-kill, kills it.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace Tessaly::Platform {
namespace {

// Frame times are floats summed in double: a loop that ends short of its end by rounding
// alone still ends.
constexpr double TIME_EPSILON = 1e-6;
// Stands in for "no last loop", so the loop comparisons need no special case for endless tweens.
constexpr int ENDLESS_PASSES = std::numeric_limits<int>::max();

}  // namespace

// EasedProgress prefers a custom ease, so it has to be cleared for the named one to take effect.
// Setting an empty function likewise falls back to the named ease.
Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    _customEase = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    _customEase = std::move(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Every negative count becomes -1 and 0 becomes 1, so -5 is endless.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(WeakAny target) {
    _target = std::move(target);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    _onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (_killed || _complete) return;
    if (_parent) {
        Log::Warning("[Tween] - Play: a tween inside a sequence follows its sequence");
        return;
    }
    _playing = true;
}

void Tween::Pause() {
    if (_parent) {
        Log::Warning("[Tween] - Pause: a tween inside a sequence follows its sequence");
        return;
    }
    _playing = false;
}

void Tween::Rewind() {
    if (_killed) return;
    if (_parent) {
        Log::Warning("[Tween] - Rewind: a tween inside a sequence follows its sequence");
        return;
    }
    // Raised before anything is reset, so a MoveTo that is running a callback of this tween stops
    // instead of carrying on from old progress.
    ++_version;
    // Has to be tested before ResetState clears both flags. A tween still in its delay has written
    // nothing in this run, so there is nothing to put back.
    if ((_started || _complete) && !TargetGone()) RestoreStart();
    ResetState();
    _playing = false;
}

void Tween::Restart(bool includeDelay) {
    if (_killed) return;
    if (_parent) {
        Log::Warning("[Tween] - Restart: a tween inside a sequence follows its sequence");
        return;
    }
    Rewind();
    // Standing exactly at the end of the delay, the body begins with the next step, even one of
    // zero length.
    if (!includeDelay) _position = _delay;
    _playing = true;
}

void Tween::Complete() {
    if (_killed || _complete) return;
    if (_parent) {
        Log::Warning("[Tween] - Complete: a tween inside a sequence follows its sequence");
        return;
    }
    if (TargetGone()) {
        KillSilently();
        return;
    }
    _completing = true;
    // An endless tween has no full duration to jump to: with delay 1, loops of 2 s and _loop at 1,
    // the end is 1 + 2 * 2 = 5.
    double end = _loops < 0 ? _delay + static_cast<double>(_loop + 1) * LoopDuration() : FullDuration();
    // MoveTo does not look at _playing, so a paused tween completes too.
    MoveTo(std::max(end, _position));
    _completing = false;
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) {
        if (_parent)
            Log::Warning("[Tween] - Kill: a tween inside a sequence is killed without completing");
        else
            Complete();
    }
    // Does nothing if auto-kill has already killed the tween during Complete.
    KillSilently();
}

// _killed is set before the children are reached, so a repeated call returns at once. Stored
// functions are not cleared here; that is left to Release.
void Tween::KillSilently() {
    if (_killed) return;
    _killed = true;
    _playing = false;
    ++_version;
    KillChildren();
}

float Tween::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + LoopDuration() * static_cast<float>(std::max(_loops, 1));
}

// _loop stays on the last index when the tween ends, so a finished three-loop tween would
// otherwise report 2 instead of 3.
int Tween::CompletedLoops() const {
    return _complete ? PassCount() : _loop;
}

int Tween::PassCount() const {
    return _loops < 0 ? ENDLESS_PASSES : std::max(_loops, 1);
}

// Only the input is held to 0..1. The result may leave that range, as overshooting eases need.
float Tween::EasedProgress(double progress) const {
    float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    if (_customEase) return _customEase(t);
    return EvaluateEase(_ease, t);
}

// A missing callback counts as success, so callers need not check for one.
bool Tween::Fire(const Callback& callback) {
    if (!callback) return true;
    if (TargetGone()) {
        KillSilently();
        return false;
    }
    std::uint64_t version = _version;
    // A copy, so a callback that replaces or clears itself does not free what is running.
    Callback call = callback;
    call();
    return version == _version;
}

bool Tween::HasLiveTweenOf(const void* target) const {
    return !_killed && !_complete && _target.IsSet() && _target.Address() == target;
}

// _startRead is left alone on purpose of the replay: the next start skips ReadStart and uses the
// values already held.
void Tween::ResetState() {
    _position = 0.0;
    _loop = 0;
    _started = false;
    _complete = false;
}

void Tween::Release() {
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onStepComplete = nullptr;
    _onComplete = nullptr;
    _customEase = nullptr;
}

void Tween::SetValuesAt(double position) {
    if (!_startRead) return;
    double loopDuration = LoopDuration();
    double body = position - _delay;
    int passes = PassCount();
    if (body <= 0.0) {
        ApplyPass(0, 0.0);
        return;
    }
    if (loopDuration <= 0.0) {
        ApplyPass(0, 0.0);
        return;
    }
    double pass = std::floor(body / loopDuration);
    // Two loops of 1 s at position 2 without delay give a quotient of 2, which becomes loop 1 with
    // local 1: the end of the last loop, not the start of a third. Comparing before the cast also
    // keeps large quotients out of the int.
    int loop = pass >= passes ? passes - 1 : static_cast<int>(pass);
    ApplyPass(loop, std::min(body - loop * loopDuration, loopDuration));
}

void Tween::Step(float deltaSeconds) {
    if (_killed || _complete || !_playing) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    // A negative frame time counts as zero.
    MoveTo(_position + std::max(deltaSeconds, 0.0f));
}

bool Tween::MoveTo(double position) {
    if (_killed || _complete) return true;
    std::uint64_t version = _version;
    // The timeline only runs forward here; going back takes a Rewind.
    _position = std::max(position, _position);
    if (!_started) {
        if (_position + TIME_EPSILON < _delay) return true;
        if (TargetGone()) {
            KillSilently();
            return false;
        }
        _started = true;
        _loop = 0;
        // Marked as read before ReadStart runs, and not cleared by a rewind, so the start is read
        // once in the tween's life.
        if (!_startRead) {
            _startRead = true;
            ReadStart();
            // Reading the start may run a getter, and that may kill or rewind this tween.
            if (version != _version) return false;
        }
        StartBody();
        if (!Fire(_onStart) || version != _version) return false;
    }

    double body = std::max(_position - _delay, 0.0);
    double loopDuration = LoopDuration();
    // Completing an endless tween ends it with its current loop.
    int passes = (_completing && _loops < 0) ? _loop + 1 : PassCount();

    // Needs its own branch: with a length of 0 every pass end is 0, so the loop below would never
    // leave an endless tween.
    if (loopDuration <= 0.0) {
        // A body of no length ends the moment it begins, every loop at once.
        ApplyPass(_loop, 0.0);
        if (version != _version) return false;
        if (!Fire(_onUpdate) || version != _version) return false;
        Finish();
        return version == _version;
    }

    // Each round finishes one loop or places the body inside the current one. With two loops of 1
    // s, a jump to 2.5 writes loop 0 at its end, fires OnStepComplete, begins loop 1, writes its
    // end and finishes.
    for (;;) {
        double passEnd = (static_cast<double>(_loop) + 1.0) * loopDuration;
        bool last = _loop + 1 >= passes;
        if (body + TIME_EPSILON >= passEnd) {
            // Writes the exact end of the loop, not the overshoot, so the final values do not
            // depend on the frame rate.
            ApplyPass(_loop, loopDuration);
            if (version != _version) return false;
            if (last) {
                if (!Fire(_onUpdate) || version != _version) return false;
                if (!Fire(_onStepComplete) || version != _version) return false;
                Finish();
                return version == _version;
            }
            if (!Fire(_onStepComplete) || version != _version) return false;
            ++_loop;
            // Comes after OnStepComplete, so that callback still sees the values the finished loop
            // ended on.
            BeginPass(_loop);
            if (version != _version) return false;
            continue;
        }
        ApplyPass(_loop, body - static_cast<double>(_loop) * loopDuration);
        if (version != _version) return false;
        return Fire(_onUpdate) && version == _version;
    }
}

// The state is set before OnComplete, so the callback finds the tween complete and may restart it.
// A restart raises _version, and the early return then keeps auto-kill from ending the new run.
void Tween::Finish() {
    _complete = true;
    _playing = false;
    std::uint64_t version = _version;
    if (!Fire(_onComplete) || version != _version) return;
    // A tween inside a sequence belongs to it: the sequence replays it on restart.
    if (_autoKill && !_parent) KillSilently();
}

}  // namespace Tessaly::Platform
