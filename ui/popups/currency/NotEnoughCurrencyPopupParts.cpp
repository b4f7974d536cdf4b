/*
 * Implements the drawing and store navigation shared by the currency popups as free functions over
 * structs of scene references. FillPack and FillOffer hide their block when there is nothing to
 * sell and otherwise fill whichever widgets are wired, while FillOffer also hands back the box it
 * drew. ClearWaiting undoes the blocker and indicators that a purchase press turns on. OpenStore
 * brings up the store for the current scene and then asks it to move to a section.
 */
#include "ui/popups/currency/NotEnoughCurrencyPopupParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "backend/data/PlayFabDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxTexts.h"
#include "common/CurrencyCode.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "store/presentation/StoreHelper.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Common::Presentation::NotEnoughCurrencyPopupSupport {
namespace {

using Components::UI::BorderedTextUIComponent;
using Components::UI::ScalableIconTextUIComponent;
using Components::UI::ScalableIconTextUIComponentData;
using Infrastructure::Services::SpriteResourceProvider;
namespace Results = Matchmaking::GameEndScreenResultsSupport;

void SetText(BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The loaded sprite, else the placeholder drawn from its name.
std::string IconName(const SpriteResourceProvider::Sprite& sprite, const char* fallback) {
    return sprite ? sprite->name : std::string(fallback);
}

// An icon and an amount, shown with that data.
void ShowIconText(ScalableIconTextUIComponent* label, const std::string& icon, int amount) {
    // The icon and amount travel in a new data object on each call, so a label never shares its
    // record with another label or with an earlier show.
    if (label == nullptr) return;
    auto data = std::make_shared<ScalableIconTextUIComponentData>();
    data->Icon = icon;
    data->Text = std::to_string(amount);
    label->SetData(data);
    label->Show();
}

// The sprite is looked up on each call, so a sprite that loads after one show is picked up by the
// next.
std::string GoldIcon() {
    return IconName(SpriteResourceProvider::GetCurrencyIconGoldBorderedMedium(), GOLD_ICON);
}
std::string GemIcon() {
    return IconName(SpriteResourceProvider::GetCurrencyIconGemBorderedMedium(), GEM_ICON);
}

// Null covers two cases: the catalogue has no product under this id, or it has one of another
// kind, which the cast rejects. Callers need only one test.
const Backend::OfferStoreProductData* OfferProductOf(const Data::OfferConfigData& config) {
    return dynamic_cast<const Backend::OfferStoreProductData*>(
        Backend::PlayFabDataStore::GetKStoreProductData(config.Id));
}

// The first item id (in map order) that the catalogue sells as a box.
std::optional<std::string> FirstStoreBoxId(const Backend::OfferStoreProductData& product) {
    // Fetched once, ahead of the loops, since the list comes back by value or is copied here.
    const std::vector<Backend::BoxStoreProductData> boxes =
        Backend::PlayFabDataStore::GetBoxProductDataList();
    // The items form the outer loop, so their order decides and not the catalogue's: with items A
    // and B and boxes listed as B, A, the result is A. The count is not looked at.
    for (const auto& [itemId, count] : product.Items)
        for (const Backend::BoxStoreProductData& box : boxes)
            if (box.ProductId == itemId) return itemId;
    return std::nullopt;
}

// Gives no box when the offer contains none, when the box manager is absent, or when the box has
// no configuration; only the last case logs here. The configuration is returned as a copy, so the
// popup can keep it without holding the manager's pointer.
std::optional<Data::DefaultBoxConfigData> StoreBoxOf(const Backend::OfferStoreProductData& product,
                                                     const char* owner) {
    const std::optional<std::string> boxId = FirstStoreBoxId(product);
    if (!boxId) return std::nullopt;
    auto* boxes = App::Need<App::AppManagerSlot::Box>(owner, "FillOffer");
    if (boxes == nullptr) return std::nullopt;
    const Data::DefaultBoxConfigData* config = boxes->GetDefaultBoxConfigData(*boxId);
    if (config == nullptr) {
        Platform::Log::Warning("[{0}] - FillOffer: no configuration for the store box \"{1}\"", owner,
                               *boxId);
        return std::nullopt;
    }
    return *config;
}

// The name and colour both come from the loaded sprite or both from the derived sprite name, so a
// placeholder is never tinted with another sprite's colour.
void DrawBox(const NotEnoughCurrencyOfferParts& parts, const Data::DefaultBoxConfigData& box) {
    if (Platform::Image* image = parts.ImgOfferBox) {
        const SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetBoxSpriteLarge(box.Id);
        const std::string name = SpriteResourceProvider::BoxSpriteName(box.Id, "_Large");
        image->SetSprite(sprite ? sprite->name : name);
        image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
    }
    // The same rarity drives the text colour and the info frame, keeping the two in step.
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(box.Rarity, false);
    SetText(parts.TxtOfferBoxName, Lobby::BoxTexts::BoxNameText(hex, box.Name));
    SetText(parts.TxtOfferBoxRarity,
            Lobby::BoxTexts::BoxRarityText(hex, std::string(Platform::EnumName(box.Rarity))));
    if (parts.ImgOfferBoxInfoFrame != nullptr)
        parts.ImgOfferBoxInfoFrame->SetColor(Utilities::KRarityColor::GetBoxRarityColor(box.Rarity, false));
}

// Presence decides, not size: an amount of 0 still shows the container with "0", while an empty
// optional hides it and leaves the label's old data in place.
void FillCurrencyLabel(Platform::SceneObject* container, ScalableIconTextUIComponent* label,
                       std::optional<int> amount, const std::string& icon) {
    UI::Controls::SetShown(container, amount.has_value());
    if (amount) ShowIconText(label, icon, *amount);
}

// The pack's block with the store's card of that pack; the card's own button stays inactive.
template <typename TCardData, typename TCard, typename TPack>
void FillPackWith(const NotEnoughCurrencyPackParts& parts, TCard* card, const TPack* pack) {
    // The container is switched both ways on each call, so a block hidden for a missing pack comes
    // back when the next show has one. With no pack the card keeps its previous data behind the
    // hidden container.
    UI::Controls::SetShown(parts.GoProductContainer, pack != nullptr);
    if (pack == nullptr) return;
    // Set before the card is checked, so a popup wired without a card still shows the price.
    SetText(parts.TxtProductPrice, pack->GetLocalizedPriceString());
    if (card == nullptr) return;
    auto data = std::make_shared<TCardData>();
    // Assigns the pack record itself and not its pointer, so the card does not depend on the
    // caller's pack staying alive.
    data->ProductData = *pack;
    card->SetData(std::move(data));
    card->Show();
    // Purchases go through the popup's own product button, which opens the store; a live card
    // button would offer a second route past that handler.
    if (Tessaly::UI::Controls::KButton* button = card->BtnPurchase()) button->SetInteractable(false);
}

}  // namespace

// The overload is chosen by the pack's type, which also selects the card, so a gem pack can never
// be drawn on the gold card.
void FillPack(const NotEnoughCurrencyPackParts& parts, const Backend::GemStoreProductData* pack) {
    FillPackWith<Store::StoreMenuProductPackGemUIData>(parts, parts.ProductGemUI, pack);
}

void FillPack(const NotEnoughCurrencyPackParts& parts, const Backend::GoldStoreProductData* pack) {
    FillPackWith<Store::StoreMenuProductPackGoldUIData>(parts, parts.ProductGoldUI, pack);
}

// The offer record is only tested for presence; everything drawn comes from its configuration and
// the catalogue product found by the configuration's id. An empty result means either that no
// offer was drawn or that the offer has no usable box.
std::optional<Data::DefaultBoxConfigData> FillOffer(
    const NotEnoughCurrencyOfferParts& parts, const std::shared_ptr<const Data::OfferData>& offer,
    const std::shared_ptr<const Data::OfferConfigData>& config, const char* owner) {
    // A product is looked up only when both records exist, so past the null test below config is
    // known to be set and can be dereferenced.
    const Backend::OfferStoreProductData* product = offer && config ? OfferProductOf(*config) : nullptr;
    UI::Controls::SetShown(parts.GoOfferContainer, product != nullptr);
    if (product == nullptr) return std::nullopt;

    // Resolved before any box widget is touched, because the result decides whether the box part
    // is shown at all.
    std::optional<Data::DefaultBoxConfigData> box = StoreBoxOf(*product, owner);
    // An offer without a store box keeps its name, value, price and currencies.
    UI::Controls::SetShown(parts.GoOfferBoxPart, box.has_value());
    if (box) DrawBox(parts, *box);

    SetText(parts.TxtOfferName, Extensions::KExtensions::ToUpperInvariant(config->Name));
    SetText(parts.TxtOfferValue, fmt::format("x{0} VALUE", config->SaleMultiplierValue));
    SetText(parts.TxtOfferPrice, product->GetLocalizedPriceString());
    // Each currency is handled separately, so an offer that grants only gems shows the gem
    // container and hides the gold one.
    FillCurrencyLabel(parts.GoOfferGemInfoContainer, parts.IconTxtOfferGem, product->Grant(CurrencyCode::GM),
                      GemIcon());
    FillCurrencyLabel(parts.GoOfferGoldInfoContainer, parts.IconTxtOfferGold,
                      product->Grant(CurrencyCode::GO), GoldIcon());
    return box;
}

// Labels that are not visible are skipped, so an offer that showed one currency or none does not
// trigger a needless Hide.
void HideOfferCurrencyLabels(const NotEnoughCurrencyOfferParts& parts) {
    for (ScalableIconTextUIComponent* label : {parts.IconTxtOfferGem, parts.IconTxtOfferGold})
        if (label != nullptr && label->Visible()) label->Hide();
}

// Runs at the end of each fill, because a purchase press turns the blocker on and then hides the
// popup without turning it off; without this the next show would open blocked. Indicators outside
// the shared parts are left to the popup that owns them.
void ClearWaiting(const NotEnoughCurrencyPopupParts& parts) {
    UI::Controls::SetShown(parts.GoClickBlocker, false);
    UI::Controls::SetShown(parts.GoProductWaitingResponse, false);
    UI::Controls::SetShown(parts.GoOfferWaitingResponse, false);
}

void PlayClickFeedback(const char* owner) {
    Results::PlayClickFeedback(owner, CLICK_CLIP, false);
}

// The scene picks who opens the store: the lobby manager in the lobby, the end-of-game menu in a
// match. In any other scene nothing is opened, yet the section request below is still sent, as it
// is when the manager is absent.
void OpenStore(const char* owner, const char* step, const char* section) {
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    const std::string scene = scenes != nullptr ? scenes->CurrentAppScene() : std::string();
    if (scene == App::AppSceneName::Lobby) {
        if (auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(owner, step)) lobby->ShowStore();
    } else if (scene == App::AppSceneName::Game) {
        if (auto* menu = App::Need<Game::MatchManagerSlot::GameEndMenu>(owner, step))
            menu->ChangeGameEndMenu(Application::Managers::GameEndMenu::Store, true);
    }
    // A string_view makes == compare characters; on the raw pointers it would compare addresses.
    // "Gem" and "Offer" map to their own sections, and "Gold" or any other text falls through to
    // Gold.
    const std::string_view screen(section);
    Store::StoreHelper::StoreMenuSnapRequest(screen == "Gem"     ? Store::StoreProductType::Gem
                                             : screen == "Offer" ? Store::StoreProductType::Offer
                                                                 : Store::StoreProductType::Gold);
}

}  // namespace Tessaly::Swishvale::Common::Presentation::NotEnoughCurrencyPopupSupport
