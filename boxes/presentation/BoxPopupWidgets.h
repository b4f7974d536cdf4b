#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

// The pieces the box popups' templates share.
namespace Tessaly::Swishvale::Lobby::BoxPopupWidgets {

inline constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 200, 255);

// A gem button: a gem and the price `priceName` (a bordered text) side by side on it; its
// disabled look greys it.
struct GemButton {
    Tessaly::UI::Controls::KButton* Button = nullptr;
    Components::UI::BorderedTextUIComponent* Price = nullptr;
};
GemButton GemPriceButton(Platform::SceneObject& parent, const char* name, const char* priceName,
                         Platform::Vec2 position, Platform::Vec2 size);

// The small round close button of a popup's corner.
Tessaly::UI::Controls::KButton* CloseButton(Platform::SceneObject& parent, Platform::Vec2 position);

}  // namespace Tessaly::Swishvale::Lobby::BoxPopupWidgets
