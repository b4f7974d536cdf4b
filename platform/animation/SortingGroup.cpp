/*
 * Collects the active renderers whose group is this one, sorts them and has each record into the
 * same draw list in turn.
 */
#include "platform/animation/SortingGroup.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

std::vector<WorldRenderer*> SortingGroup::Members() const {
    std::vector<WorldRenderer*> members;
    for (WorldRenderer* r : Object().GetAllInChildren<WorldRenderer>())
        if (r != this && r->IsActiveAndEnabled() && r->Group() == this) members.push_back(r);
    // Stable, so members equal in layer and order stay as GetAllInChildren returned them.
    std::stable_sort(members.begin(), members.end(), [](WorldRenderer* a, WorldRenderer* b) {
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
        return a->SortingOrder() < b->SortingOrder();
    });
    return members;
}

void SortingGroup::Record(DrawList& list) {
    for (WorldRenderer* member : Members()) member->Record(list);
}

}  // namespace Tessaly::Platform
