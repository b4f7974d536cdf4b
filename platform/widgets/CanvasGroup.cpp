/*
 * Combines the enabled canvas groups on an object and its ancestors into one alpha or one
 * permission, by a shared walk up the hierarchy.
 */
#include "platform/widgets/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

// Walks the enabled groups from `object` up, stopping after one that ignores its parents.
template <typename F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetAll<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            visit(*g);
            // The stop is acted on only after the loop, so other enabled groups on the same object
            // still count.
            stop |= g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Groups of 0.5 on the object and its parent give 0.25; no groups at all gives 1.
float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed &= g.Interactable(); });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks &= g.BlocksRaycasts(); });
    return blocks;
}

}  // namespace Tessaly::Platform
