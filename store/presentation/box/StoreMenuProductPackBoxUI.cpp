/*
 * Runs one box card: fills it from its product data, keeps the price colour in step with the
 * player's balance, and answers the purchase and info buttons. OnShow fills the card and then
 * attaches the click and currency listeners, which OnHide removes. A balance change only recolours
 * the price. A purchase click checks the balance again before it calls the purchase manager, and
 * an info click looks up the box's configuration before it opens the popup. Scene parts are held
 * weakly and checked at each use, as are the data and the managers.
 */
#include "store/presentation/box/StoreMenuProductPackBoxUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxPurchaseInfoPopupData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "store/application/purchase/PurchaseManager.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/VirtualPrice.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Store {
namespace {

namespace Price = Tessaly::UI::Controls::VirtualPrice;

using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "StoreMenuProductPackBoxUI";
// The " Box" every box product's name ends in.
constexpr std::size_t NAME_SUFFIX_LENGTH = 4;

}  // namespace

// Must run before the first show, since Fill and the listeners skip a part that is not set; the
// template does it right after adding the behaviour.
void StoreMenuProductPackBoxUI::SetSceneReferences(const SceneReferences& r) {
    _priceScalableIconTextUI = r.PriceScalableIconTextUI;
    _txtName = r.TxtName;
    _imgIcon = r.ImgIcon;
    _imgBoxShadow = r.ImgBoxShadow;
    _btnPurchase = r.BtnPurchase;
    _btnInfo = r.BtnInfo;
    _animator = r.Animator;
}

// Cuts by length alone: "Golden Box" becomes "GOLDEN", and " Box" an empty string. The size check
// matters because the subtraction is unsigned: for "Box", 3 - 4 would wrap to a huge count and
// substr would return the whole name.
std::string StoreMenuProductPackBoxUI::ShownName(const std::string& productName) {
    if (productName.size() < NAME_SUFFIX_LENGTH) return std::string();
    return Tessaly::Extensions::KExtensions::ToUpperInvariant(
        productName.substr(0, productName.size() - NAME_SUFFIX_LENGTH));
}

void StoreMenuProductPackBoxUI::OnShow() {
    Fill();
    // Clears what an earlier show attached, so showing twice without a hide between does not make
    // one click buy twice.
    RemoveListeners();
    if (auto* button = _btnPurchase.Get()) button->AddOnClickListener([this] { OnBtnPurchaseClick(); });
    if (auto* button = _btnInfo.Get()) button->AddOnClickListener([this] { OnBtnInfoClick(); });
    // Both currencies are watched whatever the box costs; InitButtonTexts picks the right one from
    // the product. Without the currency manager the buttons still work, but the colour no longer
    // follows the balance.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnShow")) {
        _subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                InitButtonTexts();
            });
        _subscriptions.Add(
            currency->OnGemValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                InitButtonTexts();
            });
    }
}

void StoreMenuProductPackBoxUI::OnHide() {
    RemoveListeners();
}

// Also runs before anything is attached, on the first show. The handlers capture this, so they
// must not outlive the card's time on screen.
void StoreMenuProductPackBoxUI::RemoveListeners() {
    if (auto* button = _btnPurchase.Get()) button->RemoveOnClickListener();
    if (auto* button = _btnInfo.Get()) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Called from OnShow alone, and OnRefresh is empty, so new data appears only at the next show.
void StoreMenuProductPackBoxUI::Fill() {
    const auto& data = Data();
    if (!data) return;
    const Backend::BoxStoreProductData& product = data->ProductData;
    if (auto* name = _txtName.Get()) name->SetText(ShownName(product.Name));
    SpriteResourceProvider::SetPicture(_imgIcon.Get(),
                                       SpriteResourceProvider::GetBoxSpriteSmall(product.ProductId));
    // The shadow takes the same sprite as the picture, so its outline fits the box; the template
    // gives it the shadow colour.
    SpriteResourceProvider::SetPicture(_imgBoxShadow.Get(),
                                       SpriteResourceProvider::GetBoxSpriteSmall(product.ProductId));
    // The price is coloured only when ShowVirtualPrice reports true.
    if (Price::ShowVirtualPrice(_priceScalableIconTextUI.Get(), product)) InitButtonTexts();
}

void StoreMenuProductPackBoxUI::InitButtonTexts() {
    const auto& data = Data();
    if (!data) return;
    // A box priced in coins is measured against the coins, as the card-pack card does.
    Price::Colour(_priceScalableIconTextUI.Get(), Price::Affordable(data->ProductData, OWNER));
}

void StoreMenuProductPackBoxUI::OnBtnPurchaseClick() {
    const auto& data = Data();
    if (!data) return;
    const Backend::BoxStoreProductData& product = data->ProductData;
    // Asked afresh at the click instead of relying on the colour shown. Only a result equal to
    // false leads to the popup.
    if (Price::Affordable(product, OWNER) == false) {
        // No click sound: the popup is the answer.
        Price::ShowNotEnoughPopup(product);
        return;
    }
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnBtnPurchaseClick"))
        purchase->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                                  product.Price);
    // Reached even when there is no purchase manager, so the player still gets the click feedback.
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPurchaseClick");
}

void StoreMenuProductPackBoxUI::OnBtnInfoClick() {
    // Played before any check, unlike in the purchase handler, so a click is answered even if no
    // popup follows.
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnInfoClick");
    const auto& data = Data();
    if (!data) return;
    const auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnInfoClick");
    const Data::DefaultBoxConfigData* config =
        boxes != nullptr ? boxes->GetDefaultBoxConfigData(data->ProductData.ProductId) : nullptr;
    if (config == nullptr) {
        // Warns only when the manager is there but has no entry for this product; a missing
        // manager ends the click without this message.
        if (boxes != nullptr)
            Platform::Log::Warning("[{0}] - OnBtnInfoClick: no box configuration for \"{1}\"", OWNER,
                                   data->ProductData.ProductId);
        return;
    }
    auto popupData = std::make_shared<Data::BoxPurchaseInfoPopupData>();
    // The popup gets the configuration's own Id, not the ProductId used to find it.
    popupData->BoxId = config->Id;
    popupData->AllowPurchase = true;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnBtnInfoClick"))
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(BOX_PURCHASE_INFO_POPUP,
                                                                                popupData, true));
}

void StoreMenuProductPackBoxUI::PlayBoxAnimation() {
    // The template passes the same constant to Attention, so the name played here and the one
    // built there stay equal.
    if (auto* animator = _animator.Get()) animator->Play(JUMPING_ANIMATION);
}

}  // namespace Tessaly::Swishvale::Store
