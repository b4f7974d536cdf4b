#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

// The pieces the DezaZevor screens and popups share.
namespace Tessaly::Swishvale::Cards::DezaZevorWidgets {

inline constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 214, 255);
inline constexpr Platform::Color DISABLED = Platform::Color::FromBytes(70, 74, 86);
inline constexpr Platform::Color CARD_BACK = Platform::Color::FromBytes(92, 46, 160);
inline constexpr Platform::Color FOUL = Platform::Color::FromBytes(214, 40, 56);

// A gem-price button: its normal look "Normal" (the word, a gem and the price `priceName`) and
// its disabled look "Disable" (greyed, the price `disabledPriceName` in red), switched by
// KButton::SetDisable.
struct GemButton {
    Tessaly::UI::Controls::KButton* Button = nullptr;
    Components::UI::BorderedTextUIComponent* Price = nullptr;
    Components::UI::BorderedTextUIComponent* DisabledPrice = nullptr;
};
GemButton GemPriceButton(Platform::SceneObject& parent, const char* name, const char* label,
                         const char* priceName, const char* disabledPriceName, Platform::Vec2 position,
                         Platform::Vec2 size);

// A card's face: the rarity frame "ImgCardFrame" of `size` with the picture "ImgCard" inside.
struct CardFace {
    Platform::Image* ImgCard = nullptr;
    Platform::Image* ImgCardFrame = nullptr;
};
CardFace BuildCardFace(Platform::SceneObject& parent, Platform::Vec2 size);

}  // namespace Tessaly::Swishvale::Cards::DezaZevorWidgets
