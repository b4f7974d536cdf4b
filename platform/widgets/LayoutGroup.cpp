/*
 * Gives concrete groups their shared tools: the list of children to arrange, the alignment share,
 * and the placing of one child along one axis. A group computes positions from its left or top
 * edge, and SetChildAlongAxis turns them into anchors and pivot offsets.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {

RectTransform& LayoutGroup::OwnRect() const {
    return RectTransform::Of(Object());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (auto& child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->Get<RectTransform>();
        if (!rect) continue;
        bool ignored = false;
        for (auto* element : child->GetAll<LayoutElement>())
            if (element->Enabled() && element->IgnoreLayout()) ignored = true;
        if (!ignored) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentFraction(int axis) const {
    int index = static_cast<int>(_alignment);
    // Relies on the enum's row-by-row order: MiddleRight is 5, giving 2 across (1.0) and 1 down
    // (0.5).
    int part = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(part) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    if (axis == 0) {
        min.x = max.x = 0.0f;
    } else {
        min.y = max.y = 1.0f;
    }
    child.SetAnchors(min, max);
    Vec2 delta = child.SizeDelta();
    if (size >= 0.0f) {
        if (axis == 0)
            delta.x = size;
        else
            delta.y = size;
        child.SetSizeDelta(delta);
    }
    // The position is that of the child's near edge, but the anchored position is its pivot's. At
    // position 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30, since y points up.
    float actual = axis == 0 ? child.Size().x : child.Size().y;
    Vec2 anchored = child.AnchoredPosition();
    if (axis == 0)
        anchored.x = position + actual * child.Pivot().x;
    else
        anchored.y = -(position + actual * (1.0f - child.Pivot().y));
    child.SetAnchoredPosition(anchored);
}

}  // namespace Tessaly::Platform
