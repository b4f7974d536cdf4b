/*
 * Fills and drives a single pack card, written once and instantiated for gems and for gold. On
 * show, Init writes the pack's amount, price, picture and bonus into the widgets received through
 * SetSceneReferences, and the purchase button then gets its tap handler; on hide the handler is
 * removed. Whatever depends on the currency is picked at compile time by overloads that take an
 * empty kind tag. A refresh redraws nothing, so changed data appears at the next show.
 */
#include "store/presentation/currency/StoreMenuProductPackCurrencyUI.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "store/application/StoreCalculator.h"
#include "store/application/purchase/PurchaseManager.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Sprite = SpriteResourceProvider::Sprite;

// The small bordered icons' names, drawn as placeholders while their group is not loaded.
constexpr const char* GEM_ICON = "Icon_Gem_Bordered_S";
constexpr const char* GOLD_ICON = "Icon_Coin_Bordered_S";

// The label takes an icon by name, not as a sprite. While the gem sprite is not loaded, for
// instance, the result is "Icon_Gem_Bordered_S".
std::string IconName(const Sprite& sprite, const char* fallback) {
    return sprite ? sprite->name : std::string(fallback);
}

// The unnamed tag carries no value and only selects the overload. A further kind needs its own
// Icon, Picture and Bonus, or the template will not compile for it.
std::string Icon(GemPackKind) {
    return IconName(SpriteResourceProvider::GetCurrencyIconGemBorderedSmall(), GEM_ICON);
}
std::string Icon(GoldPackKind) {
    return IconName(SpriteResourceProvider::GetCurrencyIconGoldBorderedSmall(), GOLD_ICON);
}

// The picture is chosen by the pack's amount, not by its product id.
Sprite Picture(GemPackKind, int amount) {
    return SpriteResourceProvider::GetStoreProductGem(amount);
}
Sprite Picture(GoldPackKind, int amount) {
    return SpriteResourceProvider::GetStoreProductGold(amount);
}

int Bonus(GemPackKind, float price, float amount) {
    return StoreCalculator::CalculateStoreGemBonusValue(price, amount);
}
int Bonus(GoldPackKind, float price, float amount) {
    return StoreCalculator::CalculateStoreGoldBonusValue(price, amount);
}

}  // namespace

// The pointers are kept as weak references, so the card does not keep its widgets alive and has to
// fetch each one again at every use.
template <typename TKind>
void StoreMenuProductPackCurrencyUI<TKind>::SetSceneReferences(const SceneReferences& r) {
    _amount = r.Amount;
    _txtAmount = r.TxtAmount;
    _txtPrice = r.TxtPrice;
    _txtBonusPercent = r.TxtBonusPercent;
    _goBonusContainer = r.GoBonusContainer;
    _imgIcon = r.ImgIcon;
    _bestOfferContainer = r.BestOfferContainer;
    _btnPurchase = r.BtnPurchase;
    _animator = r.Animator;
}

template <typename TKind>
void StoreMenuProductPackCurrencyUI<TKind>::OnShow() {
    // Draws from the data present at this moment, so SetData has to come before Show, as the
    // screen's CreateProducts does it.
    Init();
    // A second show without a hide between must not buy twice on one tap.
    if (auto* button = _btnPurchase.Get()) {
        button->RemoveOnClickListener();
        button->AddOnClickListener([this] { OnBtnPurchaseClick(); });
    }
}

template <typename TKind>
void StoreMenuProductPackCurrencyUI<TKind>::OnHide() {
    // The handler captures `this`; removing it here also keeps a hidden card from starting a
    // purchase.
    if (auto* button = _btnPurchase.Get()) button->RemoveOnClickListener();
}

// Without data it returns early and every widget keeps what it showed before.
template <typename TKind>
void StoreMenuProductPackCurrencyUI<TKind>::Init() {
    const auto& data = this->Data();
    if (!data) return;
    const auto& product = data->ProductData;
    if (auto* amount = _amount.Get()) {
        auto label = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
        label->Icon = Icon(TKind{});
        // "N0": whole, thousands grouped in the phone's number format.
        label->Text = Platform::Device::FormatWhole(product.Amount);
        // The label gets its data before it is shown, the same order this card needs from its own
        // maker.
        amount->SetData(std::move(label));
        amount->Show();
    }
    // The localized string is for display only; the bonus and the purchase use the product's own
    // price value.
    if (auto* price = _txtPrice.Get()) price->SetText(product.GetLocalizedPriceString());
    SpriteResourceProvider::SetPicture(_imgIcon.Get(), Picture(TKind{}, product.Amount));
    // Nothing in this class switches the ribbon back on.
    if (auto* bestOffer = _bestOfferContainer.Get()) bestOffer->SetActive(false);
    const int bonus = Bonus(TKind{}, static_cast<float>(product.Price), static_cast<float>(product.Amount));
    if (auto* text = _txtBonusPercent.Get()) text->SetText(fmt::format("{0}%", bonus));
    // With a bonus of 0 the text becomes "0%", but the tag around it is switched off; with 25 the
    // tag shows "25%". The flag is set both ways, so a card shown again with another pack corrects
    // its tag.
    if (auto* container = _goBonusContainer.Get()) container->SetActive(bonus != 0);
}

// Reads the data at the tap instead of capturing it on show, so the purchase goes by the record
// the card holds at that time.
template <typename TKind>
void StoreMenuProductPackCurrencyUI<TKind>::OnBtnPurchaseClick() {
    const auto& data = this->Data();
    if (!data) return;
    const auto& product = data->ProductData;
    // If no purchase manager is returned, the tap does nothing more here.
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(TKind::OWNER, "OnBtnPurchaseClick"))
        purchase->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                                  product.Price);
}

// The name must be that of a state added to the card's animator; the card's template adds it.
// Without an animator the call does nothing.
template <typename TKind>
void StoreMenuProductPackCurrencyUI<TKind>::PlayAnimationLightsweep() {
    if (auto* animator = _animator.Get()) animator->Play(LIGHTSWEEP_ANIMATION);
}

// The member bodies exist only in this file and the header declares both instantiations extern, so
// a new kind needs a line here and one there, or its users will not link.
template class StoreMenuProductPackCurrencyUI<GemPackKind>;
template class StoreMenuProductPackCurrencyUI<GoldPackKind>;

}  // namespace Tessaly::Swishvale::Store
