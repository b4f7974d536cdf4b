#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/tween/Ease.h"

namespace Tessaly::Platform {

class Sequence;
class TweenRunner;

// How a tween with more than one loop plays its later passes: from the start again, back
// and forth (every second pass runs backwards), or each pass continuing from where the
// previous one ended (a value tween from 0 to 10 plays 0..10, 10..20, ...).
enum class LoopType { Restart, Yoyo, Incremental };

// Something that changes over time: a value tween or a sequence of them. Tweens are made by
// the factories in Tweens.h, shared between the runner and whoever keeps a handle, and
// advanced by the TweenRunner once per frame in the frame's update stage. A killed tween
// stays a valid, inert object for as long as somebody holds it.
//
// Timeline: a tween waits out its delay (once, before the first loop), then plays its body
// of Duration() seconds Loops() times (-1: until killed). Callbacks:
//   OnStart        each time the body begins: after the delay on the first play, and again
//                  after a Rewind or Restart;
//   OnUpdate       after each frame's values are written (once a frame, however far it went);
//   OnStepComplete after every finished loop;
//   OnComplete     when the last loop finishes (never, for endless loops, unless Complete()).
//
// When the start value is read: a tween built "to" an end value reads its start value from
// its getter at its first update after it starts, that is once its delay is over (inside a
// sequence: when the sequence's time reaches the tween). A tween built "from" explicit
// values (FromTo) has its start at creation and never reads it. The value read is kept for
// the tween's life: Rewind writes it back and Restart plays from it again without reading
// anew. A tween that is built, rewound and played later has read nothing before it plays,
// so it starts from what the property holds when its time comes (a ball's fade-out built at
// show and played when the ball scores fades from the colour the ball has then).
//
// Lifetime: a tween with a target (SetTarget, or the scene-object factories) checks it
// before every write and every callback; once the target is destroyed the tween kills
// itself silently: no getter, setter or callback runs again.
//
// Control calls made from a tween's own callbacks (killing, rewinding or restarting itself
// or its sequence) take effect at once; the rest of that frame's step is dropped.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings, meant for before the tween starts ---
    // Sequences ignore eases; a tween that names none has the runner's default ease.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // `loops` passes (-1: endless; 0 counts as 1). Endless loops inside a sequence play once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Advances with unscaled frame time, so it runs on under time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // On by default: a completed top-level tween is killed. Off keeps it for Rewind/Restart.
    Tween& SetAutoKill(bool autoKill);
    // The object the tween works on: it stops silently once the target is destroyed, and
    // Tweens::Kill(target) finds it.
    Tween& SetTarget(WeakAny target);
    // Value tweens: the end value is an offset from the start value read.
    virtual Tween& SetRelative(bool relative = true);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);

    // --- control (top-level tweens; a tween inside a sequence follows its sequence) ---
    void Play();
    void Pause();
    // Back to the start of the timeline (before the delay), paused; values that were read
    // are written back; no callback runs.
    void Rewind();
    // Rewind, then play; `includeDelay` false skips the delay.
    void Restart(bool includeDelay = true);
    // Jumps to the end as if the time had run out: values reach their ends and every
    // callback the skipped time holds runs in order, then OnComplete. An endless tween ends
    // at the end of its current loop.
    void Complete();
    // Stops the tween for good, where it stands, or at its end after Complete().
    void Kill(bool complete = false);

    // --- state ---
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return _playing && !_complete && !_killed; }
    bool IsComplete() const { return _complete; }
    // The body has begun (the delay is over) since the tween was made or last rewound.
    bool HasStarted() const { return _started; }
    bool IsNested() const { return _parent != nullptr; }
    float Delay() const { return _delay; }
    // One loop.
    float Duration() const { return LoopDuration(); }
    // Delay plus every loop; infinity for endless loops.
    float FullDuration() const;
    // Seconds into the timeline, the delay included.
    float Elapsed() const { return static_cast<float>(_position); }
    int Loops() const { return _loops; }
    int CompletedLoops() const;
    LoopType GetLoopType() const { return _loopType; }
    bool IsUnscaled() const { return _unscaled; }
    const WeakAny& Target() const { return _target; }
    Ease GetEase() const { return _ease; }

protected:
    Tween() = default;

    // Seconds of one loop of the body.
    virtual float LoopDuration() const = 0;
    // Once in the tween's life, when the body first begins: read start values.
    virtual void ReadStart() {}
    // Each time the body begins (first play, after Rewind or Restart).
    virtual void StartBody() {}
    // Brings the body to `local` seconds into loop `loop` (0-based), writing values.
    virtual void ApplyPass(int loop, double local) = 0;
    // A new loop begins (loop >= 1), right after the previous one finished.
    virtual void BeginPass(int /*loop*/) {}
    // Writes back the start values that were read, if any.
    virtual void RestoreStart() {}
    // Writes the values the tween has at timeline `position`, without callbacks.
    virtual void SetValuesAt(double position);
    // Clears every stored function, so captures are released.
    virtual void Release();
    // Forgets progress (nested tweens of a sequence that loops or rewinds).
    virtual void ResetState();
    // Kills nested tweens whose target is `target`; returns how many.
    virtual int KillNestedOf(const void* /*target*/) { return 0; }
    virtual bool HasLiveTweenOf(const void* target) const;
    virtual void KillChildren() {}

    bool TargetGone() const { return _target.IsSet() && !_target.IsAlive(); }
    float EasedProgress(double progress) const;
    // Runs a callback unless the target is gone; false when the tween was stopped or
    // rewound from inside it (or the target is gone), so the caller drops the rest.
    bool Fire(const Callback& callback);
    // The kill that no callback sees (target destroyed, programme errors).
    void KillSilently();
    // Moves the timeline forward to `position`, running callbacks; false when a control
    // call from a callback interrupted it.
    bool MoveTo(double position);
    std::uint64_t Version() const { return _version; }
    bool HasReadStart() const { return _startRead; }
    // Loops to play, endless counted as a very large number.
    int PassCount() const;
    bool IsYoyoBackward(int loop) const { return _loopType == LoopType::Yoyo && loop % 2 == 1; }

    Ease _ease = Ease::OutQuad;
    EaseFunction _customEase;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _relative = false;

private:
    friend class Sequence;
    friend class TweenRunner;
    friend class Tweens;

    void Finish();
    // One frame of the runner.
    void Step(float deltaSeconds);

    WeakAny _target;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onStepComplete;
    Callback _onComplete;
    double _position = 0.0;
    int _loop = 0;
    bool _unscaled = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _started = false;
    bool _startRead = false;
    bool _complete = false;
    bool _completing = false;
    bool _killed = false;
    std::uint64_t _version = 0;
    Sequence* _parent = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Tessaly::Platform
