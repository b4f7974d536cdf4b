/*
 * Carries a store purchase from the buy request to the delivered goods and the reports about it.
 * PurchaseProduct checks that buying is possible, raises the _processingPurchase flag and calls
 * the store's purchase module; OnPurchaseSuccess or OnPurchaseFail drops the flag again, so a
 * second request is refused in between. On success the payment is mirrored first, then Fulfil
 * picks the delivery by the product's store section, and the paying-player steps and the success
 * event come last. Managers and services are looked up at each use, and during delivery an absent
 * one skips the steps that need it.
 */
#include "store/application/purchase/PurchaseManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateDataRepository.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ITaskReports.h"
#include "app/LoadingView.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/products/ProductItemType.h"
#include "backend/products/StoreProductPurchaseType.h"
#include "boxes/application/BoxManager.h"
#include "characters/application/BallManager.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterCustomizePopup.h"
#include "common/CardConfigData.h"
#include "common/TaskProgress.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/store/KStoreServiceModulePurchase.h"
#include "framework/store/StoreProductPurchaseFailReason.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/RewardHelper.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/prediction/SkAdNetworkManager.h"
#include "store/application/data/StoreConfigDataRepository.h"
#include "store/application/purchase/PurchaseResultPopupData.h"
#include "store/application/services/StoreService.h"
#include "store/presentation/StoreHelper.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Backend::PlayFabDataStore;
using Backend::StoreProductPurchaseType;
using Platform::Log;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;
namespace Analytics = Infrastructure::Services::Analytics;
namespace BackendCommands = Infrastructure::Backend;

constexpr const char* OWNER = "PurchaseManager";

// Searches by ProductId and returns a pointer into the given list, so the result holds only while
// that list is not changed. If an id is repeated, the first entry wins.
template <typename TProduct>
const TProduct* FindIn(const std::vector<TProduct>& list, const std::string& productId) {
    const auto it = std::ranges::find(list, productId, &TProduct::ProductId);
    return it == list.end() ? nullptr : &*it;
}

// Without the popup manager no popup appears and the caller carries on, so no purchase step may
// depend on the popup having been shown.
void ShowPopup(const char* name, Core::Behaviours::KObject data) {
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "ShowPopup"))
        popups->Show(PopupManager::CreatePopupConfigData(name, std::move(data), true));
}

void HideAllPopups(const char* step) {
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, step)) popups->HideAll();
}

// The store-purchase task report of a section's product kind.
void ReportStorePurchase(const std::string& productKind) {
    Log::Info("[{0}] - StorePurchase: {1}", OWNER, productKind);
    auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, "StorePurchase");
    if (tasks == nullptr) return;
    // The product kind travels inside the specialised progress record, so it has to be set before
    // the record is passed on.
    auto report =
        Data::TaskProgress<Data::IncreaseStorePurchaseTaskProgressData>(Data::TaskSubType::StorePurchase, 1);
    report.ProductItemType = productKind;
    tasks->IncreaseTaskProgress(report);
}

// Stops at the first entry of the currency and does not add up later ones: for GM 5 followed by GM
// 3 it returns the entry of 5.
const Data::BoxCurrencyRewardData* FirstOf(const Data::BoxRewardContent& content, const char* code) {
    const auto it = std::ranges::find(content.CurrencyRewardDataList, std::string(code),
                                      &Data::BoxCurrencyRewardData::VCType);
    return it == content.CurrencyRewardDataList.end() ? nullptr : &*it;
}
// Asks whether an entry exists, not how much it holds. EarnOf gives 0 both for no entry and for an
// entry of 0, while FulfilBox has to tell the two apart.
bool Holds(const Data::BoxRewardContent& content, const char* code) {
    return FirstOf(content, code) != nullptr;
}
// The first reward of the currency, 0 when none.
int EarnOf(const Data::BoxRewardContent& content, const char* code) {
    const Data::BoxCurrencyRewardData* reward = FirstOf(content, code);
    return reward != nullptr ? reward->Amount : 0;
}

// Walks the list backwards and overwrites, so the first entry of a card is written last and stays.
// For one card with counts 4 and then 7, the loop stores 7, then 4, and 4 remains.
Analytics::FirebaseAnalyticEventData_CardCountInfo CardCountsOf(const Data::BoxRewardContent& content) {
    Analytics::FirebaseAnalyticEventData_CardCountInfo counts;
    // The first reward of each card counts.
    for (auto it = content.CardRewardDataList.rbegin(); it != content.CardRewardDataList.rend(); ++it)
        counts.CountOf(it->CardId) = it->Count;
    return counts;
}

// What "Box_OpenedStore" and "Box_Purchase" both send of a bought box.
template <typename TEvent>
TEvent BoxEvent(const Backend::KStoreProductData& product, const Data::BoxRewardContent& content) {
    // Both event types must have the fields set here. The balances belong to the purchase event
    // alone, so FulfilBox adds them afterwards.
    TEvent event;
    event.BoxName = product.ProductId;
    event.PriceGem = product.Price;
    event.EarnGem = EarnOf(content, "GM");
    event.EarnGold = EarnOf(content, "GO");
    event.CardCountInfo = CardCountsOf(content);
    return event;
}

// Grants the currencies of rolled boxes and gives their cards, kept in the reward outbox so a
// crash loses nothing; entries below 1 are left out (the backend refuses the whole grant).
void GrantRolledContents(const std::vector<Data::BoxRewardContent>& contents, const char* step) {
    // Rewards are collected without merging: two boxes with 10 GM each give two grants of 10.
    // Everything then goes out in one request.
    std::vector<BackendCommands::GrantVirtualCurrencyRewardRequestData> grants;
    std::vector<Data::CardData> cards;
    for (const Data::BoxRewardContent& content : contents) {
        for (const Data::BoxCurrencyRewardData& currency : content.CurrencyRewardDataList)
            if (currency.Amount >= 1) grants.push_back({currency.VCType, currency.Amount});
        for (const Data::BoxCardRewardData& card : content.CardRewardDataList)
            cards.push_back({card.CardId, card.Count});
    }
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, step))
        reward->RequestCommand_GrantOwedRewards(grants, cards);
}

}  // namespace

// --- life cycle ---

void PurchaseManager::OnBuild() {
    Log::Info("PurchaseManager.OnBuild");
}

void PurchaseManager::StoreMenuSnapRequest(Store::StoreProductType type) {
    Store::StoreHelper::StoreMenuSnapRequest(type);
}
void PurchaseManager::OnBegin() {
    Log::Info("PurchaseManager.OnBegin");
}
void PurchaseManager::OnReBegin() {
    Log::Info("PurchaseManager.OnReBegin");
}
void PurchaseManager::OnRegister() {
    Log::Info("PurchaseManager.OnRegister");
    // Purchases the platform delivered before the managers were ready go on once all of
    // them are registered, on the next frame.
    Platform::Engine::Current().CallLater(this, 0.0f, [] {
        // The service is looked up inside the callback because that runs on a later frame; if
        // there is no store service by then, nothing is released.
        if (auto* store = App::ServiceContainer::Find<App::ServiceSlot::Store>())
            store->ReleaseWaitingPurchases();
    });
}
void PurchaseManager::OnUnRegister() {
    Log::Info("PurchaseManager.OnUnRegister");
}
void PurchaseManager::OnEnd() {
    Log::Info("PurchaseManager.OnEnd");
}

// --- starting a purchase ---

bool PurchaseManager::AllowPurchase() const {
    // The store flag and the running purchase are tested first, so the backend service is asked
    // only when both allow buying. The answer holds only for the moment it is given.
    if (!Infrastructure::Services::Store::StoreService::STORE_INITIALIZED || _processingPurchase)
        return false;
    auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "AllowPurchase");
    return playFab != nullptr && playFab->CheckAllowRequest();
}

void PurchaseManager::PurchaseProduct(const std::string& productId, Backend::KStoreProductType productType,
                                      const std::string& productPurchaseType, int price) {
    Log::Info("PurchaseManager.PurchaseProduct");
    // From here to the module call, every refusal raises the failed event and leaves the flag
    // down. A caller waiting for an outcome therefore gets one, and the next attempt is not
    // blocked.
    if (!AllowPurchase()) {
        Extensions::KExtensions::Raise(OnPurchaseFailedEvent, this, Core::KEventArgs{});
        return;
    }
    // A gem price must be covered before the module is called. A missing currency manager counts
    // as not enough gems, so the purchase stops instead of going on unchecked.
    if (productPurchaseType == StoreProductPurchaseType::Gem) {
        auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "PurchaseProduct");
        if (currency == nullptr || !currency->AllowBuyWithGem(price)) {
            Helpers::PopupHelper::ShowNotEnoughGemPopup(price);
            Extensions::KExtensions::Raise(OnPurchaseFailedEvent, this, Core::KEventArgs{});
            return;
        }
    }
    auto* store = App::Need<App::ServiceSlot::Store>(OWNER, "PurchaseProduct");
    auto* module = store != nullptr ? store->PurchaseModule() : nullptr;
    // One test covers both a missing store service and a service without a purchase module. The
    // extra report is made only for the second case, as the lookup above was already given the
    // owner and step for the first.
    if (module == nullptr) {
        if (store != nullptr) Core::Missing(OWNER, "PurchaseProduct", "StoreServiceModulePurchase");
        Extensions::KExtensions::Raise(OnPurchaseFailedEvent, this, Core::KEventArgs{});
        return;
    }
    // The flag and the popup come before the module call, so that an outcome reported from inside
    // that call would find them in place. In the other order the flag would be raised after the
    // outcome had cleared it, and later purchases would be refused.
    _processingPurchase = true;
    ShowPopup(PURCHASE_PROCESSING_POPUP, {});
    Log::Info(
        "PurchaseManager.PurchaseProduct - ProductId: {0} - ProductType: {1} - ProductPurchaseType: {2}",
        productId, static_cast<int>(productType), productPurchaseType);
    module->Purchase(productId, productType, productPurchaseType);
}

// --- the outcome ---

void PurchaseManager::OnPurchaseSuccess(const std::string& productId, const std::string& transactionId) {
    Log::Info("PurchaseManager.OnPurchaseSuccess");
    // Closes the processing popup before the delivery starts. The delivery opens popups of its
    // own, and hiding everything later would close those as well.
    HideAllPopups("OnPurchaseSuccess");
    // Dropped before the success event, so that a listener can start another purchase from its
    // handler without being refused by this flag.
    _processingPurchase = false;

    // A product without a section gives an empty string here, which the test below treats like an
    // unknown product.
    const std::string storeId = PlayFabDataStore::GetProductStoreId(productId).value_or("");
    Log::Info("PurchaseManager.OnPurchaseSuccess.storeId: {0}", storeId);
    const Backend::KStoreProductData* product = PlayFabDataStore::GetKStoreProductData(productId);
    if (product == nullptr || storeId.empty()) {
        // Paid for, but sold by no section the device knows: nothing to hand over here; the
        // tail still runs so the purchase counts.
        Log::Warning("[{0}] - OnPurchaseSuccess: (ProductId: {1}) is in no store section, nothing fulfilled",
                     OWNER, productId);
    } else {
        // The payment goes first because FulfilGold and FulfilBox read the balances for their
        // analytics events, and those are meant to come after the price was taken.
        MirrorPayment(*product, transactionId);
        const std::string reportKind = Fulfil(storeId, *product);
        // Boxes, season passes, balls and unknown sections return an empty kind and get no
        // store-purchase report here; boxes report their own tasks in FulfilBox.
        if (!reportKind.empty()) ReportStorePurchase(reportKind);
    }
    // These steps run whether or not the product was found. The event comes last, so its listeners
    // run after the delivery and the paying-player rule.
    RefreshConversionValueTag();
    ApplyPayingPlayerRule(productId);
    Extensions::KExtensions::Raise(OnPurchaseSuccessEvent, this, PurchaseSuccessEventArgs(productId));
}

void PurchaseManager::OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) {
    Log::Info("PurchaseManager.OnPurchaseFail - ProductId: {0} - Reason: {1}", productId,
              Platform::EnumName(reason));
    HideAllPopups("OnPurchaseFail");
    _processingPurchase = false;
    // A purchase cancelled by the player frees the flag and raises the event like any other
    // failure; only the fail popup is left out.
    if (reason != StoreProductPurchaseFailReason::UserCancelled) ShowPopup(PURCHASE_FAIL_POPUP, {});
    Extensions::KExtensions::Raise(OnPurchaseFailedEvent, this, Core::KEventArgs{});
}

void PurchaseManager::MirrorPayment(const Backend::KStoreProductData& product,
                                    const std::string& transactionId) {
    // The payment type decides the action: a product with price 50 and type Gem calls
    // DecreaseGem(50), while real money changes no balance and is only reported. Other types do
    // nothing here.
    const std::string& type = product.ProductPurchaseType;
    if (type == StoreProductPurchaseType::Gold || type == StoreProductPurchaseType::Gem) {
        if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnPurchaseSuccess")) {
            if (type == StoreProductPurchaseType::Gold)
                currency->DecreaseCoin(product.Price);
            else
                currency->DecreaseGem(product.Price);
        }
    } else if (type == StoreProductPurchaseType::RealMoney) {
        // The report uses the localized decimal price with its currency code, not the whole-number
        // Price that the gold and gem branch takes. The transaction id ties it to this payment.
        if (auto* adjust = Analytics::AnalyticService::Adjust(OWNER, "OnPurchaseSuccess"))
            adjust->InAppPurchase({product.LocalizedPriceDecimal, product.ISOCurrencyCode, transactionId});
    }
}

// Picks the delivery by section id and returns the kind for the store-purchase task. The kind
// depends on the section alone, not on whether a product record or manager was found. A section
// without a branch here ends at the last return with nothing handed over, so a new section needs
// its own branch.
std::string PurchaseManager::Fulfil(const std::string& storeId, const Backend::KStoreProductData& product) {
    const std::string& id = product.ProductId;
    if (storeId == "store_currency_gold") {
        // The delivery needs the section's own record type, so the product is looked up again by
        // id in the list of that section. The gem and offer branches do the same.
        if (const auto* gold = FindIn(PlayFabDataStore::GoldProducts, id)) FulfilGold(*gold);
        return "Gold";
    }
    if (storeId == "store_currency_gem") {
        if (const auto* gem = FindIn(PlayFabDataStore::GemProducts, id)) FulfilGem(*gem);
        return "Gem";
    }
    if (storeId == "store_box") {
        FulfilBox(product);
        return "";
    }
    if (storeId == "store_offer") {
        if (const auto* offer = FindIn(PlayFabDataStore::OfferProducts, id)) FulfilOffer(*offer);
        return "Offer";
    }
    if (storeId == "store_seasonpass") {
        FulfilSeasonPass();
        return "";
    }
    if (storeId == "store_no_ads") {
        // Marks the player directly, so the excluded list that ApplyPayingPlayerRule reads later
        // has no say over this section.
        MarkPlayerPaying();
        return "NoAds";
    }
    if (storeId == "store_character") {
        if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnPurchaseSuccess")) {
            // The character's state is changed through a request, so the loading view goes up once
            // that is made. Without the character manager there is nothing to wait for and no
            // loading view.
            characters->RequestCommand_UpdateCharacterPurchaseState(id);
            if (App::LoadingView* loading = App::LoadingView::Instance()) loading->ShowLoading();
        }
        return "CharacterCard";
    }
    if (storeId == "store_card_pack_character_v2") {
        if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnPurchaseSuccess")) {
            // The pack's id is all that is passed on. Unlike the boxes, no contents are worked out
            // in this class.
            characters->RequestCommand_OpenCardPack(id);
            if (App::LoadingView* loading = App::LoadingView::Instance()) loading->ShowLoading();
        }
        return "CharacterCardPack";
    }
    if (storeId == "store_ball") {
        if (auto* balls = App::Need<App::AppManagerSlot::Ball>(OWNER, "PurchaseBall"))
            balls->PurchaseBall(id);
        // Every popup hid above: the customise popup the ball was bought from comes back, the
        // ball now owned.
        Characters::CharacterCustomizePopup::ShowOrQueueForEquippedCharacter(OWNER, "OnPurchaseSuccess");
        return "";
    }
    return "";
}

void PurchaseManager::FulfilGold(const Backend::GoldStoreProductData& product) {
    // One reward record serves both the grant and the success popup, so the player is shown the
    // amount that was given.
    const Data::RewardData reward = Helpers::RewardHelper::CreateRewardData(product);
    if (auto* rewards = App::Need<App::AppManagerSlot::Reward>(OWNER, "FulfilGold"))
        rewards->Give(reward, false);
    Analytics::FirebaseAnalyticEventData_GoldPurchase data;
    data.ProductName = product.ProductId;
    data.PriceGem = product.Price;
    data.AmountGold = product.Amount;
    // Read after the reward was given and the price taken, unlike in FulfilBox, which has to work
    // out its balances. Without the currency manager the event is still sent, with the balance
    // fields at their defaults.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "FulfilGold")) {
        data.BalanceGold = currency->Coin().Value;
        data.BalanceGem = currency->Gem().Value;
    }
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "FulfilGold"))
        firebase->GoldPurchase(data);
    ShowPopup(PURCHASE_SUCCESS_POPUP, std::make_shared<Data::PurchaseSuccessPopupData>(reward));
}

// Follows the same path as FulfilGold but sends no Firebase event of its own; a real-money payment
// has already been reported in MirrorPayment.
void PurchaseManager::FulfilGem(const Backend::GemStoreProductData& product) {
    const Data::RewardData reward = Helpers::RewardHelper::CreateRewardData(product);
    if (auto* rewards = App::Need<App::AppManagerSlot::Reward>(OWNER, "FulfilGem"))
        rewards->Give(reward, false);
    ShowPopup(PURCHASE_SUCCESS_POPUP, std::make_shared<Data::PurchaseSuccessPopupData>(reward));
}

// The contents are fetched once and used for the grant, the analytics and the popup, so all of
// them describe the same rewards. Fetching again for one of them could break that.
void PurchaseManager::FulfilBox(const Backend::KStoreProductData& product) {
    auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "FulfilBox");
    if (boxes == nullptr) return;
    const Data::BoxRewardContent content = boxes->GetDefaultBoxRewardContents(product.ProductId);
    GrantRolledContents({content}, "FulfilBox");
    if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, "OpenStoreBoxWithGem")) {
        // One bought box counts once toward three separate tasks; the third also carries the box
        // id, so it must be filled in before it is reported.
        tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenBoxWithGem, 1));
        tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenStoreBoxWithGem, 1));
        auto specific = Data::TaskProgress<Data::IncreaseOpenSpecificStoreBoxWithGemTaskProgressData>(
            Data::TaskSubType::OpenSpecificStoreBoxWithGem, 1);
        specific.BoxId = product.ProductId;
        tasks->IncreaseTaskProgress(specific);
    }

    // With 70 gems left after paying and a box holding 10 GM, the purchase event sends BalanceGem
    // 80. If the box has no GO entry, BalanceGold is 0, whatever gold the player owns.
    const int earnGem = EarnOf(content, "GM");
    const int earnGold = EarnOf(content, "GO");
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "FulfilBox")) {
        auto opened = BoxEvent<Analytics::FirebaseAnalyticEventData_BoxOpenedStore>(product, content);
        firebase->BoxOpenedStore(opened);
        auto purchase = BoxEvent<Analytics::FirebaseAnalyticEventData_BoxPurchase>(product, content);
        // The balances the grant will bring; 0 for a currency the box holds none of.
        if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "FulfilBox")) {
            purchase.BalanceGem = Holds(content, "GM") ? currency->Gem().Value + earnGem : 0;
            purchase.BalanceGold = Holds(content, "GO") ? currency->Coin().Value + earnGold : 0;
        }
        firebase->BoxPurchase(purchase);
    }
    Helpers::PopupHelper::ShowBoxRewardPopup({{product.ProductId, boxes->CalculateBoxRewards(content)}});
}

void PurchaseManager::FulfilOffer(const Backend::OfferStoreProductData& offer) {
    std::vector<Data::RewardData> currencies;
    // Only the codes GO and GM become rewards; an entry with another code is passed over. GO 500
    // and GM 20 give two rewards, handed over together in one call.
    for (const auto& [code, amount] : offer.VCItems) {
        if (code == "GO")
            currencies.push_back(Helpers::RewardHelper::CreateRewardData(
                amount, Data::RewardCategory::Currency, Data::RewardTypeCurrency::Gold));
        else if (code == "GM")
            currencies.push_back(Helpers::RewardHelper::CreateRewardData(
                amount, Data::RewardCategory::Currency, Data::RewardTypeCurrency::Gem));
    }
    if (auto* rewards = App::Need<App::AppManagerSlot::Reward>(OWNER, "FulfilOffer"))
        rewards->Give(currencies, false);

    std::vector<Data::BoxRewardContent> contents;
    std::vector<Data::BoxRewardPopupDataContent> popups;
    auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "FulfilOffer");
    for (const auto& [itemId, count] : offer.Items) {
        // The offer lists items by id alone, so the catalogue is asked what each one is. Only
        // items of the kind Box go on to be opened here.
        const Backend::KStoreProductData* item = PlayFabDataStore::GetKStoreProductData(itemId);
        if (boxes == nullptr || item == nullptr || item->ProductItemType != Backend::ProductItemType::Box)
            continue;
        // Each copy of a box gets contents of its own: a count of 3 fetches three times and adds
        // three popup entries. The popup entry has to be made before the contents are moved into
        // the list, because they must not be read after that.
        for (int i = 0; i < count; ++i) {
            Data::BoxRewardContent content = boxes->GetDefaultBoxRewardContents(itemId);
            popups.push_back({itemId, boxes->CalculateBoxRewards(content)});
            contents.push_back(std::move(content));
        }
    }
    // The contents of all boxes go into a single grant and a single popup instead of one for each
    // box.
    GrantRolledContents(contents, "FulfilOffer");
    Helpers::PopupHelper::ShowBoxRewardPopup(popups);
}

// Gives out no reward itself: it asks for the player's pass record and sends the purchase event.
// The managers are looked up one by one, so a missing one leaves only its own fields at their
// defaults.
void PurchaseManager::FulfilSeasonPass() {
    // The premium track is the backend's: the season pass asks for its record again.
    auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitPlayerSeasonPassData");
    if (season != nullptr) season->RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
    Analytics::FirebaseAnalyticEventData_SeasonPassPurchased data;
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "SeasonPassPurchased"))
        data.Level = level->Level();
    if (auto* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "SeasonPassPurchased")) {
        data.WinRatio = stats->Stats().CareerData.WinRatio();
        data.MatchCount = stats->Stats().CareerData.TotalMatchCount;
    }
    // The current tier; none yet is tier 0.
    const Data::SeasonPassTierUserData* tier = season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    // The tier is read right after the request is made, without waiting for an answer, so the
    // event carries the tier known on the device at that moment.
    data.SPTier = tier != nullptr ? tier->Id : 0;
    data.Seniority = StatsCareerDataHelper::GetRegisterDayCount();
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "SeasonPassPurchased"))
        firebase->SeasonPassPurchased(data);
}

// Sets two marks that belong together here: the valuable player and the purchased no-ads state. It
// serves the no-ads section and also ApplyPayingPlayerRule, so a product that passes that rule
// switches on the no-ads state too.
void PurchaseManager::MarkPlayerPaying() {
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "SetPlayerValuableState"))
        profile->SetPlayerValuableState(true);
    if (auto* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "SetNoAdsPurchasedState"))
        noAds->SetNoAdsPurchasedState(true);
}

void PurchaseManager::RefreshConversionValueTag() {
    const Data::AppStateDataRepository* appState =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::AppState>();
    // Once the stored tag is the valuable one there is nothing more to refresh. If the app state
    // record is absent, the tag is requested anyway. The call is made for its effect, and no
    // result is used.
    if (appState != nullptr && appState->IsLTVTagValuable()) return;
    if (auto* skad = App::Need<App::AppManagerSlot::SkAdNetwork>(OWNER, "GetLTVTag")) skad->GetLTVTag();
}

void PurchaseManager::ApplyPayingPlayerRule(const std::string& productId) {
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "GetPlayerValuableState");
    // A player already marked needs no second marking, and without the profile manager the present
    // state cannot be known, so both cases end here.
    if (profile == nullptr || profile->GetPlayerValuableState()) return;
    const auto* config =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::StoreConfig>();
    const std::vector<std::string>* excluded =
        config != nullptr ? config->GetExcludedItemListForValuableTag() : nullptr;
    // A missing list is not the same as an empty one. Without a list an excluded product could not
    // be recognised, so nobody is marked; with an empty list nothing is excluded and any product
    // marks the player.
    if (excluded == nullptr) {
        Core::Missing(OWNER, "ApplyPayingPlayerRule", "StoreConfigDataRepository");
        return;
    }
    // Ids must match exactly. The way of payment plays no part: a product bought with gems marks
    // the player just as one bought with real money does, unless its id is listed.
    if (std::ranges::find(*excluded, productId) != excluded->end()) return;
    MarkPlayerPaying();
}

}  // namespace Tessaly::Swishvale::Application::Managers
