#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/BoxConfigData.h"
#include "common/KStoreProductData.h"
#include "common/OfferConfigData.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Data {
struct OfferData;
}
namespace Tessaly::Swishvale::Store {
class StoreMenuProductPackGemUI;
class StoreMenuProductPackGoldUI;
}  // namespace Tessaly::Swishvale::Store

// What "NotEnoughCoinPopup" and "NotEnoughGemPopup" share: the pack block, the offer block,
// the waiting indicators and the way to the store. Both popups only point the player at the
// store; neither buys anything.
namespace Tessaly::Swishvale::Common::Presentation {

// The pack the popup suggests: the store's own pack card of the popup's currency (the gem
// card on the gem popup, the gold card on the coin popup), its purchase button inactive since
// the popup's button under it takes the tap, with the localized price on that button.
struct NotEnoughCurrencyPackParts {
    // The pack's block, hidden while the catalogue has no pack of that currency.
    Platform::SceneObject* GoProductContainer = nullptr;
    Store::StoreMenuProductPackGemUI* ProductGemUI = nullptr;
    Store::StoreMenuProductPackGoldUI* ProductGoldUI = nullptr;
    Components::UI::BorderedTextUIComponent* TxtProductPrice = nullptr;
};

// The offer block. `GoOfferBoxPart` holds the box image, its two texts and its frame: an offer
// that contains no store box hides it and shows the rest.
struct NotEnoughCurrencyOfferParts {
    Platform::SceneObject* GoOfferContainer = nullptr;
    Platform::SceneObject* GoOfferBoxPart = nullptr;
    Platform::Image* ImgOfferBox = nullptr;
    Components::UI::BorderedTextUIComponent* TxtOfferName = nullptr;
    Components::UI::BorderedTextUIComponent* TxtOfferValue = nullptr;
    Components::UI::BorderedTextUIComponent* TxtOfferPrice = nullptr;
    Platform::SceneObject* GoOfferGemInfoContainer = nullptr;
    Components::UI::ScalableIconTextUIComponent* IconTxtOfferGem = nullptr;
    Platform::SceneObject* GoOfferGoldInfoContainer = nullptr;
    Components::UI::ScalableIconTextUIComponent* IconTxtOfferGold = nullptr;
    Components::UI::BorderedTextUIComponent* TxtOfferBoxName = nullptr;
    Components::UI::BorderedTextUIComponent* TxtOfferBoxRarity = nullptr;
    Platform::Image* ImgOfferBoxInfoFrame = nullptr;
};

// The scene parts both popups have, set by their templates; the pack's button and waiting
// indicator are the gold ones on the coin popup and the gem ones on the gem popup.
struct NotEnoughCurrencyPopupParts {
    NotEnoughCurrencyPackParts Pack;
    NotEnoughCurrencyOfferParts Offer;
    Tessaly::UI::Controls::KButton* BtnHide = nullptr;
    Tessaly::UI::Controls::KButton* BtnPurchaseProduct = nullptr;
    Tessaly::UI::Controls::KButton* BtnPurchaseOffer = nullptr;
    Platform::SceneObject* GoClickBlocker = nullptr;
    Platform::SceneObject* GoProductWaitingResponse = nullptr;
    Platform::SceneObject* GoOfferWaitingResponse = nullptr;
};

namespace NotEnoughCurrencyPopupSupport {

// The clip every button of the two popups plays, with the soft haptic.
inline constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
// Sprite names of the medium bordered currency icons, drawn as placeholders while their
// asset group is not loaded.
inline constexpr const char* GOLD_ICON = "Icon_Coin_Bordered_M";
inline constexpr const char* GEM_ICON = "Icon_Gem_Bordered_M";

// The pack block: the card shown with the pack, the price; hidden without a pack.
void FillPack(const NotEnoughCurrencyPackParts& parts, const Backend::GemStoreProductData* pack);
void FillPack(const NotEnoughCurrencyPackParts& parts, const Backend::GoldStoreProductData* pack);

// Fills and shows the offer block, or hides it when there is no offer or the catalogue holds
// no product for it (the offer's config Id is its product id). Answers the store box the offer
// contains (the first of its items, in id order, that the catalogue sells as a box) when the
// box manager knows it; none otherwise, and then the box part is hidden.
std::optional<Data::DefaultBoxConfigData> FillOffer(
    const NotEnoughCurrencyOfferParts& parts, const std::shared_ptr<const Data::OfferData>& offer,
    const std::shared_ptr<const Data::OfferConfigData>& config, const char* owner);
// The two currency labels' hides (their text and icon are cleared).
void HideOfferCurrencyLabels(const NotEnoughCurrencyOfferParts& parts);

// The click blocker and every waiting indicator off.
void ClearWaiting(const NotEnoughCurrencyPopupParts& parts);

// The click sound and the soft haptic.
void PlayClickFeedback(const char* owner);
// Opens the store of the current scene (the lobby's store, or the match-end screen's store as
// asked from a popup) and asks it to scroll to its `section` ("Gold", "Gem", "Offer").
void OpenStore(const char* owner, const char* step, const char* section);

}  // namespace NotEnoughCurrencyPopupSupport

}  // namespace Tessaly::Swishvale::Common::Presentation
