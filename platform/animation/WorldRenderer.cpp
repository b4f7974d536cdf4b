/*
 * Settles who records a renderer: itself, or the sorting group that Group finds.
 */
#include "platform/animation/WorldRenderer.h"

#include "platform/animation/SortingGroup.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

void WorldRenderer::Draw(DrawList& list) {
    if (Group()) return;  // the group records it
    Record(list);
}

SortingGroup* WorldRenderer::Group() const {
    const SceneObject* start = dynamic_cast<const SortingGroup*>(this) ? Object().Parent() : &Object();
    for (const SceneObject* o = start; o; o = o->Parent()) {
        // The first enabled group on the closest object wins; a disabled one is passed over and
        // the climb goes on.
        for (SortingGroup* group : o->GetAll<SortingGroup>())
            if (group != this && group->IsActiveAndEnabled()) return group;
    }
    return nullptr;
}

}  // namespace Tessaly::Platform
