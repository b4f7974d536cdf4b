#pragma once

#include <unordered_map>

namespace Tessaly::Platform {

class RectTransform;

// How much room an element asks of the layout group it sits in, along one axis, in
// canvas units. Space beyond the preferred sizes is shared by the flexible weights.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// One layout pass over a subtree. Layout runs widths first, then heights, so a wrapped
// text's preferred height is measured at the width its group gave it. On each axis it
// walks the subtree parents first: a size fitter sizes its own rect, then a layout group
// places and sizes its children. Sizes are asked bottom-up and remembered for the pass.
//
// Canvases run a pass over their whole tree every frame, before input and before drawing;
// RectTransform::RebuildLayoutImmediate runs one at once.
class Layout {
public:
    static void Rebuild(RectTransform& root);

    // 0 horizontal, 1 vertical.
    LayoutSizes SizesOf(RectTransform& rect, int axis);

private:
    void SetAxis(RectTransform& rect, int axis);
    std::unordered_map<const RectTransform*, LayoutSizes> _memo[2];
};

}  // namespace Tessaly::Platform
