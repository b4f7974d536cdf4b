#pragma once

#include "platform/widgets/Image.h"

namespace Tessaly::Swishvale::Components::UI {

// An image that draws only where a mask does not (the tutorial's dimming around a
// window). Each time the renderer asks for the material to draw with, it is given a new
// copy of the image's material whose "_StencilComp" is 6, the not-equal stencil
// comparison. Nothing caches the copy.
class InverseMaskUI : public Platform::Image {
public:
    static constexpr const char* STENCIL_COMP = "_StencilComp";
    static constexpr float STENCIL_NOT_EQUAL = 6.0f;

    Platform::MaterialOverride GetMaterialForRendering() const;
};

}  // namespace Tessaly::Swishvale::Components::UI
