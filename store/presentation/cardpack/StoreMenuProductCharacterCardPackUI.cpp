/*
 * Fills one card with a pack's picture, rarity colour and price, and turns its two buttons into a
 * purchase request and an info popup. OnShow draws the card from its data and then connects it to
 * the buttons, the currency manager and the purchase manager; OnHide cuts these links again.
 * Balance changes recolour the price without redrawing the rest. The affordability check behind
 * that colour also decides whether a click reaches the purchase manager, so the two follow the
 * same rule.
 */
#include "store/presentation/cardpack/StoreMenuProductCharacterCardPackUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/data/CharacterCardPackInfoPopupData.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "store/application/purchase/PurchaseManager.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/VirtualPrice.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Store {
namespace {

namespace Price = Tessaly::UI::Controls::VirtualPrice;

using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "StoreMenuProductCharacterCardPackUI";
// The purchase type for which Init shows the localized price text instead of the icon price.
constexpr const char* REAL_MONEY = "RM";

}  // namespace

void StoreMenuProductCharacterCardPackUI::SetSceneReferences(const SceneReferences& r) {
    _iconTxtVCPrice = r.IconTxtVCPrice;
    _txtRealPrice = r.TxtRealPrice;
    _imgPack = r.ImgPack;
    _imgMaskPack = r.ImgMaskPack;
    _imgGlow = r.ImgGlow;
    _btnPurchase = r.BtnPurchase;
    _btnInfo = r.BtnInfo;
    _animator = r.Animator;
    _waitingResponse = r.WaitingResponse;
}

void StoreMenuProductCharacterCardPackUI::OnShow() {
    Init();
    // Old listeners go before new ones are added, so showing the card twice without a hide does
    // not make one click count twice.
    RemoveListeners();
    if (auto* button = _btnPurchase.Get()) button->AddOnClickListener([this] { OnBtnPurchaseClicked(); });
    if (auto* button = _btnInfo.Get()) button->AddOnClickListener([this] { OnBtnInfoClicked(); });
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnShow")) {
        // The price may be in coins or in gems, so both balances are watched. The handlers ignore
        // the event's values, because RefreshVCPriceTextColors works out affordability afresh.
        _subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                RefreshVCPriceTextColors();
            });
        _subscriptions.Add(
            currency->OnGemValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                RefreshVCPriceTextColors();
            });
    }
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnShow")) {
        _subscriptions.Add(
            purchase->OnPurchaseSuccessEvent, this,
            [this](Core::KEventSender, const Application::Managers::PurchaseSuccessEventArgs&) {
                SetWaiting(false);
            });
        _subscriptions.Add(purchase->OnPurchaseFailedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { SetWaiting(false); });
    }
}

// The price label is a component with its own visible state, so it is hidden separately, and only
// if it is showing.
void StoreMenuProductCharacterCardPackUI::OnHide() {
    if (auto* price = _iconTxtVCPrice.Get(); price != nullptr && price->Visible()) price->Hide();
    RemoveListeners();
}

void StoreMenuProductCharacterCardPackUI::RemoveListeners() {
    if (auto* button = _btnPurchase.Get()) button->RemoveOnClickListener();
    if (auto* button = _btnInfo.Get()) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Draws everything that depends on the product. Without data it stops early and leaves pictures
// and prices as they are.
void StoreMenuProductCharacterCardPackUI::Init() {
    SetWaiting(false);
    const auto& data = Data();
    if (!data) return;
    const Backend::CharacterCardPackStoreProductData& product = data->ProductData;
    const Common::CharacterCardPackRarity rarity = data->ConfigData.Rarity;
    // Glow and picture both come from the configuration's rarity, not from the product, so they
    // cannot disagree.
    if (auto* glow = _imgGlow.Get()) glow->SetColor(Utilities::KRarityColor::GetCardPackRarityColor(rarity));
    const SpriteResourceProvider::Sprite picture =
        SpriteResourceProvider::GetStoreProductCharacterCardPack(rarity);
    SpriteResourceProvider::SetPicture(_imgPack.Get(), picture);
    // The mask copy gets the same sprite, so its outline matches the picture beneath it.
    SpriteResourceProvider::SetPicture(_imgMaskPack.Get(), picture);
    // ShowVirtualPrice both fills the icon label and reports whether it applied, so the purchase
    // type is compared only when it did not. A product that fits neither case leaves both labels
    // untouched.
    if (Price::ShowVirtualPrice(_iconTxtVCPrice.Get(), product)) {
        if (auto* real = _txtRealPrice.Get()) real->Object().SetActive(false);
    } else if (product.ProductPurchaseType == REAL_MONEY) {
        if (auto* real = _txtRealPrice.Get()) {
            real->Object().SetActive(true);
            real->SetText(product.GetLocalizedPriceString());
        }
        if (auto* price = _iconTxtVCPrice.Get()) {
            // The label is hidden through its component before its object is switched off, so that
            // the component does not stay marked as visible on an inactive object.
            if (price->Visible()) price->Hide();
            price->Object().SetActive(false);
        }
    }
    // Comes last because the colour goes onto the label that the branches above have just set up.
    RefreshVCPriceTextColors();
}

// Runs from Init and on each coin or gem change. With a price of 100, for instance, a balance
// moving from 120 to 80 has to change the colour while the card stays on screen.
void StoreMenuProductCharacterCardPackUI::RefreshVCPriceTextColors() {
    const auto& data = Data();
    if (!data) return;
    Price::Colour(_iconTxtVCPrice.Get(), Price::Affordable(data->ProductData, OWNER));
}

void StoreMenuProductCharacterCardPackUI::OnBtnPurchaseClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPurchaseClicked");
    const auto& data = Data();
    if (!data) return;
    const Backend::CharacterCardPackStoreProductData& product = data->ProductData;
    // Only an answer equal to false stops here, with the popup for the product's currency; any
    // other answer lets the request go on to the purchase manager.
    if (Price::Affordable(product, OWNER) == false) return Price::ShowNotEnoughPopup(product);
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnBtnPurchaseClicked"))
        purchase->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                                  product.Price);
}

void StoreMenuProductCharacterCardPackUI::OnBtnInfoClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnInfoClicked");
    const auto& data = Data();
    if (!data) return;
    // The popup gets a data object of its own, held by a shared pointer, because it may wait in
    // the queue and be shown after this card is gone.
    auto popupData = std::make_shared<Data::CharacterCardPackInfoPopupData>();
    popupData->ProductData = data->ProductData;
    popupData->ConfigData = data->ConfigData;
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(INFO_POPUP, popupData, true));
}

// Called by the screen's attention routine, one card at a time; a missing animator makes it do
// nothing.
void StoreMenuProductCharacterCardPackUI::PlayAnimationShake() {
    if (auto* animator = _animator.Get()) animator->Play(SHAKE_ANIMATION);
}

void StoreMenuProductCharacterCardPackUI::SetWaiting(bool on) {
    if (auto* waiting = _waitingResponse.Get()) waiting->SetActive(on);
}

}  // namespace Tessaly::Swishvale::Store
