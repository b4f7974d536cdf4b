#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/widgets/Layout.h"

namespace Tessaly::Platform {

class RectTransform;

// Space kept free inside a group's rect, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where a group puts its children when they do not fill it.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Arranges the object's active children that have a RectTransform (and no LayoutElement
// that ignores layout). Children it places are anchored at the group's top-left corner;
// positions are measured from the left edge and from the top edge.
class LayoutGroup : public Behaviour {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }

    // The group's own sizes along `axis`, from its children.
    virtual LayoutSizes CalculateSizes(Layout& pass, int axis) = 0;
    // Places (and maybe sizes) the children along `axis`, inside the group's current rect.
    virtual void SetChildren(Layout& pass, int axis) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // 0, 0.5 or 1: the share of free space left before the children on `axis` (from the
    // left, or from the top).
    float AlignmentFraction(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? _padding.left : _padding.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    }
    // Puts the child `position` from the group's left (axis 0) or top (axis 1) edge; a
    // negative size keeps the child's current size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    RectTransform& OwnRect() const;

private:
    Padding _padding;
    Alignment _alignment = Alignment::UpperLeft;
};

}  // namespace Tessaly::Platform
