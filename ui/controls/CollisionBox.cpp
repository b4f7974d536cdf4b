/*
 * Adds a box collider and then a collision dispatcher to one scene object, and returns the
 * dispatcher so the caller can listen for hits.
 */
#include "ui/controls/CollisionBox.h"

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::UI::Controls {

Swishvale::Components::EventDispatcher::KCollisionEnter2DEventDispatcher* CollisionBox(
    Platform::SceneObject& object, Platform::Vec2 size, const Platform::PhysicsMaterial& material) {
    // Nothing here looks for an existing collider, so call this once per object.
    auto* box = object.AddBehaviour<Platform::BoxCollider>();
    box->SetSize(size);
    box->SetMaterial(material);
    return object.AddBehaviour<Swishvale::Components::EventDispatcher::KCollisionEnter2DEventDispatcher>();
}

}  // namespace Tessaly::UI::Controls
