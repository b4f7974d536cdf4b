/*
 * Fills the card pack popup from its data on each show and starts the purchase. OnShow lowers the
 * waiting cover, writes picture, counts, rarity chances and price, and then connects the buttons
 * and manager events; OnHide disconnects them. A press on the purchase button raises the waiting
 * cover, and the purchase manager's success or failure event lowers it again. The gem event in
 * between just recolours the price. The scene references have to be set before the first show, and
 * most of them are tested for null before use.
 */
#include "characters/presentation/CharacterCardPackInfoPopup.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "app/AppManagerSlot.h"
#include "app/Feedback.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/VirtualPrice.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Characters {

TESSALY_POPUP(CharacterCardPackInfoPopup, Lobby | Game);

namespace {

using Infrastructure::Services::SpriteResourceProvider;
namespace Price = Tessaly::UI::Controls::VirtualPrice;

constexpr const char* OWNER = "CharacterCardPackInfoPopup";
// Compared with the product's purchase type letter for letter in InitPrice, once the product has
// turned out to have no virtual price.
constexpr const char* REAL_MONEY = "RM";

}  // namespace

// Without a blank, find returns npos and substr takes the whole name. "Epic Card Pack" has its
// first blank at index 4, so the word is "Epic" and the text ends as EPIC in colour followed by
// PACK. A name that starts with a blank gives an empty word.
std::string CharacterCardPackInfoPopup::PackNameText(std::string_view hex, std::string_view productName) {
    std::string word(productName.substr(0, productName.find(' ')));
    // The cast to unsigned char is needed where char is signed: a byte above 127 would reach
    // toupper as a negative number, which is undefined behaviour.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return fmt::format("<color={0}>{1}</color> PACK", hex, word);
}

void CharacterCardPackInfoPopup::OnShow() {
    // Comes first because the popup may have been hidden while a purchase was still waiting.
    // Hiding drops the subscriptions, so the answer to that purchase could no longer lower the
    // cover.
    SetWaiting(false);
    if (!Data()) {
        Platform::Log::Warning("[{0}] - OnShow: no pack to show", OWNER);
    } else {
        InitPack();
        InitInfo();
        InitPrice();
        RefreshPriceColour();
    }
    // Runs without a pack too, so that an empty popup can still be closed by its button.
    AddEvents();
}

void CharacterCardPackInfoPopup::OnHide() {
    RemoveEvents();
}

void CharacterCardPackInfoPopup::InitPack() {
    const Common::CharacterCardPackRarity rarity = Data()->ConfigData.Rarity;
    if (Platform::Image* image = _references.ImgPack) {
        // Without its art loaded the pack is drawn as the placeholder of its sprite's name.
        const SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetCharacterCardPack(rarity);
        const std::string name = fmt::format("Image_CharacterCardPack_{0}", Platform::EnumName(rarity));
        image->SetSprite(sprite ? sprite->name : name);
        image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
    }
    const std::string hex = Utilities::KRarityColor::GetCardPackRarityHex(rarity);
    if (Platform::Image* border = _references.ImgTitleBorder) Extensions::KExtensions::SetColor(*border, hex);
    if (Platform::Text* name = _references.TxtPackName)
        name->SetText(PackNameText(hex, Data()->ProductData.Name));
}

void CharacterCardPackInfoPopup::InitInfo() {
    const Data::CharacterCardPackConfigData& config = Data()->ConfigData;
    const std::string hex = Utilities::KRarityColor::GetCardPackRarityHex(config.Rarity);
    if (Platform::Text* total = _references.TxtTotalCharacterCardsCount) {
        total->SetText(fmt::format("{0}", config.TotalCardCount));
        Extensions::KExtensions::SetColor(*total, hex);
    }
    if (Platform::Text* unique = _references.TxtUniqueCardsCount) {
        unique->SetText(std::to_string(config.MaxUniqueCardCount));
        Extensions::KExtensions::SetColor(*unique, hex);
    }

    // Every show starts with no rarity: one the pack does not list must not keep the percent
    // of the pack shown before it. Without a list none is shown.
    for (Platform::SceneObject* container :
         {_references.GoCommonRarityPercentContainer, _references.GoRareRarityPercentContainer,
          _references.GoEpicRarityPercentContainer, _references.GoLegendaryRarityPercentContainer})
        UI::Controls::SetShown(container, false);
    // Has to stay below the reset above: returning earlier would leave the percents of the
    // previous pack on screen.
    if (!config.UIDropRatioConfigDataList) return;
    for (const Data::CharacterCardPackDropRatioConfigData& entry : *config.UIDropRatioConfigDataList) {
        Platform::Text* text = nullptr;
        Platform::SceneObject* container = nullptr;
        switch (entry.Rarity) {
            case Common::CharacterRarity::Common:
                text = _references.TxtCommonRarityPercent;
                container = _references.GoCommonRarityPercentContainer;
                break;
            case Common::CharacterRarity::Rare:
                text = _references.TxtRareRarityPercent;
                container = _references.GoRareRarityPercentContainer;
                break;
            case Common::CharacterRarity::Epic:
                text = _references.TxtEpicRarityPercent;
                container = _references.GoEpicRarityPercentContainer;
                break;
            case Common::CharacterRarity::Legendary:
                text = _references.TxtLegendaryRarityPercent;
                container = _references.GoLegendaryRarityPercentContainer;
                break;
            // Default has no place in the row. The continue moves the loop on to the next entry,
            // while a break would just leave the switch and run the lines below with null
            // pointers.
            case Common::CharacterRarity::Default:
                continue;
        }
        // The ratio is printed as it stands, without scaling: 25 reads "25%". An entry of 0 gets
        // its text but stays hidden, and if a rarity is listed twice the later entry decides both
        // text and visibility.
        if (text != nullptr) text->SetText(fmt::format("{0}%", entry.Ratio));
        UI::Controls::SetShown(container, entry.Ratio > 0);
    }
}

void CharacterCardPackInfoPopup::InitPrice() {
    const Backend::CharacterCardPackStoreProductData& product = Data()->ProductData;
    if (Price::ShowVirtualPrice(_references.IconTxtVCPrice, product)) {
        // Each branch switches the other kind of price off, since the same popup can be shown
        // again for a product paid in another way.
        if (auto* real = _references.TxtRealPrice) real->Object().SetActive(false);
    } else if (product.ProductPurchaseType == REAL_MONEY) {
        if (auto* real = _references.TxtRealPrice) {
            real->Object().SetActive(true);
            real->SetText(product.GetLocalizedPriceString());
        }
        if (auto* price = _references.IconTxtVCPrice) {
            // The price component is hidden through its own Hide while its object is still active,
            // and the object is switched off afterwards.
            if (price->Visible()) price->Hide();
            price->Object().SetActive(false);
        }
    }
}

void CharacterCardPackInfoPopup::RefreshPriceColour() {
    if (!Data()) return;
    Price::Colour(_references.IconTxtVCPrice, Price::Affordable(Data()->ProductData, OWNER));
}

void CharacterCardPackInfoPopup::OnBtnHideClick() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClick");
    Hide();
}

void CharacterCardPackInfoPopup::OnBtnPurchaseClick() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPurchaseClick");
    // The buttons are connected even when there is no pack, so a press can arrive here without
    // data.
    if (!Data()) return;
    const Backend::CharacterCardPackStoreProductData& product = Data()->ProductData;
    // Just an answer equal to false ends here. It is asked afresh at the press, so the colour of
    // the price does not decide.
    if (Price::Affordable(product, OWNER) == false) return Price::ShowNotEnoughPopup(product);
    // Raised before the purchase is started: if the answer came while PurchaseProduct was still
    // running, raising the cover afterwards would leave it up with no further event to lower it.
    SetWaiting(true);
    auto* purchase = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
        OWNER, "OnBtnPurchaseClick");
    // Without a manager no answer will come, so the cover has to go down right here.
    if (purchase == nullptr) return SetWaiting(false);
    purchase->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                              product.Price);
}

// A plain switch and not a counter: one call with false lowers the cover however often it was
// raised.
void CharacterCardPackInfoPopup::SetWaiting(bool shown) {
    UI::Controls::SetShown(_references.WaitingResponse, shown);
}

void CharacterCardPackInfoPopup::OnGemValueChanged(Core::KEventSender,
                                                   const Application::Managers::GemValueChangedEventArgs&) {
    // The event's arguments are not needed, as the refresh asks for the balance itself and returns
    // early without a pack.
    RefreshPriceColour();
}

void CharacterCardPackInfoPopup::OnPurchaseSucceeded(Core::KEventSender,
                                                     const Application::Managers::PurchaseSuccessEventArgs&) {
    SetWaiting(false);
}

void CharacterCardPackInfoPopup::OnPurchaseFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
}

void CharacterCardPackInfoPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The click listeners hold a weak reference, so a click that arrives after the popup is
    // destroyed finds null and does nothing. The inner lambda copies it, because the local
    // variable is gone once this method returns.
    const Platform::Weak<CharacterCardPackInfoPopup> self(this);
    auto listen = [&self](KButton* button, void (CharacterCardPackInfoPopup::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (CharacterCardPackInfoPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnHide, &CharacterCardPackInfoPopup::OnBtnHideClick);
    listen(_references.BtnPurchase, &CharacterCardPackInfoPopup::OnBtnPurchaseClick);
    // Only the gem balance recolours the price: a purchase and the not-enough popups close
    // this popup before a coin balance could change under it.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents"))
        _subscriptions.Add(currency->OnGemValueChangedEvent, this,
                           &CharacterCardPackInfoPopup::OnGemValueChanged);
    // Both answers are needed: with one of them missing, a purchase ending that way would leave
    // the waiting cover up.
    if (auto* purchase = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
            OWNER, "OnAddEvents")) {
        _subscriptions.Add(purchase->PurchaseSuccessEvent(), this,
                           &CharacterCardPackInfoPopup::OnPurchaseSucceeded);
        _subscriptions.Add(purchase->PurchaseFailedEvent(), this,
                           &CharacterCardPackInfoPopup::OnPurchaseFailed);
    }
}

// The counterpart of OnAddEvents, which also calls it first, so it has to work when nothing is
// connected yet. Whatever is added there must be undone here, or a repeated show would connect it
// twice.
void CharacterCardPackInfoPopup::OnRemoveEvents() {
    for (KButton* button : {_references.BtnHide, _references.BtnPurchase})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Characters
