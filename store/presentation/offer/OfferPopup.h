#pragma once

#include <optional>
#include <vector>

#include "common/BoxConfigData.h"
#include "common/KStoreProductData.h"
#include "common/OfferConfigData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"
#include "store/application/data/OfferPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Lobby {
class BoxContainsInfoUI;
}

namespace Tessaly::Swishvale::Store {

class OfferPopupBoxContainsUI;
class OfferPopupBoxTitleInfoUI;

// The widgets of the five offer popups; each popup's template sets the ones its design has
// and leaves the others null.
struct OfferPopupReferences {
    UI::Controls::KButton* BtnHide = nullptr;
    UI::Controls::KButton* BtnPurchase = nullptr;
    Platform::Text* TxtOfferName = nullptr;
    Platform::Text* TxtValue = nullptr;
    Platform::Text* TxtPrice = nullptr;
    Platform::Text* TxtNonDiscountPrice = nullptr;
    // The one box of the offer: its holder (hidden for an offer without a store box), name,
    // rarity, frame and contents.
    Platform::SceneObject* BoxContainer = nullptr;
    Platform::Text* TxtBoxName = nullptr;
    Platform::Text* TxtBoxRarity = nullptr;
    Platform::Image* ImgRarityFrame = nullptr;
    // The daily and mega deal popups' own contents texts.
    Platform::Text* TxtCardAmount = nullptr;
    Platform::Text* TxtGoldAmount = nullptr;
    Platform::Text* TxtGemAmount = nullptr;
    Platform::Text* TxtRarityChances = nullptr;
    // The starter and super deal popups' contents panel.
    Lobby::BoxContainsInfoUI* BoxContainsInfoUI = nullptr;
    Platform::SceneObject* BonusGemContainer = nullptr;
    Platform::Text* TxtBonusGem = nullptr;
    Platform::SceneObject* BonusGoldContainer = nullptr;
    Platform::Text* TxtBonusGold = nullptr;
    Platform::SceneObject* ImgBonusPlus = nullptr;
    Platform::SceneObject* NoAdsContainer = nullptr;
    // The daily popup's countdown.
    Platform::Text* TxtTimer = nullptr;
    // The chest deal popup's box titles (as many as its design has) and its contents panel.
    std::vector<OfferPopupBoxTitleInfoUI*> BoxTitles;
    OfferPopupBoxContainsUI* BoxContains = nullptr;
};

// What the five offer popups share: the offer's name, its value ("x3"), its price and the
// price it would have without the offer, the no-ads note, the bonus currencies, and the hide
// and purchase buttons "Btn_Hide" and "Btn_Purchase". The purchase goes to the offer manager;
// the popup stays open, as the purchase manager hides every popup when the purchase ends.
template <typename TData>
class OfferPopup : public Tessaly::UI::KPopup<TData> {
public:
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BTN_HIDE = "Btn_Hide";
    static constexpr const char* BTN_PURCHASE = "Btn_Purchase";

    using SceneReferences = OfferPopupReferences;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The store box the offer shows, found when the popup shows.
    const std::optional<Data::DefaultBoxConfigData>& BoxConfigData() const { return _boxConfigData; }

    void OnBtnHideClick();
    void OnBtnPurchaseClick();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { this->RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // The popup's name, for its log lines.
    virtual const char* Owner() const = 0;
    // The kind the purchase request names.
    virtual Data::OfferType PurchaseOfferType() const = 0;
    // After the shared texts: the popup's box and contents.
    virtual void InitOwnContent() = 0;

    // Finds the offer's first store box.
    void InitData();
    void InitContent();
    // The one box's name, rarity and frame; for an offer without a store box the box part
    // and its contents are hidden (false).
    bool InitBoxPart();

    const Data::OfferConfigData* Config() const;
    // The catalogue's record of the offer's product; nullptr while the catalogue lacks it.
    const Backend::OfferStoreProductData* Product() const;
    const Data::OfferData* Offer() const;

    SceneReferences _references;
    std::optional<Data::DefaultBoxConfigData> _boxConfigData;
};

// "DailyOfferPopup": a one-time offer with a countdown to the next UTC midnight, refreshed on
// every start and tick of the offer manager's timer, and its box's contents in its own texts.
class DailyOfferPopup : public OfferPopup<Data::DailyOfferPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyOfferPopup"
    static constexpr const char* POPUP_NAME = Data::DailyOfferPopupData::POPUP;

    // The end of the current daily offer, UTC.
    const Platform::DateTime& EndDate() const { return _endDate; }
    void InitTimer();

protected:
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    const char* Owner() const override { return POPUP_NAME; }
    Data::OfferType PurchaseOfferType() const override { return Data::OfferType::OneTime; }
    void InitOwnContent() override;

private:
    Platform::DateTime _endDate;
    Platform::Subscriptions _timerSubscriptions;
};

// "StarterOfferPopup": a one-time offer with its box's contents panel.
class StarterOfferPopup : public OfferPopup<Data::StarterOfferPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StarterOfferPopup"
    static constexpr const char* POPUP_NAME = Data::StarterOfferPopupData::POPUP;

protected:
    const char* Owner() const override { return POPUP_NAME; }
    Data::OfferType PurchaseOfferType() const override { return Data::OfferType::OneTime; }
    void InitOwnContent() override;
};

// "SuperDealOfferPopup": a permanent offer, laid out as the starter offer.
class SuperDealOfferPopup : public OfferPopup<Data::SuperDealOfferPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SuperDealOfferPopup"
    static constexpr const char* POPUP_NAME = Data::SuperDealOfferPopupData::POPUP;

protected:
    const char* Owner() const override { return POPUP_NAME; }
    Data::OfferType PurchaseOfferType() const override { return Data::OfferType::Permanent; }
    void InitOwnContent() override;
};

// "MegaDealOfferPopup": a permanent offer with its box's contents in its own texts (the most
// cards, gold and gems).
class MegaDealOfferPopup : public OfferPopup<Data::MegaDealOfferPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "MegaDealOfferPopup"
    static constexpr const char* POPUP_NAME = Data::MegaDealOfferPopupData::POPUP;

protected:
    const char* Owner() const override { return POPUP_NAME; }
    Data::OfferType PurchaseOfferType() const override { return Data::OfferType::Permanent; }
    void InitOwnContent() override;
};

// "ChestDealOfferPopup": a permanent offer of several boxes, one title per box and what they
// hold together; no bonus currencies.
class ChestDealOfferPopup : public OfferPopup<Data::ChestDealOfferPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ChestDealOfferPopup"
    static constexpr const char* POPUP_NAME = Data::ChestDealOfferPopupData::POPUP;

protected:
    void OnShow() override;
    const char* Owner() const override { return POPUP_NAME; }
    Data::OfferType PurchaseOfferType() const override { return Data::OfferType::Permanent; }
    void InitOwnContent() override;
};

}  // namespace Tessaly::Swishvale::Store
