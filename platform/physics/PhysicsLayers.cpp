/*
 * Keeps the table of layer names and a symmetric matrix with one bit mask per layer, bit b of row
 * a saying whether a and b collide. Names are given out slot by slot and stay put, so an index
 * remains valid once returned. Each real change to the matrix raises the revision, which tells the
 * physics world to filter its contacts again.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/core/Log.h"

namespace Tessaly::Platform {

PhysicsLayers::PhysicsLayers() {
    _names[DEFAULT] = "Default";
    _matrix.fill(ALL_LAYERS);
}

int PhysicsLayers::Define(std::string_view name) {
    if (name.empty()) {
        Log::Error("[PhysicsLayers] - Define: a layer needs a name");
        return -1;
    }
    // Defining a name twice gives the same index. In a new table "Ball" takes slot 1, since
    // "Default" holds 0, and a second Define("Ball") returns 1 again.
    if (int existing = IndexOf(name); existing >= 0) return existing;
    for (int i = 0; i < COUNT; ++i) {
        if (_names[i].empty()) {
            _names[i] = std::string(name);
            return i;
        }
    }
    Log::Error("[PhysicsLayers] - Define: all {0} layers are taken (Layer: {1})", COUNT, name);
    return -1;
}

int PhysicsLayers::DefineTapOnly(std::string_view name) {
    const int layer = Define(name);
    if (layer >= 0)
        for (int other = 0; other < COUNT; ++other) SetCollision(layer, other, false);
    return layer;
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i)
        if (_names[i] == name) return i;
    return -1;
}

// The view points into the table's own string, so it must not outlive this object.
std::string_view PhysicsLayers::NameOf(int layer) const {
    return layer >= 0 && layer < COUNT ? std::string_view(_names[layer]) : std::string_view();
}

LayerMask PhysicsLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int index = IndexOf(name);
        if (index < 0) {
            Log::Warning("[PhysicsLayers] - MaskOf: unknown layer (Layer: {0})", name);
            continue;
        }
        // With "Ball" at index 1, {"Default", "Ball"} gives 1 | 2 = 3.
        mask |= MaskOf(index);
    }
    return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (a < 0 || a >= COUNT || b < 0 || b >= COUNT) {
        Log::Error("[PhysicsLayers] - SetCollision: layer out of range (A: {0}, B: {1})", a, b);
        return;
    }
    // One direction is enough to test because both are written together. Returning here leaves the
    // revision alone, which spares the world a needless refilter.
    if (Collides(a, b) == collide) return;
    if (collide) {
        _matrix[a] |= MaskOf(b);
        _matrix[b] |= MaskOf(a);
    } else {
        _matrix[a] &= ~MaskOf(b);
        _matrix[b] &= ~MaskOf(a);
    }
    ++_revision;
}

bool PhysicsLayers::Collides(int a, int b) const {
    if (a < 0 || a >= COUNT || b < 0 || b >= COUNT) return false;
    return (_matrix[a] & MaskOf(b)) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
    return layer >= 0 && layer < COUNT ? _matrix[layer] : 0;
}

}  // namespace Tessaly::Platform
