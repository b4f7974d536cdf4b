#include "platform/tween/Tweener.h"

namespace Tessaly::Platform {

void Tweener::ApplyPass(int loop, double local) {
    if (TargetGone()) {
        KillSilently();
        return;
    }
    double progress = _duration > 0.0f ? local / _duration : 1.0;
    // A backward pass of a yoyo replays the forward pass in reverse time.
    if (IsYoyoBackward(loop)) progress = 1.0 - progress;
    Apply(loop, EasedProgress(progress));
}

void Tweener::RestoreStart() {
    if (!HasReadStart() || TargetGone()) return;
    Apply(0, EasedProgress(0.0));
}

}  // namespace Tessaly::Platform
