/*
 * Prices a product in gems or coins on a card: writes the amount and icon, colours the text by the
 * player's balance and opens the popup for a balance that is too low. The functions share no
 * state; each picks the currency again from the product's purchase type. Affordable's answer is
 * made to be handed to Colour.
 */
#include "ui/controls/VirtualPrice.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "common/KStoreProductData.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/device/Device.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::UI::Controls::VirtualPrice {
namespace {

using Swishvale::Infrastructure::Services::SpriteResourceProvider;
namespace App = Swishvale::App;
namespace Backend = Swishvale::Backend;
namespace Components = Swishvale::Components;

constexpr const char* GEMS = "GM";
constexpr const char* COINS = "GO";

// Takes the provider's sprite name, or the fixed name when the provider has no sprite, so the
// label gets an icon name either way.
std::string IconName(const SpriteResourceProvider::Sprite& sprite, const char* fallback) {
    return sprite ? sprite->name : std::string(fallback);
}

}  // namespace

std::optional<bool> Affordable(const Backend::KStoreProductData& product, const char* owner) {
    const bool gems = product.ProductPurchaseType == GEMS;
    // Checked before the currency manager is asked for, so a product of another purchase type logs
    // nothing.
    if (!gems && product.ProductPurchaseType != COINS) return std::nullopt;
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(owner, "Affordable");
    if (currency == nullptr) return std::nullopt;
    // A balance equal to the price is enough: 500 gems cover a price of 500, 499 do not.
    return gems ? currency->Gem().Value >= product.Price : currency->Coin().Value >= product.Price;
}

bool ShowVirtualPrice(Components::UI::ScalableIconTextUIComponent* widget,
                      const Backend::KStoreProductData& product) {
    const bool gems = product.ProductPurchaseType == GEMS;
    // Both refusals come before anything is written, so false also covers a null widget.
    if (widget == nullptr || (!gems && product.ProductPurchaseType != COINS)) return false;
    auto label = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
    label->Icon = gems ? IconName(SpriteResourceProvider::GetCurrencyIconGemBorderedSmall(), GEM_ICON)
                       : IconName(SpriteResourceProvider::GetCurrencyIconGoldBorderedSmall(), COIN_ICON);
    // "N0": whole, thousands grouped in the phone's number format.
    label->Text = Platform::Device::FormatWhole(product.Price);
    widget->SetData(std::move(label));
    widget->Show();
    return true;
}

void Colour(Components::UI::ScalableIconTextUIComponent* widget, std::optional<bool> affordable) {
    if (widget != nullptr && affordable.has_value())
        widget->SetColor(*affordable ? AFFORDABLE_HEX : TOO_HIGH_HEX);
}

void ShowNotEnoughPopup(const Backend::KStoreProductData& product) {
    using Swishvale::Application::Helpers::PopupHelper;
    // Any other purchase type opens no popup.
    if (product.ProductPurchaseType == GEMS)
        PopupHelper::ShowNotEnoughGemPopup(product.Price);
    else if (product.ProductPurchaseType == COINS)
        PopupHelper::ShowNotEnoughCoinPopup(product.Price, false);
}

}  // namespace Tessaly::UI::Controls::VirtualPrice
