/*
 * Runs the store's offer cards: a template shared by five offer kinds, the daily card's additions
 * to it, and a separate card for the no-ads product. Showing an offer card fills it from its
 * record, starts its delayed animation and then connects its buttons; hiding stops the animation
 * and disconnects them. What differs between kinds comes in through constants and overloads picked
 * by TKind at compile time, and through the virtual own-data, own-content and own-events hooks,
 * which the daily card overrides. Offer purchases go to the offer manager, while the no-ads card
 * calls the purchase manager itself.
 */
#include "store/presentation/offer/StoreMenuProductPackOfferUI.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "common/CurrencyCode.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "store/application/OfferManager.h"
#include "store/application/data/OfferPopupData.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/offer/OfferPopupParts.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Store {
namespace {

namespace Parts = OfferPopupParts;
using Application::Managers::PopupManager;

// The records name their offer member differently, so these overloads give the template one way to
// reach it as plain OfferData. The result refers into the record and is valid only as long as the
// record is.
const Data::OfferData& OfferOf(const StoreMenuProductPackStarterOfferUIData& data) {
    return data.OneTimeOfferData;
}
const Data::OfferData& OfferOf(const StoreMenuProductPackDailyOfferUIData& data) {
    return data.OneTimeOfferData;
}
const Data::OfferData& OfferOf(const StoreMenuProductPackSuperDealOfferUIData& data) {
    return data.PermanentOfferData;
}
const Data::OfferData& OfferOf(const StoreMenuProductPackMegaDealOfferUIData& data) {
    return data.PermanentOfferData;
}
const Data::OfferData& OfferOf(const StoreMenuProductPackChestDealOfferUIData& data) {
    return data.PermanentOfferData;
}

// A widget that was never set or is already gone arrives as null and is skipped, so callers can
// pass the Get() of a weak reference unchecked.
void SetText(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}
// A valuable player has no adverts to be spared of.
bool IsValuablePlayer(const char* owner, const char* step) {
    // With no profile manager the player counts as not valuable, so the no-ads note stays visible.
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(owner, step);
    return profile != nullptr && profile->GetPlayerValuableState();
}

// The starter, daily and super deal cards ask the offer manager, which opens the popup of the
// offer's own module; the mega and chest deal popups are opened only from here and the home
// button, with the card's copy of the offer.
template <typename TKind>
void ShowOfferPopup(const typename TKind::Record& record) {
    // An offer without a base config still reaches the offer manager, with an empty id.
    const Data::OfferConfigData* config = OfferOf(record).BaseConfig();
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(TKind::OWNER, "OnBtnInfoClicked"))
        offers->ShowOfferPopup(TKind::OFFER_TYPE, config != nullptr ? config->Id : std::string());
}

template <typename TPopupData>
void ShowOwnPopup(const char* owner, const Data::PermanentOfferData& offer) {
    // The popup gets its own copy of the offer, so it does not depend on the card's record, which
    // goes away when the screen rebuilds its cards.
    auto data = std::make_shared<TPopupData>();
    data->PermanentOfferData = offer;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(owner, "OnBtnInfoClicked"))
        popups->Show(PopupManager::CreatePopupConfigData(TPopupData::POPUP, std::move(data), true));
}

// The unnamed first parameter is only a tag: OnBtnInfoClicked passes TKind{} and overload
// resolution picks the route at compile time. A new kind needs its own overload here, or
// instantiating the card for it fails to compile.
void ShowPopup(StarterOfferKind, const StoreMenuProductPackStarterOfferUIData& record) {
    ShowOfferPopup<StarterOfferKind>(record);
}
void ShowPopup(DailyOfferKind, const StoreMenuProductPackDailyOfferUIData& record) {
    ShowOfferPopup<DailyOfferKind>(record);
}
void ShowPopup(SuperDealOfferKind, const StoreMenuProductPackSuperDealOfferUIData& record) {
    ShowOfferPopup<SuperDealOfferKind>(record);
}
void ShowPopup(MegaDealOfferKind, const StoreMenuProductPackMegaDealOfferUIData& record) {
    ShowOwnPopup<Data::MegaDealOfferPopupData>(MegaDealOfferKind::OWNER, record.PermanentOfferData);
}
void ShowPopup(ChestDealOfferKind, const StoreMenuProductPackChestDealOfferUIData& record) {
    ShowOwnPopup<Data::ChestDealOfferPopupData>(ChestDealOfferKind::OWNER, record.PermanentOfferData);
}

}  // namespace

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::SetSceneReferences(const SceneReferences& r) {
    _txtOfferName = r.TxtOfferName;
    _txtValue = r.TxtValue;
    _txtOfferPrice = r.TxtOfferPrice;
    _btnInfo = r.BtnInfo;
    _btnPurchase = r.BtnPurchase;
    _goNoAdsContainer = r.GoNoAdsContainer;
    _valueAnimator = r.ValueAnimator;
    _lightsweepAnimator = r.LightsweepAnimator;
}

template <typename TKind>
const Data::OfferData* StoreMenuProductPackOfferUI<TKind>::Offer() const {
    // The pointer leads into the card's current record, so fetch it anew for each use and do not
    // keep it across a SetData.
    return this->Data() ? &OfferOf(*this->Data()) : nullptr;
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::Init() {
    // Own data has to come first: InitContent calls InitOwnContent, which draws what InitOwnData
    // prepared. The other way round, the daily card would choose its picture by the box of the
    // previous fill.
    InitOwnData();
    InitContent();
    InitAnimation();
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::OnShow() {
    Init();
    // A second show without a hide between must not answer each press twice.
    const Platform::Weak<StoreMenuProductPackOfferUI> self(this);
    auto listen = [&self](Tessaly::UI::Controls::KButton* button,
                          void (StoreMenuProductPackOfferUI::*handler)()) {
        if (button == nullptr) return;
        button->RemoveOnClickListener();
        // The handler holds the card weakly, so a press that arrives after the card is destroyed
        // does nothing.
        button->AddOnClickListener([self, handler] {
            if (StoreMenuProductPackOfferUI* card = self.Get()) (card->*handler)();
        });
    };
    listen(_btnInfo.Get(), &StoreMenuProductPackOfferUI::OnBtnInfoClicked);
    listen(_btnPurchase.Get(), &StoreMenuProductPackOfferUI::OnBtnPurchaseClicked);
    AddOwnEvents();
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::OnRefresh() {
    InitNoAds();
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::OnHide() {
    // A card hidden during its two to five second wait must not start its animation afterwards.
    StopAnimation();
    for (Tessaly::UI::Controls::KButton* button : {_btnInfo.Get(), _btnPurchase.Get()})
        if (button != nullptr) button->RemoveOnClickListener();
    RemoveOwnEvents();
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::InitContent() {
    const Data::OfferData* offer = Offer();
    // Each lookup can fail on its own: no record means no offer, and an offer may lack its config
    // or its store product. The text that depends on the missing part is then set from an empty or
    // zero value instead of being skipped, so a card filled a second time does not keep the
    // earlier offer's name or price.
    const Data::OfferConfigData* config = offer != nullptr ? offer->BaseConfig() : nullptr;
    const Backend::OfferStoreProductData* product = offer != nullptr ? offer->OfferProductData() : nullptr;
    SetText(_txtOfferName.Get(),
            config != nullptr ? Extensions::KExtensions::ToUpperInvariant(config->Name) : std::string());
    SetText(_txtValue.Get(), Parts::ValueText(config != nullptr ? config->SaleMultiplierValue : 0));
    SetText(_txtOfferPrice.Get(), product != nullptr ? product->GetLocalizedPriceString() : std::string());
    InitOwnContent();
    InitNoAds();
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::InitNoAds() {
    UI::Controls::SetShown(_goNoAdsContainer.Get(), !IsValuablePlayer(TKind::OWNER, "InitContent"));
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::InitAnimation() {
    // Init can run again without a hide between, so the earlier routine is stopped first and a
    // card has at most one waiting.
    StopAnimation();
    _coroutine = this->StartRoutine(PlayOfferAnimations());
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::StopAnimation() {
    if (_coroutine.IsSet()) this->StopRoutine(_coroutine);
    // Forgetting the handle keeps a later stop from acting on the same routine twice.
    _coroutine = {};
}

template <typename TKind>
Platform::Routine StoreMenuProductPackOfferUI<TKind>::PlayOfferAnimations() {
    // Every card draws its own delay, so cards shown together do not all move at once: one may
    // wait 2.4 seconds and its neighbour 4.1.
    co_await Platform::WaitForSeconds(
        Platform::Random::Shared().Range(ANIMATION_WAIT_MIN, ANIMATION_WAIT_MAX));
    // The animators are looked up after the wait, because they may have gone during it.
    if (Platform::AnimationPlayer* value = _valueAnimator.Get()) value->Play(VALUE_ANIMATION);
    // For the daily and chest deal kinds this branch is compiled out, so a light sweep animator
    // would stay still there even if one were assigned.
    if constexpr (TKind::LIGHTSWEEP)
        if (Platform::AnimationPlayer* sweep = _lightsweepAnimator.Get()) sweep->Play(LIGHTSWEEP_ANIMATION);
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::OnBtnInfoClicked() {
    App::Feedback::PlayClip(TKind::OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(TKind::OWNER, "OnBtnInfoClicked");
    // A card without a record still gives the sound and the haptic, but opens nothing.
    if (const auto& record = this->Data()) ShowPopup(TKind{}, *record);
}

template <typename TKind>
void StoreMenuProductPackOfferUI<TKind>::OnBtnPurchaseClicked() {
    App::Feedback::PlayClip(TKind::OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(TKind::OWNER, "OnBtnPurchaseClicked");
    const Data::OfferData* offer = Offer();
    const Backend::OfferStoreProductData* product = offer != nullptr ? offer->OfferProductData() : nullptr;
    if (product == nullptr) {
        Platform::Log::Warning("[{0}] - OnBtnPurchaseClicked: no store product to buy", TKind::OWNER);
        return;
    }
    // The product supplies everything but the offer type, which comes from the kind. Starter and
    // daily both send OneTime and the three deals Permanent, so within the request only the
    // product's fields tell two offers of one type apart.
    Application::Managers::OfferPurchaseRequestData request;
    request.ProductId = product->ProductId;
    request.ProductType = product->ProductType;
    request.ProductPurchaseType = product->ProductPurchaseType;
    request.Price = product->Price;
    request.OfferType = TKind::OFFER_TYPE;
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(TKind::OWNER, "OnBtnPurchaseClicked"))
        offers->PurchaseOffer(request);
}

// The member definitions are visible only in this source, and the header declares these
// instantiations extern. A new kind therefore needs a line both there and here, or its users fail
// to link.
template class StoreMenuProductPackOfferUI<StarterOfferKind>;
template class StoreMenuProductPackOfferUI<DailyOfferKind>;
template class StoreMenuProductPackOfferUI<SuperDealOfferKind>;
template class StoreMenuProductPackOfferUI<MegaDealOfferKind>;
template class StoreMenuProductPackOfferUI<ChestDealOfferKind>;

// --- the daily card ---

void StoreMenuProductPackDailyOfferUI::SetDailyReferences(const DailyReferences& r) {
    _imgBox = r.ImgBox;
    _goGemBagImage = r.GoGemBagImage;
    _goGoldBagImage = r.GoGoldBagImage;
    _goGemShoeImage = r.GoGemShoeImage;
    _goGoldShoeImage = r.GoGoldShoeImage;
    _txtTimer = r.TxtTimer;
}

void StoreMenuProductPackDailyOfferUI::InitOwnData() {
    InitTimer();
    InitData();
}

void StoreMenuProductPackDailyOfferUI::InitTimer() {
    // One clock reading serves both the end date and the text. With two readings around midnight,
    // say 23:59:59.9 and 00:00:00.1, the end would belong to the old day and the countdown to the
    // new one.
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    _endDate = Parts::DailyOfferEnd(now);
    SetText(_txtTimer.Get(), Parts::DailyOfferTimer(now));
}

void StoreMenuProductPackDailyOfferUI::InitData() {
    // Emptied before the early return, so a record without a product does not keep the previous
    // record's box.
    _boxConfigData.reset();
    const Data::OfferData* offer = Offer();
    const Backend::OfferStoreProductData* product = offer != nullptr ? offer->OfferProductData() : nullptr;
    if (product == nullptr) return;
    if (const Data::DefaultBoxConfigData* box =
            Parts::FirstStoreBox(*product, DailyOfferKind::OWNER, "InitData"))
        _boxConfigData = *box;
}

void StoreMenuProductPackDailyOfferUI::InitOwnContent() {
    using Infrastructure::Services::SpriteResourceProvider;
    if (_boxConfigData)
        SpriteResourceProvider::SetPicture(_imgBox.Get(),
                                           SpriteResourceProvider::GetBoxSpriteLarge(_boxConfigData->Id));
    const Data::OfferData* offer = Offer();
    const Backend::OfferStoreProductData* product = offer != nullptr ? offer->OfferProductData() : nullptr;
    // The bag prefers gem and the shoe prefers gold, so at most one of each is shown. Gem alone
    // gives gem bag and gem shoe, gold alone gives gold bag and gold shoe, both give gem bag with
    // gold shoe, and neither hides all four.
    const bool hasGem =
        product != nullptr && product->VCItems.contains(std::string(Common::CurrencyCode::GM));
    const bool hasGold =
        product != nullptr && product->VCItems.contains(std::string(Common::CurrencyCode::GO));
    UI::Controls::SetShown(_goGemBagImage.Get(), hasGem);
    UI::Controls::SetShown(_goGoldBagImage.Get(), hasGold && !hasGem);
    UI::Controls::SetShown(_goGemShoeImage.Get(), hasGem && !hasGold);
    UI::Controls::SetShown(_goGoldShoeImage.Get(), hasGold);
}

void StoreMenuProductPackDailyOfferUI::AddOwnEvents() {
    // Clearing first keeps a second show without a hide from subscribing twice.
    _timerSubscriptions.Clear();
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(DailyOfferKind::OWNER, "OnShow")) {
        // The generic second parameter lets one lambda serve both events, whose arguments differ
        // in type. It holds a plain `this`, unlike the button handlers, so RemoveOwnEvents has to
        // drop the subscriptions on hide. InitTimer reads the clock anew, so a missed tick causes
        // no drift.
        auto again = [this](Core::KEventSender, const auto&) { InitTimer(); };
        _timerSubscriptions.Add(offers->OnOfferTimerStartedEvent, this, again);
        _timerSubscriptions.Add(offers->OnOfferTimerTickEvent, this, again);
    }
}

void StoreMenuProductPackDailyOfferUI::RemoveOwnEvents() {
    _timerSubscriptions.Clear();
}

// --- the no-ads card ---

void StoreMenuProductPackNoAdsOfferUI::SetSceneReferences(Tessaly::UI::Controls::KButton* purchase,
                                                          Components::UI::BorderedTextUIComponent* price) {
    _btnPurchase = purchase;
    _txtPrice = price;
}

void StoreMenuProductPackNoAdsOfferUI::Init() {
    const auto& record = Data();
    // Without a record the price is blanked, not left as it was.
    SetText(_txtPrice.Get(),
            record ? record->NoAdsStoreProductData.GetLocalizedPriceString() : std::string());
}

void StoreMenuProductPackNoAdsOfferUI::OnShow() {
    Init();
    if (auto* button = _btnPurchase.Get()) {
        button->RemoveOnClickListener();
        button->AddOnClickListener([self = Platform::Weak<StoreMenuProductPackNoAdsOfferUI>(this)] {
            if (StoreMenuProductPackNoAdsOfferUI* card = self.Get()) card->OnBtnPurchaseClicked();
        });
    }
}

void StoreMenuProductPackNoAdsOfferUI::OnHide() {
    if (auto* button = _btnPurchase.Get()) button->RemoveOnClickListener();
}

void StoreMenuProductPackNoAdsOfferUI::OnBtnPurchaseClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnPurchaseClicked");
    const auto& record = Data();
    if (!record) return;
    const Backend::NoAdsStoreProductData& product = record->NoAdsStoreProductData;
    // No offer type is involved, so the offer manager is bypassed. The offer screen learns of the
    // purchase from the purchase manager's success event.
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnBtnPurchaseClicked"))
        purchase->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                                  product.Price);
}

}  // namespace Tessaly::Swishvale::Store
