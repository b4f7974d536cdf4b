#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

class Layout;

// Sizes the object's own rect to its content (its layout group's sizes, or its text's or
// sprite's), on each axis where a fit is chosen. The anchors stay; the size delta moves.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    void Fit(Layout& pass, int axis);

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Tessaly::Platform
