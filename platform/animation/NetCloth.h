#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// One slot of a cloth's ball colliders: a pair of sphere colliders the net reacts to. An
// empty `first` is a free slot.
struct ClothSphereColliderPair {
    WeakAny first;
    WeakAny second;
};

// A stand-in for the hoop's net cloth: it does not simulate cloth, but keeps what the game
// does to it so that code and tests can see it: its collider slots (read, changed and
// written back by the play field), how often it was reset (each enable starts the cloth
// anew, as toggling the net's object does after a rim resize) and the impulses it took.
class NetCloth : public Behaviour {
public:
    // The slots, as many as the net was made with.
    const std::vector<ClothSphereColliderPair>& SphereColliders() const { return _colliders; }
    void SetSphereColliders(std::vector<ClothSphereColliderPair> colliders) {
        _colliders = std::move(colliders);
    }
    void SetSlotCount(int count) { _colliders.resize(static_cast<std::size_t>(count > 0 ? count : 0)); }
    // Slots holding a live collider.
    int UsedSlotCount() const;

    // Starts the cloth anew from its rest shape.
    void ResetCloth() { ++_resets; }
    int ResetCount() const { return _resets; }
    // A push on the net (a ball through it, a shake).
    void Impulse(Vec3 force) { _impulses.push_back(force); }
    const std::vector<Vec3>& Impulses() const { return _impulses; }

protected:
    void OnEnable() override { ResetCloth(); }

private:
    std::vector<ClothSphereColliderPair> _colliders;
    std::vector<Vec3> _impulses;
    int _resets = 0;
};

}  // namespace Tessaly::Platform
