#pragma once

#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
}

namespace Tessaly::UI::Controls {

// A solid box collider of `size` (world units, before the object's scale) on `object`, and
// the dispatcher that reports what hits it: a court's floor, stairs and stands.
Swishvale::Components::EventDispatcher::KCollisionEnter2DEventDispatcher* CollisionBox(
    Platform::SceneObject& object, Platform::Vec2 size, const Platform::PhysicsMaterial& material = {});

}  // namespace Tessaly::UI::Controls
