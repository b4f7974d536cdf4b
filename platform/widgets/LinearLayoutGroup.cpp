/*
 * Measures and places children in a row or column. Layout calls CalculateSizes to learn what the
 * group needs and SetChildren to divide the rect it got; both take each child's figures from
 * ChildSizes, so measuring and placing agree. Along the group's direction sizes add up, while
 * across it the largest child decides.
 */
#include "platform/widgets/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {
namespace {

float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

LayoutSizes LinearLayoutGroup::ChildSizes(Layout& pass, RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = pass.SizesOf(child, axis);
    } else {
        // An uncontrolled child counts with the size it has.
        float size = At(child.Size(), axis);
        sizes = {size, size, 0.0f};
    }
    // Raises the weight to at least 1; a child with a larger weight keeps it.
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::CalculateSizes(Layout& pass, int axis) {
    bool along = axis == (_vertical ? 1 : 0);
    float padding = PaddingTotal(axis);
    LayoutSizes total{padding, padding, 0.0f};
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(pass, *child, axis);
        // Two children preferring 40 and 60, with spacing 10 and padding 5 on each side, ask for
        // 120 along the axis and 70 across it.
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && children.size() > 1) {
        float gaps = _spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void LinearLayoutGroup::SetChildren(Layout& pass, int axis) {
    auto children = LayoutChildren();
    // Also keeps the unsigned size() - 1 below from wrapping around.
    if (children.empty()) return;
    bool along = axis == (_vertical ? 1 : 0);
    float inner = At(OwnRect().Size(), axis) - PaddingTotal(axis);
    float fraction = AlignmentFraction(axis);
    bool control = Controls(axis);

    if (!along) {
        for (RectTransform* child : children) {
            LayoutSizes s = ChildSizes(pass, *child, axis);
            float size = At(child->Size(), axis);
            // A flexible child fills the inner size; others stop at their preferred size. The
            // minimum wins over both, so a child may stick out of the group.
            if (control) size = std::max(s.min, s.flexible > 0.0f ? inner : std::min(inner, s.preferred));
            SetChildAlongAxis(*child, axis, PaddingStart(axis) + (inner - size) * fraction,
                              control ? size : -1.0f);
        }
        return;
    }

    std::vector<LayoutSizes> sizes;
    LayoutSizes sum;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSizes(pass, *child, axis));
        sum.min += sizes.back().min;
        sum.preferred += sizes.back().preferred;
        sum.flexible += sizes.back().flexible;
    }
    float gaps = _spacing * static_cast<float>(children.size() - 1);
    float available = inner - gaps;
    // Short of the preferred sizes, every child gives up the same share of the way back
    // to its minimum; beyond them, the flexible weights share what is left.
    float towardsPreferred = 1.0f;
    float extraPerFlexible = 0.0f;
    // Minimums 20 and 40 with preferred sizes 100 and 60 in 110 units give 0.5, so slots of 60 and
    // 50. In 200 units with weights 1 and 3, each unit of weight adds 10, giving 110 and 90. The
    // second test avoids a division by zero.
    if (available < sum.preferred && sum.preferred > sum.min) {
        towardsPreferred = std::clamp((available - sum.min) / (sum.preferred - sum.min), 0.0f, 1.0f);
    } else if (available > sum.preferred && sum.flexible > 0.0f) {
        extraPerFlexible = (available - sum.preferred) / sum.flexible;
    }
    auto slotOf = [&](const LayoutSizes& s) {
        return s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * extraPerFlexible;
    };
    float used = gaps;
    for (auto& s : sizes) used += slotOf(s);
    // When the children overflow, the free space counts as zero, so they start at the padding and
    // run past the far end whatever the alignment.
    float position = PaddingStart(axis) + std::max(0.0f, inner - used) * fraction;
    for (std::size_t i = 0; i < children.size(); ++i) {
        float slot = slotOf(sizes[i]);
        if (control) {
            SetChildAlongAxis(*children[i], axis, position, slot);
        } else {
            float size = At(children[i]->Size(), axis);
            // The child keeps its size and is aligned inside its slot: 40 wide in a slot of 100,
            // centred, it moves in by 30.
            SetChildAlongAxis(*children[i], axis, position + (slot - size) * fraction, -1.0f);
        }
        position += slot + _spacing;
    }
}

}  // namespace Tessaly::Platform
