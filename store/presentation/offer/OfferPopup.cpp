/*
 * Fills and runs the five offer popups from one shared template, whose steps reach the offer
 * through the popup's data and then its config and store product. On show the first store box is
 * found, the shared texts are written, InitOwnContent adds what differs per popup, and the buttons
 * are wired last. The chest deal popup replaces that show with its own, as it lists several boxes.
 * A missing config, product, box or widget leaves a text empty or a part hidden or untouched, and
 * the popup still opens. A press on the purchase button hands a request to the offer manager.
 */
#include "store/presentation/offer/OfferPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxTexts.h"
#include "common/CurrencyCode.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "store/application/OfferManager.h"
#include "store/presentation/offer/OfferPopupBoxContainsUI.h"
#include "store/presentation/offer/OfferPopupBoxTitleInfoUI.h"
#include "store/presentation/offer/OfferPopupParts.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Store {

TESSALY_POPUP(DailyOfferPopup, Lobby | Game);
TESSALY_POPUP(StarterOfferPopup, Lobby | Game);
TESSALY_POPUP(SuperDealOfferPopup, Lobby | Game);
TESSALY_POPUP(MegaDealOfferPopup, Lobby | Game);
TESSALY_POPUP(ChestDealOfferPopup, Lobby | Game);

namespace {

namespace Parts = OfferPopupParts;

// One overload per popup record, so that Offer() can be written once although the records keep
// their offer under two different member names. The reference points into the record passed in.
const Data::OfferData& OfferOf(const Data::DailyOfferPopupData& data) {
    return data.OneTimeOfferData;
}
const Data::OfferData& OfferOf(const Data::StarterOfferPopupData& data) {
    return data.OneTimeOfferData;
}
const Data::OfferData& OfferOf(const Data::SuperDealOfferPopupData& data) {
    return data.PermanentOfferData;
}
const Data::OfferData& OfferOf(const Data::MegaDealOfferPopupData& data) {
    return data.PermanentOfferData;
}
const Data::OfferData& OfferOf(const Data::ChestDealOfferPopupData& data) {
    return data.PermanentOfferData;
}

// Each design leaves the widgets it lacks null, so the shared code may write to every text without
// asking which popup it serves.
void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}
}  // namespace

// The order matters: InitContent reaches InitBoxPart, which reads the box that InitData has just
// stored. A popup shown without data gets an empty record, so the later steps have something to
// read.
template <typename TData>
void OfferPopup<TData>::OnShow() {
    if (!this->Data()) this->SetData(std::make_shared<TData>());
    InitData();
    InitContent();
    this->AddEvents();
}

// Points into the popup's current data, so the result must not be kept past a SetData. Config()
// and Product() build on it and pass its null on.
template <typename TData>
const Data::OfferData* OfferPopup<TData>::Offer() const {
    return this->Data() ? &OfferOf(*this->Data()) : nullptr;
}

template <typename TData>
const Data::OfferConfigData* OfferPopup<TData>::Config() const {
    const Data::OfferData* offer = Offer();
    return offer != nullptr ? offer->BaseConfig() : nullptr;
}

template <typename TData>
const Backend::OfferStoreProductData* OfferPopup<TData>::Product() const {
    const Data::OfferData* offer = Offer();
    return offer != nullptr ? offer->OfferProductData() : nullptr;
}

template <typename TData>
void OfferPopup<TData>::InitData() {
    // Cleared before the early return, so a popup shown again for an offer without a product or
    // box does not keep the box of the last show.
    _boxConfigData.reset();
    const Backend::OfferStoreProductData* product = Product();
    if (product == nullptr) return;
    if (const Data::DefaultBoxConfigData* box = Parts::FirstStoreBox(*product, Owner(), "InitData"))
        _boxConfigData = *box;
}

// Writes every shared widget on each show, with an empty string where a value is missing, so
// nothing from an earlier offer stays visible. A missing product is only logged here; the purchase
// button checks for it again when pressed.
template <typename TData>
void OfferPopup<TData>::InitContent() {
    const Data::OfferConfigData* config = Config();
    const Backend::OfferStoreProductData* product = Product();
    if (product == nullptr)
        Platform::Log::Warning("[{0}] - InitContent: no store product \"{1}\"", Owner(),
                               config != nullptr ? config->Id : std::string());
    SetText(_references.TxtOfferName,
            config != nullptr ? Extensions::KExtensions::ToUpperInvariant(config->Name) : std::string());
    // Without a config the multiplier is 0, and both the value text and the price without the
    // offer are built from that 0.
    const int multiplier = config != nullptr ? config->SaleMultiplierValue : 0;
    SetText(_references.TxtValue, Parts::ValueText(multiplier));
    SetText(_references.TxtPrice, product != nullptr ? product->GetLocalizedPriceString() : std::string());
    SetText(_references.TxtNonDiscountPrice,
            product != nullptr ? Parts::NonDiscountPriceText(*product, multiplier) : std::string());

    // The optional tells "not granted" from an amount: a grant of 0 would still show its container
    // with the text "0", while no grant hides the container.
    const std::optional<int> gems =
        product != nullptr ? product->Grant(Common::CurrencyCode::GM) : std::nullopt;
    const std::optional<int> gold =
        product != nullptr ? product->Grant(Common::CurrencyCode::GO) : std::nullopt;
    UI::Controls::SetShown(_references.BonusGemContainer, gems.has_value());
    if (gems) SetText(_references.TxtBonusGem, fmt::format("{0}", *gems));
    UI::Controls::SetShown(_references.BonusGoldContainer, gold.has_value());
    if (gold) SetText(_references.TxtBonusGold, fmt::format("{0}", *gold));
    // One granted currency is enough for the plus sign: gems alone show it, and only an offer with
    // neither hides it.
    UI::Controls::SetShown(_references.ImgBonusPlus, gems.has_value() || gold.has_value());

    InitOwnContent();

    // A valuable player has no adverts to be spared of.
    bool valuable = false;
    // Without a profile manager the player counts as not valuable, so the no-ads note is shown.
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(Owner(), "InitContent"))
        valuable = profile->GetPlayerValuableState();
    UI::Controls::SetShown(_references.NoAdsContainer, !valuable);
}

// The result tells the caller whether _boxConfigData may be dereferenced: true comes only after
// the check that it holds a box. The container is switched on again here because an earlier show
// may have hidden it.
template <typename TData>
bool OfferPopup<TData>::InitBoxPart() {
    if (!_boxConfigData) {
        // An offer is meant to hold a store box; without one the popup shows no box at all
        // rather than the look of the last box it showed.
        Platform::Log::Warning("[{0}] - InitContent: the offer holds no store box, its box is hidden",
                               Owner());
        UI::Controls::SetShown(_references.BoxContainer, false);
        return false;
    }
    UI::Controls::SetShown(_references.BoxContainer, true);
    const Data::DefaultBoxConfigData& box = *_boxConfigData;
    // The name and rarity texts take the colour as hex and the frame takes it as a colour value;
    // both are asked for with the same rarity and flag so that they match.
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(box.Rarity, false);
    SetText(_references.TxtBoxName, Lobby::BoxTexts::BoxNameText(hex, box.Name));
    SetText(_references.TxtBoxRarity,
            Lobby::BoxTexts::BoxRarityText(hex, std::string(Platform::EnumName(box.Rarity))));
    if (Platform::Image* frame = _references.ImgRarityFrame)
        frame->SetColor(Utilities::KRarityColor::GetBoxRarityColor(box.Rarity, false));
    return true;
}

template <typename TData>
void OfferPopup<TData>::OnBtnHideClick() {
    App::Feedback::PlayClip(Owner(), CLICK_CLIP);
    this->Hide();
}

// The product is looked up at the press and not remembered from the show, so the request carries
// the id, types and price the offer has at that moment. Only the offer type comes from the popup
// class, through PurchaseOfferType().
template <typename TData>
void OfferPopup<TData>::OnBtnPurchaseClick() {
    App::Feedback::PlayClip(Owner(), CLICK_CLIP);
    App::Feedback::PlayHaptic(Owner(), "OnBtnPurchaseClick");
    const Backend::OfferStoreProductData* product = Product();
    if (product == nullptr) {
        Platform::Log::Warning("[{0}] - OnBtnPurchaseClick: no store product to buy", Owner());
        return;
    }
    Application::Managers::OfferPurchaseRequestData request;
    request.ProductId = product->ProductId;
    request.ProductType = product->ProductType;
    request.ProductPurchaseType = product->ProductPurchaseType;
    request.Price = product->Price;
    request.OfferType = PurchaseOfferType();
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(Owner(), "OnBtnPurchaseClick"))
        offers->PurchaseOffer(request);
}

template <typename TData>
void OfferPopup<TData>::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The buttons keep their listeners beyond this call, so each listener holds the popup weakly
    // and does nothing once the popup is gone.
    const Platform::Weak<OfferPopup> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (OfferPopup::*handler)()) {
        if (button == nullptr) return;
        // The inner lambda copies self and the handler. The outer one holds self by reference,
        // which would dangle in a stored listener after OnAddEvents returns.
        button->AddOnClickListener([self, handler] {
            if (OfferPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnHide, &OfferPopup::OnBtnHideClick);
    listen(_references.BtnPurchase, &OfferPopup::OnBtnPurchaseClick);
}

template <typename TData>
void OfferPopup<TData>::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnHide, _references.BtnPurchase})
        if (button != nullptr) button->RemoveOnClickListener();
}

// The template's bodies are in this source file, so each data type must be instantiated here for
// other sources to link against it. A further popup type needs a line here and an OfferOf overload
// above.
template class OfferPopup<Data::DailyOfferPopupData>;
template class OfferPopup<Data::StarterOfferPopupData>;
template class OfferPopup<Data::SuperDealOfferPopupData>;
template class OfferPopup<Data::MegaDealOfferPopupData>;
template class OfferPopup<Data::ChestDealOfferPopupData>;

namespace {

// The daily and mega deal popups' own contents texts, from every prize table in turn, so the
// last table's values remain.
struct OwnContentTexts {
    // A fmt pattern with one placeholder for the card count: "x{0}" turns 30 into "x30", "{0}"
    // into "30".
    const char* CardFormat;
    // True writes the gems as least to most, such as "5-10"; false writes only the most, "10".
    bool GemRange;
};

void FillOwnContents(const OfferPopupReferences& r, const Data::DefaultBoxConfigData& box,
                     OwnContentTexts texts) {
    using Contains = Lobby::BoxContainsInfoUI;
    for (const Data::BoxPrizeDropRateConfigData& table : box.PrizeDropRateConfigList) {
        // The pattern comes from a variable, and fmt checks patterns at compile time unless they
        // are wrapped in fmt::runtime.
        SetText(r.TxtCardAmount,
                fmt::format(fmt::runtime(texts.CardFormat), table.CardRewards.TotalCardsCount));
        SetText(r.TxtGoldAmount, fmt::format("{0}", Contains::MaxAmountOf(table, Contains::GOLD_CODE)));
        const int maxGems = Contains::MaxAmountOf(table, Contains::GEM_CODE);
        SetText(r.TxtGemAmount,
                texts.GemRange
                    ? fmt::format("{0}-{1}", Parts::MinAmountOf(table, Contains::GEM_CODE), maxGems)
                    : fmt::format("{0}", maxGems));
        SetText(r.TxtRarityChances, Contains::ChanceLine(table));
    }
}

// Hands the panel a new record and then shows it, in that order so that the panel has its data
// when it shows. Only the last prize table is passed, the same one whose values remain in
// FillOwnContents.
void ShowContainsPanel(Lobby::BoxContainsInfoUI* panel, const Data::DefaultBoxConfigData& box) {
    if (panel == nullptr) return;
    auto data = std::make_shared<Lobby::BoxContainsInfoUIData>();
    data->BoxRarity = box.Rarity;
    data->BoxType = box.BoxType;
    // Calling back() on an empty vector is undefined, so a box without tables leaves the record's
    // table at its default.
    if (!box.PrizeDropRateConfigList.empty())
        data->PrizeDropRateConfigData = box.PrizeDropRateConfigList.back();
    panel->SetData(std::move(data));
    panel->Show();
}

}  // namespace

void DailyOfferPopup::OnShow() {
    InitTimer();
    OfferPopup::OnShow();
}

// The end and the countdown text come from a single reading of the clock. Two readings on either
// side of midnight could give an end and a text for different days.
void DailyOfferPopup::InitTimer() {
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    _endDate = Parts::DailyOfferEnd(now);
    SetText(_references.TxtTimer, Parts::DailyOfferTimer(now));
}

// The box is dereferenced only behind a true InitBoxPart, which guarantees that it is set. The
// other popups with a single box keep to the same rule.
void DailyOfferPopup::InitOwnContent() {
    if (InitBoxPart()) FillOwnContents(_references, *_boxConfigData, {"x{0}", true});
}

// The base call must come first: it calls the virtual OnRemoveEvents, which here also clears the
// timer subscriptions, so any added before it would be lost.
void DailyOfferPopup::OnAddEvents() {
    OfferPopup::OnAddEvents();
    _timerSubscriptions.Clear();
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(POPUP_NAME, "OnAddEvents")) {
        // The end is computed again each time, so the countdown always aims at the next midnight.
        auto again = [this](Core::KEventSender, const auto&) { InitTimer(); };
        _timerSubscriptions.Add(offers->OnOfferTimerStartedEvent, this, again);
        _timerSubscriptions.Add(offers->OnOfferTimerTickEvent, this, again);
    }
}

void DailyOfferPopup::OnRemoveEvents() {
    OfferPopup::OnRemoveEvents();
    _timerSubscriptions.Clear();
}

void StarterOfferPopup::InitOwnContent() {
    if (InitBoxPart()) ShowContainsPanel(_references.BoxContainsInfoUI, *_boxConfigData);
}

void SuperDealOfferPopup::InitOwnContent() {
    if (InitBoxPart()) ShowContainsPanel(_references.BoxContainsInfoUI, *_boxConfigData);
}

// Unlike the daily popup, the card count has no "x" before it and the gems are a single number,
// the most a table gives.
void MegaDealOfferPopup::InitOwnContent() {
    if (InitBoxPart()) FillOwnContents(_references, *_boxConfigData, {"{0}", false});
}

// Stands in for the base OnShow and so repeats its steps without InitData. The box is cleared, so
// BoxConfigData() stays empty for this popup.
void ChestDealOfferPopup::OnShow() {
    // One title per box: there is no single box to find first.
    if (!Data()) SetData(std::make_shared<Data::ChestDealOfferPopupData>());
    _boxConfigData.reset();
    InitContent();
    AddEvents();
}

// Pairs the product's items with the titles by position. All titles are hidden first, so a deal of
// two boxes shown after one of three does not leave the third title visible.
void ChestDealOfferPopup::InitOwnContent() {
    const Backend::OfferStoreProductData* product = Product();
    for (OfferPopupBoxTitleInfoUI* title : _references.BoxTitles)
        if (title != nullptr) title->Object().SetActive(false);
    if (product == nullptr) return;
    const auto* boxes = App::Need<App::AppManagerSlot::Box>(POPUP_NAME, "InitContent");
    std::size_t index = 0;
    for (const auto& [id, count] : product->Items) {
        // With three titles and four items, the fourth item finds index at 3, is named in the
        // warning and ends the loop.
        if (index >= _references.BoxTitles.size()) {
            // The design has room for so many boxes; the rest still count in the contents.
            Platform::Log::Warning(
                "[{0}] - InitContent: {1} boxes, {2} titles: \"{3}\" and after are left out", POPUP_NAME,
                product->Items.size(), _references.BoxTitles.size(), id);
            break;
        }
        // The index moves on before the checks below, so an item without a known box, or a title
        // that is null, uses up its place and the later items keep theirs.
        OfferPopupBoxTitleInfoUI* title = _references.BoxTitles[index++];
        const Data::DefaultBoxConfigData* box =
            boxes != nullptr ? boxes->GetDefaultBoxConfigData(id) : nullptr;
        if (title == nullptr || box == nullptr) continue;
        auto data = std::make_shared<OfferPopupBoxTitleInfoUIData>();
        data->Name = box->Name;
        data->Rarity = box->Rarity;
        data->Amount = count;
        title->SetData(std::move(data));
        title->Object().SetActive(true);
        title->Show();
    }
    if (OfferPopupBoxContainsUI* contains = _references.BoxContains) {
        auto data = std::make_shared<OfferPopupBoxContainsUIData>();
        // The whole item list goes to the panel, including items that got no title above.
        data->BoxIdList = product->Items;
        contains->SetData(std::move(data));
        contains->Show();
    }
}

}  // namespace Tessaly::Swishvale::Store
