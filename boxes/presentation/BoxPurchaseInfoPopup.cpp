/*
 * Shows one store box and starts its purchase with gems. On show, Init copies the box's
 * configuration and the matching store product into two optionals, InitContent paints the widgets
 * from those copies, and a press on the purchase button later buys from the same product copy. The
 * waiting cover goes up when a purchase starts, and a failure, whether heard from the purchase
 * manager or found at once, takes it down again. Absent managers, widgets or records are checked
 * for, and the part that depends on them is skipped.
 */
#include "boxes/presentation/BoxPurchaseInfoPopup.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/AppManagerSlot.h"
#include "app/Feedback.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxTexts.h"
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
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Lobby {

TESSALY_POPUP(BoxPurchaseInfoPopup, Lobby);

namespace {

using Infrastructure::Services::SpriteResourceProvider;
namespace Texts = BoxTexts;

constexpr const char* OWNER = "BoxPurchaseInfoPopup";

// Without a currency manager the answer is no, so the price is painted as too high and a purchase
// is not started.
bool AllowBuyWithGem(int price, const char* step) {
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step);
    if (currency == nullptr) return false;
    return currency->AllowBuyWithGem(price);
}

}  // namespace

void BoxPurchaseInfoPopup::OnShow() {
    // Init and InitContent dereference Data() unchecked, so a popup shown without a record gets a
    // default one. Its AllowPurchase is false, which hides price and button.
    if (!Data()) SetData(std::make_shared<Data::BoxPurchaseInfoPopupData>());
    Init();
    // Listeners are added after Init, so a press finds the product for this box already decided.
    AddEvents();
}

void BoxPurchaseInfoPopup::OnHide() {
    RemoveEvents();
}

void BoxPurchaseInfoPopup::Init() {
    const std::string& boxId = Data()->BoxId;
    // The popup can be shown again for another box. Without the two resets, a box that is not
    // found would leave the former box's data in place, and the button would buy that one.
    _boxConfigData.reset();
    if (const auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "Init")) {
        // The configuration is copied, so later use does not depend on the manager's pointer
        // staying valid.
        if (const Data::DefaultBoxConfigData* config = boxes->GetDefaultBoxConfigData(boxId))
            _boxConfigData = *config;
    }
    _boxStoreProductData.reset();
    if (_boxConfigData) {
        // The product is searched by the configuration's id, and the first match wins; a second
        // product with that id is ignored. A box without configuration is not searched for at all.
        for (const Backend::BoxStoreProductData& product : Backend::PlayFabDataStore::GetBoxProductDataList())
            if (product.ProductId == _boxConfigData->Id) {
                _boxStoreProductData = product;
                break;
            }
    }
    InitContent();
    // Price and button are both inside this container, so an information-only popup loses them
    // together.
    UI::Controls::SetShown(_references.GoButtonsContainer, Data()->AllowPurchase);
    // The cover can still be up from an earlier purchase, because within this class nothing but
    // OnPurchaseFailed and this line takes it down.
    UI::Controls::SetShown(_references.WaitingResponse, false);
}

void BoxPurchaseInfoPopup::InitContent() {
    const std::string& boxId = Data()->BoxId;
    // The picture depends on the box id alone, so it is set even when the configuration is
    // unknown. If the sprite is not available, the sprite name and a colour derived from that name
    // take its place.
    if (Platform::Image* image = _references.ImgBox) {
        const SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetBoxSpriteLarge(boxId);
        const std::string name = SpriteResourceProvider::BoxSpriteName(boxId, "_Large");
        image->SetSprite(sprite ? sprite->name : name);
        image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
    }
    // The holders share one spot on the panel. All of them are hidden first, so a badge from an
    // earlier show does not remain under the new one.
    for (Platform::SceneObject* holder : {_references.GoCommonContainer, _references.GoRareContainer,
                                          _references.GoEpicContainer, _references.GoLegendaryContainer})
        UI::Controls::SetShown(holder, false);
    if (!_boxConfigData) {
        Platform::Log::Warning("[{0}] - InitContent: no store box configuration \"{1}\"", OWNER, boxId);
        return;
    }
    const Data::DefaultBoxConfigData& config = *_boxConfigData;

    // A Special box has no holder: its name, border and rarity keep what they showed.
    struct Holder {
        Platform::SceneObject* container;
        BorderedText* text;
        const char* name;
    };
    std::optional<Holder> holder;
    switch (config.Rarity) {
        case Common::BoxRarity::Common:
            holder = Holder{_references.GoCommonContainer, _references.TxtBoxRarityCommon, "COMMON"};
            break;
        case Common::BoxRarity::Rare:
            holder = Holder{_references.GoRareContainer, _references.TxtBoxRarityRare, "RARE"};
            break;
        case Common::BoxRarity::Epic:
            holder = Holder{_references.GoEpicContainer, _references.TxtBoxRarityEpic, "EPIC"};
            break;
        case Common::BoxRarity::Legendary:
            holder = Holder{_references.GoLegendaryContainer, _references.TxtBoxRarityLegendary, "LEGENDARY"};
            break;
        case Common::BoxRarity::Special:
            break;
    }
    // For an Epic box this shows GoEpicContainer, writes "EPIC" with the Epic hex, gives the title
    // border the Epic colour and writes the box's name with the same hex, so badge and title
    // match.
    if (holder) {
        const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(config.Rarity, false);
        UI::Controls::SetShown(holder->container, true);
        if (holder->text != nullptr) holder->text->SetText(Texts::BoxRarityText(hex, holder->name));
        if (Platform::Image* border = _references.ImgTitleBorder)
            border->SetColor(Utilities::KRarityColor::GetBoxRarityColor(config.Rarity, false));
        if (Platform::Text* name = _references.TxtBoxName)
            name->SetText(Texts::BoxNameText(hex, config.Name));
    }

    Data::BoxPrizeDropRateConfigData table;
    // The last entry of the list is the one used: with three entries, the third. An empty list
    // leaves the default table, which contents panel and item count then both work from.
    if (!config.PrizeDropRateConfigList.empty()) table = config.PrizeDropRateConfigList.back();
    if (BoxContainsInfoUI* contents = _references.BoxContainsInfoUI) {
        auto data = std::make_shared<BoxContainsInfoUIData>();
        data->BoxRarity = config.Rarity;
        data->BoxType = config.BoxType;
        data->PrizeDropRateConfigData = table;
        // The record is set before Show, so the contents panel already has this box's table when
        // it appears.
        contents->SetData(std::move(data));
        contents->Show();
    }
    if (Platform::Text* count = _references.TxtItemCount)
        count->SetText(fmt::format("{0}", BoxContainsInfoUI::ItemCount(table)));

    if (Platform::Text* price = _references.TxtPurchasePrice) {
        if (_boxStoreProductData) {
            price->SetText(_boxStoreProductData->GetLocalizedPriceString());
            // The colour reflects the balance at the moment of painting and is not updated while
            // the popup stays open; the press checks the balance anew.
            Extensions::KExtensions::SetColor(
                *price, AllowBuyWithGem(_boxStoreProductData->Price, "InitContent") ? PRICE_AFFORDABLE_HEX
                                                                                    : PRICE_TOO_HIGH_HEX);
        } else {
            // The store has not sold this box (not loaded, or not in its box section).
            Platform::Log::Warning("[{0}] - InitContent: no store product \"{1}\"", OWNER, config.Id);
            // Clears a price left from an earlier box. The button itself stays, and a press on it
            // ends at the missing product check in OnBtnPurchaseClick.
            price->SetText("");
        }
    }
}

void BoxPurchaseInfoPopup::OnBtnHideClick() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    Hide();
}

void BoxPurchaseInfoPopup::OnBtnPurchaseClick() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnPurchaseClick");
    if (!_boxStoreProductData) {
        Platform::Log::Warning("[{0}] - OnBtnPurchaseClick: no store product to buy", OWNER);
        return;
    }
    const int price = _boxStoreProductData->Price;
    // Checked again here because the balance may have changed since the price was painted. When it
    // is too low, the popup stays open beneath the not-enough-gems popup, and the cover is not
    // raised.
    if (!AllowBuyWithGem(price, "OnBtnPurchaseClick")) {
        Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(price);
        return;
    }
    // The cover has to go up before the purchase is requested. If the manager reported a failure
    // during the call, raising the cover afterwards would leave it up with nothing to take it
    // down.
    UI::Controls::SetShown(_references.WaitingResponse, true);
    auto* purchase = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
        OWNER, "OnBtnPurchaseClick");
    // No request was sent, so no failure event will follow; the handler is called directly to
    // lower the cover.
    if (purchase == nullptr) return OnPurchaseFailed();
    purchase->PurchaseProduct(_boxStoreProductData->ProductId, _boxStoreProductData->ProductType,
                              _boxStoreProductData->ProductPurchaseType, price);
}

// Can run any number of times, also with no purchase waiting. The event handler ignores its
// arguments, so a failure reported for another purchase lowers the cover too.
void BoxPurchaseInfoPopup::OnPurchaseFailed() {
    UI::Controls::SetShown(_references.WaitingResponse, false);
}

void BoxPurchaseInfoPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // Each listener holds its own copy of the weak reference. If a button fires after the popup is
    // gone, Get() gives null and the press does nothing.
    const Platform::Weak<BoxPurchaseInfoPopup> self(this);
    auto listen = [&self](KButton* button, void (BoxPurchaseInfoPopup::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (BoxPurchaseInfoPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnHide, &BoxPurchaseInfoPopup::OnBtnHideClick);
    listen(_references.BtnPurchase, &BoxPurchaseInfoPopup::OnBtnPurchaseClick);
    // With no purchase manager there is nothing to subscribe to, and OnBtnPurchaseClick handles
    // that case without the event.
    if (auto* purchase = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
            OWNER, "OnAddEvents"))
        _subscriptions.Add(purchase->PurchaseFailedEvent(), this,
                           &BoxPurchaseInfoPopup::OnPurchaseFailedHeard);
}

void BoxPurchaseInfoPopup::OnRemoveEvents() {
    // Also runs at the start of OnAddEvents, so it must work when nothing has been registered yet.
    for (KButton* button : {_references.BtnHide, _references.BtnPurchase})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Lobby
