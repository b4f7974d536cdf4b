#pragma once

#include "platform/widgets/LayoutGroup.h"

namespace Tessaly::Platform {

// Children in one row (horizontal) or one column (vertical) with spacing between them.
// With "control child size" on an axis the group sets the children's sizes there from
// their min, preferred and flexible sizes; off, it only moves them. "Force expand" makes
// every child flexible on that axis, so children share the group's spare room.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    bool ForceExpandWidth() const { return _expandWidth; }
    bool ForceExpandHeight() const { return _expandHeight; }
    void SetForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }
    bool IsVertical() const { return _vertical; }

    LayoutSizes CalculateSizes(Layout& pass, int axis) override;
    void SetChildren(Layout& pass, int axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(Layout& pass, RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

}  // namespace Tessaly::Platform
