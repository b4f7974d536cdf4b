#pragma once

#include <optional>
#include <string>

namespace Tessaly::Swishvale::Backend {
struct KStoreProductData;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

// How the store's cards show a price in gems ("GM") or coins ("GO"): the whole price with
// the phone's group separator beside the small bordered icon of its currency, white while
// the balance of that currency covers it, red when not.
namespace Tessaly::Swishvale::Store::StoreMenuPrice {

constexpr const char* AFFORDABLE_HEX = "#FFFFFF";
constexpr const char* TOO_HIGH_HEX = "#FF3A25";
constexpr const char* GEM_ICON = "Icon_Gem_Bordered_S";
constexpr const char* COIN_ICON = "Icon_Coin_Bordered_S";

// Whether the player's balance in the product's currency covers its price; nothing for a
// product of another purchase type (real money) and, logged by `owner`, without the
// currency manager.
std::optional<bool> Affordable(const Backend::KStoreProductData& product, const char* owner);
// Writes the price and its icon into `widget` and shows it; false (the widget untouched)
// for a product that is not priced in gems or coins.
bool ShowVirtualPrice(Components::UI::ScalableIconTextUIComponent* widget,
                      const Backend::KStoreProductData& product);
// The widget's text colour for Affordable's answer; nothing changes for no answer.
void Colour(Components::UI::ScalableIconTextUIComponent* widget, std::optional<bool> affordable);
// Asks for the not-enough popup of the product's currency: gems, or coins without the
// watch-an-advert option.
void ShowNotEnoughPopup(const Backend::KStoreProductData& product);

}  // namespace Tessaly::Swishvale::Store::StoreMenuPrice
