/*
 * Runs the two passes that size and place a tree of rects. SetAxis walks down from the root, and
 * fitters and groups on the way call SizesOf, which may recurse into a nested group's children.
 * The answers are kept per axis in the one Layout object that Rebuild makes, so they last for that
 * rebuild only.
 */
#include "platform/widgets/Layout.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {
namespace {

float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Layout also runs on detached template instances being built, which are not active in
// any hierarchy yet; their own flags decide.
template <typename T>
T* EnabledOn(const SceneObject& object) {
    // Most objects have none: the object's kept answer says so without a cast.
    if (!object.Get<T>()) return nullptr;
    for (auto& b : object.Behaviours())
        if (auto* t = dynamic_cast<T*>(b.get()); t && !b->IsPendingDestroy() && b->Enabled()) return t;
    return nullptr;
}

}  // namespace

void Layout::Rebuild(RectTransform& root) {
    Layout pass;
    for (int axis = 0; axis < 2; ++axis) pass.SetAxis(root, axis);
}

LayoutSizes Layout::SizesOf(RectTransform& rect, int axis) {
    auto& memo = _memo[axis];
    // A size is worked out once per axis; content changed later in the pass does not alter the
    // answer.
    if (auto it = memo.find(&rect); it != memo.end()) return it->second;
    SceneObject& object = rect.Object();
    LayoutSizes sizes;
    // An enabled group speaks for the object, and its graphics are then not asked. Otherwise the
    // largest preferred size among the enabled graphics counts.
    if (auto* group = EnabledOn<LayoutGroup>(object)) {
        sizes = group->CalculateSizes(*this, axis);
    } else if (object.Get<Graphic>()) {
        for (Graphic* g : object.GetAll<Graphic>()) {
            if (!g->Enabled()) continue;
            float preferred = At(g->PreferredSize(), axis);
            if (preferred >= 0.0f) {
                sizes.preferred = std::max(sizes.preferred, preferred);
            }
        }
    }
    if (auto* element = EnabledOn<LayoutElement>(object)) {
        if (At(element->MinSize(), axis) >= 0.0f) sizes.min = At(element->MinSize(), axis);
        if (At(element->PreferredSize(), axis) >= 0.0f) sizes.preferred = At(element->PreferredSize(), axis);
        if (At(element->FlexibleSize(), axis) >= 0.0f) sizes.flexible = At(element->FlexibleSize(), axis);
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    // Looked up afresh because nested calls may have added entries to this map and invalidated
    // iterators.
    memo[&rect] = sizes;
    return sizes;
}

void Layout::SetAxis(RectTransform& rect, int axis) {
    SceneObject& object = rect.Object();
    // The order matters: the fitter settles this rect, the group divides it among the children,
    // and only then do the children lay out their own content.
    if (auto* fitter = EnabledOn<ContentSizeFitter>(object)) fitter->Fit(*this, axis);
    if (auto* group = EnabledOn<LayoutGroup>(object)) group->SetChildren(*this, axis);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.Child(i);
        if (!child->ActiveSelf()) continue;
        if (auto* childRect = child->Get<RectTransform>()) SetAxis(*childRect, axis);
    }
}

}  // namespace Tessaly::Platform
