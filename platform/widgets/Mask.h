#pragma once

#include "platform/widgets/RectMask.h"

namespace Tessaly::Platform {

// A mask shaped by the graphic on the same object (its rect, as the renderer draws
// rectangles). The graphic itself is drawn unless ShowMaskGraphic is off; it clips either
// way.
class Mask : public RectMask {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace Tessaly::Platform
