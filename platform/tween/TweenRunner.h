#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/time/EngineSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/random/Random.h"

namespace Tessaly::Platform {

// Advances every top-level tween once a frame, in the frame's update stage (after the
// behaviours' per-frame hooks), with the frame's scaled time or, for unscaled tweens, its
// unscaled time. A tween made during this stage (in a tween's callback) first moves on the
// next frame. Killed tweens are dropped at the end of the stage; so are paused or finished
// tweens that nobody holds a handle to any more, since nothing could play them again.
class TweenRunner : public EngineSystem {
public:
    // Before the animation players, so a state that a tween's callback plays is taken up by
    // its player in the same frame.
    static constexpr int ORDER = 100;

    // The current engine's runner, made on first use.
    static TweenRunner& Current();

    TweenRunner() = default;
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Update() override;
    int Order() const override { return ORDER; }

    // Takes a new tween into the frame loop (the factories in Tweens.h do this).
    void Add(TweenPtr tween);

    // The ease of every tween that names none, read when the tween is made. The app's one
    // setting; OutQuad unless changed.
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    // Where shakes take their chance from: a function answering a float from min to max,
    // both included. Empty restores the runner's own generator, derived from the shared
    // seeded one when the runner is made, so a seeded run shakes the same way every time.
    using RangeFunction = std::function<float(float, float)>;
    void SetRandomRange(RangeFunction range) { _range = std::move(range); }
    float RandomRange(float min, float max) { return _range ? _range(min, max) : _random.Range(min, max); }
    Random& BuiltInRandom() { return _random; }

    // Kills the live tweens whose target is `target`, inside sequences too; `complete`
    // first completes the top-level ones. Returns how many were killed.
    int KillTweensOf(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // A live, unfinished tween works on `target`.
    bool IsTweening(const void* target) const;
    // Top-level tweens alive (playing, paused or waiting to be dropped).
    std::size_t Count() const;

private:
    void DropDead();

    std::vector<TweenPtr> _tweens;
    Ease _defaultEase = Ease::OutQuad;
    RangeFunction _range;
    Random _random = Random::Derive();
};

}  // namespace Tessaly::Platform
