#pragma once

#include "platform/core/Lifetime.h"
#include "platform/widgets/Image.h"

namespace Tessaly::Platform {
class RectTransform;
}

namespace Tessaly::Swishvale::Components::UI {

// An image that draws only where a mask does not (the tutorial's dimming around a
// window). Each time the renderer asks for the material to draw with, it is given a new
// copy of the image's material whose "_StencilComp" is 6, the not-equal stencil
// comparison. Nothing caches the copy.
//
// The renderer has no stencil buffer, so the mask the comparison would test against is
// named here: with a window set (and active), the image draws its rect less the window's
// on-screen rectangle, as up to four strips; without one it draws whole.
class InverseMaskUI : public Platform::Image {
public:
    static constexpr const char* STENCIL_COMP = "_StencilComp";
    static constexpr float STENCIL_NOT_EQUAL = 6.0f;

    Platform::MaterialOverride GetMaterialForRendering() const;

    void SetMaskWindow(Platform::RectTransform* window);
    Platform::RectTransform* MaskWindow() const { return _window.Get(); }

protected:
    void Record(Platform::DrawList& list, const Platform::RectScreenMap& map) override;

private:
    Platform::Weak<Platform::RectTransform> _window;
};

}  // namespace Tessaly::Swishvale::Components::UI
