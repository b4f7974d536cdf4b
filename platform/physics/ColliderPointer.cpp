/*
 * Turns pointer presses and releases into receiver calls on the collider under the pointer. Input
 * picks through the physics world and keeps the hit as a weak reference from press to release. A
 * press that hits nothing stores null, so its release says nothing.
 */
#include "platform/physics/ColliderPointer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/IPointerReceiver.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

template <typename F>
void Notify(const Collider& collider, F&& call) {
    // The list is a fresh copy of weak references, and each is checked just before its call, so
    // one receiver may destroy or disable a later one.
    for (const Weak<Behaviour>& weak : collider.Receivers()) {
        Behaviour* behaviour = weak.Get();
        if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->IsPendingDestroy()) continue;
        if (auto* receiver = dynamic_cast<IPointerReceiver*>(behaviour)) call(*receiver);
    }
}

}  // namespace

ColliderPointer& ColliderPointer::Current() {
    PhysicsWorld::Current();
    return Engine::Current().System<ColliderPointer>();
}

void ColliderPointer::Input() {
    Engine& engine = Engine::Current();
    PointerInput* pointer = engine.FindSystem<PointerInput>();
    PhysicsWorld* world = engine.FindSystem<PhysicsWorld>();
    if (!pointer || !world || !Camera::Main()) return;
    if (pointer->PressedThisFrame()) {
        Collider* hit = world->RaycastFromScreen(pointer->PressPosition(), _mask);
        _pressed = hit;
        if (hit) Notify(*hit, [](IPointerReceiver& r) { r.OnPointerDownOverCollider(); });
    }
    if (pointer->ReleasedThisFrame()) {
        Collider* pressed = _pressed.Get();
        // Cleared before the receivers run, so Pressed() is already null inside
        // OnPointerUpAsButton.
        _pressed = {};
        if (pressed && !pressed->IsPendingDestroy() &&
            world->RaycastFromScreen(pointer->Position(), _mask) == pressed)
            Notify(*pressed, [](IPointerReceiver& r) { r.OnPointerUpAsButton(); });
    }
}

}  // namespace Tessaly::Platform
