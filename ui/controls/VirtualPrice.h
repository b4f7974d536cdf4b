#pragma once

#include <optional>
#include <string>

namespace Tessaly::Swishvale::Backend {
struct KStoreProductData;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

// How a product's card shows its price in gems ("GM") or coins ("GO"): the whole price with
// the phone's group separator beside the small bordered icon of its currency, white while
// the balance of that currency covers it, red when not. The store's box and card-pack cards
// and the character card pack's popup show their prices this way.
namespace Tessaly::UI::Controls::VirtualPrice {

constexpr const char* AFFORDABLE_HEX = "#FFFFFF";
constexpr const char* TOO_HIGH_HEX = "#FF3A25";
constexpr const char* GEM_ICON = "Icon_Gem_Bordered_S";
constexpr const char* COIN_ICON = "Icon_Coin_Bordered_S";

// Whether the player's balance in the product's currency covers its price; nothing for a
// product of another purchase type (real money) and, logged by `owner`, without the
// currency manager.
std::optional<bool> Affordable(const Swishvale::Backend::KStoreProductData& product, const char* owner);
// Writes the price and its icon into `widget` and shows it; false (the widget untouched)
// for a product that is not priced in gems or coins.
bool ShowVirtualPrice(Swishvale::Components::UI::ScalableIconTextUIComponent* widget,
                      const Swishvale::Backend::KStoreProductData& product);
// The widget's text colour for Affordable's answer; nothing changes for no answer.
void Colour(Swishvale::Components::UI::ScalableIconTextUIComponent* widget, std::optional<bool> affordable);
// Asks for the not-enough popup of the product's currency: gems, or coins without the
// watch-an-advert option.
void ShowNotEnoughPopup(const Swishvale::Backend::KStoreProductData& product);

}  // namespace Tessaly::UI::Controls::VirtualPrice
