#pragma once

#include "platform/core/Lifetime.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

class Collider;

// Turns the primary pointer into presses on colliders: when the pointer goes down over a
// collider (the one nearest the camera under it, seen through Camera::Main()), that
// collider's IPointerReceivers hear OnPointerDownOverCollider; when it comes up over the same
// collider, they hear OnPointerUpAsButton. Coming up anywhere else, or over another collider,
// says nothing. Made together with the physics world.
class ColliderPointer : public EngineSystem {
public:
    // Reads the pointer after PointerInput has applied this frame's raw input.
    static constexpr int ORDER = PointerInput::ORDER + 10;
    int Order() const override { return ORDER; }

    static ColliderPointer& Current();

    // Which layers can be pressed (default: all).
    LayerMask Mask() const { return _mask; }
    void SetMask(LayerMask mask) { _mask = mask; }
    // The collider the current press began on, or nullptr.
    Collider* Pressed() const { return _pressed.Get(); }

    void Input() override;

private:
    LayerMask _mask = ALL_LAYERS;
    Weak<Collider> _pressed;
};

}  // namespace Tessaly::Platform
