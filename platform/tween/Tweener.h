#pragma once

#include "platform/tween/Tween.h"

namespace Tessaly::Platform {

// A tween of one value over a fixed duration: the base of the value, rotation, colour,
// punch, shake and path tweens that Tweens.h makes. A subclass reads its start in
// ReadStart() and writes the value for an eased progress in Apply(); the timeline, loops,
// eases and the target check are done here.
class Tweener : public Tween {
protected:
    explicit Tweener(float duration) : _duration(duration > 0.0f ? duration : 0.0f) {}

    // Writes the value at eased progress `eased` (0 start, 1 end) of loop `loop`.
    virtual void Apply(int loop, float eased) = 0;

    float LoopDuration() const override { return _duration; }
    void ApplyPass(int loop, double local) override;
    void RestoreStart() override;

private:
    float _duration;
};

}  // namespace Tessaly::Platform
