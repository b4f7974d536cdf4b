#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Tessaly::Platform {

// A timeline of tweens and callbacks, itself a tween (delay, loops, callbacks, control).
// Tweens placed in it are taken from the runner and played by the sequence: each starts
// when the sequence's time reaches its place, its own delay counting as part of its span.
// Build a sequence before it first plays; placing items after that is refused.
//
// Within one frame, everything the sequence's time passes happens in time order: tweens
// start, advance and complete, and callbacks run, also when a long frame skips over
// several of them; items at the same time go in the order they were placed. A sequence
// ignores its ease. Yoyo loops replay the content backwards with values only (callbacks
// run on forward passes); incremental loops play as restart loops. Rewinding writes the
// start values back from the latest-placed item to the earliest, so where two items drive
// one property the earlier item's start value is what remains.
class Sequence : public Tween {
public:
    // Places `tween` at the end of the sequence.
    Sequence& Append(TweenPtr tween);
    // Places `tween` at the start time of the item placed last.
    Sequence& Join(TweenPtr tween);
    // Places `tween` at `seconds` into the sequence.
    Sequence& Insert(float seconds, TweenPtr tween);
    // Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float seconds, Callback callback);

    std::size_t ItemCount() const { return _items.size(); }

    // Made through Tweens::NewSequence.
    Sequence() = default;

protected:
    float LoopDuration() const override { return static_cast<float>(_duration); }
    void StartBody() override;
    void ApplyPass(int loop, double local) override;
    void BeginPass(int loop) override;
    void RestoreStart() override;
    void SetValuesAt(double position) override;
    void Release() override;
    void ResetState() override;
    int KillNestedOf(const void* target) override;
    bool HasLiveTweenOf(const void* target) const override;
    void KillChildren() override;

private:
    struct Item {
        double start = 0.0;
        TweenPtr tween;     // a tween, or
        Callback callback;  // a callback
        bool fired = false;
    };

    // Placing is open until the sequence first plays.
    bool IsOpen(const char* operation) const;
    bool CanPlace(const TweenPtr& tween, const char* operation) const;
    void Place(double seconds, TweenPtr tween);
    // Moves forward to `local` seconds into the current pass with callbacks.
    void PlayForward(double local);
    // Writes the content's values at `local` seconds into a pass, without callbacks.
    void ApplyContentAt(double local);
    void ResetItems(bool restoreValues);
    // Item indices from the latest-placed to the earliest.
    std::vector<std::size_t> LatestFirst() const;

    std::vector<Item> _items;
    double _duration = 0.0;
    double _lastStart = 0.0;
    double _cursor = 0.0;
    bool _fresh = true;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Tessaly::Platform
