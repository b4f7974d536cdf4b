/*
 * Sets the object's rect along one axis per call, to the minimum or preferred size the layout pass
 * reports for it; an unconstrained axis returns before anything is measured.
 */
#include "platform/widgets/ContentSizeFitter.h"

#include "platform/widgets/Layout.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {

void ContentSizeFitter::Fit(Layout& pass, int axis) {
    FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(Object());
    LayoutSizes sizes = pass.SizesOf(rect, axis);
    float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    rect.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Tessaly::Platform
