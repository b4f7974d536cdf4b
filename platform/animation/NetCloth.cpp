/*
 * Counts slots by their first collider alone; a slot with just a live second one counts as free.
 */
#include "platform/animation/NetCloth.h"

#include <algorithm>

namespace Tessaly::Platform {

int NetCloth::UsedSlotCount() const {
    return static_cast<int>(
        std::count_if(_colliders.begin(), _colliders.end(),
                      [](const ClothSphereColliderPair& p) { return p.first.IsAlive(); }));
}

}  // namespace Tessaly::Platform
