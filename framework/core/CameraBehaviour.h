#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Utils {

// Sizes the main camera so the game's reference play area (19.2 by 10.8 world units, 16:9)
// is always wholly visible: a screen as wide as 16:9 or wider shows the full height (size
// 5.4) and more at the sides; a narrower one shows the full width and more above and below
// (4:3 gives 7.2). It fits each time it is enabled, so re-enabling it after a rotation or a
// resolution change fits again.
class CameraBehaviour : public Platform::Behaviour {
public:
    // The live instance; a later one destroys its own scene object while this one lives.
    static CameraBehaviour* Instance() { return _instance.Get(); }

    // The size (half the visible height, world units) last given to the camera.
    float ScaledOrthographicSize() const { return _scaledOrthographicSize; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static inline Platform::Weak<CameraBehaviour> _instance;
    float _scaledOrthographicSize = 0.0f;
};

}  // namespace Tessaly::Swishvale::Utils
