/*
 * Fills the store's offer screen with one card per offer the offer manager knows, followed by the
 * no-ads products for players who still see adverts. Cards are never updated in place: a show, a
 * refresh, newly loaded offer data or a no-ads purchase clears the container and creates them all
 * again. Each card gets a copy of its offer as its record and is then shown, while the screen
 * keeps weak references, one list per card type, to hide the cards before they are destroyed. The
 * event subscriptions last from show to hide.
 */
#include "store/presentation/offer/StoreMenuScreenOfferUI.h"

#include <algorithm>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "services/application/ads/NoAdsManager.h"
#include "store/application/OfferHelper.h"
#include "store/application/OfferManager.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/offer/StoreMenuProductPackOfferUI.h"

namespace Tessaly::Swishvale::Store {

void StoreMenuScreenOfferUI::SetSceneReferences(const SceneReferences& r) {
    _starterOfferUIPrefab = r.StarterOfferUIPrefab;
    _superDealOfferUIPrefab = r.SuperDealOfferUIPrefab;
    _megaDealOfferUIPrefab = r.MegaDealOfferUIPrefab;
    _noAdsOfferUIPrefab = r.NoAdsOfferUIPrefab;
    _dailyOfferUIPrefab = r.DailyOfferUIPrefab;
    _chestDealOfferUIPrefab = r.ChestDealOfferUIPrefab;
    _productContainer = r.ProductContainer;
}

// The show is refused until the offer manager exists and has initialized. CreateProducts repeats
// the test, because refreshes and events reach it without passing here.
bool StoreMenuScreenOfferUI::AllowShow() {
    const auto* offers = App::Need<App::AppManagerSlot::Offer>(OWNER, "AllowShow");
    return offers != nullptr && offers->Initialized();
}

void StoreMenuScreenOfferUI::OnShow() {
    // Cards a second show without a hide would otherwise stand twice.
    ClearProducts();
    // This can call Hide(), which is why visibility is tested before subscribing: subscriptions
    // added to a hidden screen would stay on after its OnHide had already run.
    CreateProducts();
    // Offers not loaded: the show has already hidden the screen again.
    if (!Visible()) return;
    // Keeps a second show without a hide from handling each event twice.
    _subscriptions.Clear();
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(OWNER, "OnShow"))
        _subscriptions.Add(offers->OnGetUserOfferDataRequestSuccessEvent, this,
                           &StoreMenuScreenOfferUI::OnGetUserOfferDataRequestSuccess);
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnShow"))
        _subscriptions.Add(purchase->OnPurchaseSuccessEvent, this,
                           &StoreMenuScreenOfferUI::OnPurchaseSuccess);
}

void StoreMenuScreenOfferUI::OnRefresh() {
    if (!Visible()) return;
    Rebuild();
}

void StoreMenuScreenOfferUI::OnHide() {
    ClearProducts();
    _subscriptions.Clear();
}

void StoreMenuScreenOfferUI::Rebuild() {
    ClearProducts();
    CreateProducts();
}

void StoreMenuScreenOfferUI::ClearProducts() {
    // Cards are hidden while they still exist, so that their OnHide can stop the waiting animation
    // and drop button listeners and timer subscriptions. A card that is already gone or hidden is
    // skipped.
    auto hideAll = [](const auto& list) {
        for (const auto& weak : list)
            if (auto* card = weak.Get(); card != nullptr && card->Visible()) card->Hide();
    };
    hideAll(_starterOfferUIList);
    hideAll(_superDealOfferUIList);
    hideAll(_megaDealOfferUIList);
    hideAll(_noAdsOfferUIList);
    hideAll(_dailyOfferUIList);
    hideAll(_chestDealOfferUIList);
    _starterOfferUIList.clear();
    _superDealOfferUIList.clear();
    _megaDealOfferUIList.clear();
    _noAdsOfferUIList.clear();
    _dailyOfferUIList.clear();
    _chestDealOfferUIList.clear();
    // Switched off first: destruction waits for the end of the frame and the row's layout
    // skips inactive children, so the new cards take their places at once.
    if (Platform::SceneObject* container = _productContainer.Get()) {
        for (const auto& child : container->Children()) child->SetActive(false);
        Tessaly::Extensions::KExtensions::Clear(container->GetTransform());
    }
}

// Creates one card from its prefab, hands it its record and shows it. The record type has to be
// the one TCard takes as its data; each call in CreateProducts pairs the two through the list it
// passes.
template <typename TCard, typename TRecord>
void StoreMenuScreenOfferUI::CreateCard(const std::string& prefab, const std::string& name,
                                        std::shared_ptr<TRecord> record,
                                        std::vector<Platform::Weak<TCard>>& list) {
    Platform::SceneObject* container = _productContainer.Get();
    if (container == nullptr) return;
    // Runs for every card, so the same template is registered repeatedly and registration has to
    // tolerate that.
    TCard::TEMPLATE.Register();
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(prefab, container);
    // A failed instantiation and a prefab without the expected component end the same way: this
    // card is left out with a warning and the remaining ones are still created.
    TCard* card = object != nullptr ? object->Get<TCard>() : nullptr;
    if (card == nullptr) {
        Platform::Log::Warning("[{0}] - CreateProducts: no card for \"{1}\", left out", OWNER, name);
        return;
    }
    object->SetName(name);
    // The record has to be set before Show(), because the card's OnShow fills its texts from it.
    // The card joins the list before it is shown, so ClearProducts can reach it from then on.
    card->SetData(std::move(record));
    list.emplace_back(card);
    card->Show();
}

void StoreMenuScreenOfferUI::CreateProducts() {
    auto* offers = App::Need<App::AppManagerSlot::Offer>(OWNER, "CreateProducts");
    // Hiding takes the place of showing an empty screen. Callers that go on afterwards have to
    // check Visible(), as OnShow does.
    if (offers == nullptr || !offers->Initialized()) {
        Hide();
        return;
    }
    _starterOfferUIList.clear();
    _superDealOfferUIList.clear();
    _megaDealOfferUIList.clear();
    _noAdsOfferUIList.clear();
    _dailyOfferUIList.clear();
    _chestDealOfferUIList.clear();

    using Application::Helpers::OfferHelper;
    using Data::OfferAssetType;
    for (const Data::OneTimeOfferData& offer : OfferHelper::CreateOneTimeOfferDataListFromDynamic(
             offers->GetOfferDataList(Data::OfferType::OneTime))) {
        // The helper's empty stand-in for an element of another kind would read as a Starter.
        if (offer.Config.Id.empty()) continue;
        // Starter and daily cards are created in the order of the helper's list, so they can
        // alternate. A one-time offer of another asset type gets no card.
        if (offer.Config.AssetType == OfferAssetType::Starter) {
            auto record = std::make_shared<StoreMenuProductPackStarterOfferUIData>();
            record->OneTimeOfferData = offer;
            CreateCard(_starterOfferUIPrefab, offer.Config.Id, std::move(record), _starterOfferUIList);
        } else if (offer.Config.AssetType == OfferAssetType::Daily) {
            auto record = std::make_shared<StoreMenuProductPackDailyOfferUIData>();
            record->OneTimeOfferData = offer;
            CreateCard(_dailyOfferUIPrefab, offer.Config.Id, std::move(record), _dailyOfferUIList);
        }
    }
    for (const Data::PermanentOfferData& offer : OfferHelper::CreatePermanentOfferDataListFromDynamic(
             offers->GetOfferDataList(Data::OfferType::Permanent))) {
        // The same guard against the helper's empty element as in the loop above.
        if (offer.Config.Id.empty()) continue;
        if (offer.Config.AssetType == OfferAssetType::SuperDeal) {
            auto record = std::make_shared<StoreMenuProductPackSuperDealOfferUIData>();
            record->PermanentOfferData = offer;
            CreateCard(_superDealOfferUIPrefab, offer.Config.Id, std::move(record), _superDealOfferUIList);
        } else if (offer.Config.AssetType == OfferAssetType::MegaDeal) {
            auto record = std::make_shared<StoreMenuProductPackMegaDealOfferUIData>();
            record->PermanentOfferData = offer;
            CreateCard(_megaDealOfferUIPrefab, offer.Config.Id, std::move(record), _megaDealOfferUIList);
        } else if (offer.Config.AssetType == OfferAssetType::ChestDeal) {
            auto record = std::make_shared<StoreMenuProductPackChestDealOfferUIData>();
            record->PermanentOfferData = offer;
            CreateCard(_chestDealOfferUIPrefab, offer.Config.Id, std::move(record), _chestDealOfferUIList);
        }
    }

    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "CreateProducts");
    auto* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "CreateProducts");
    // A missing manager counts as "not valuable" or "not bought", so the no-ads cards are then
    // offered, not withheld.
    const bool valuable = profile != nullptr && profile->GetPlayerValuableState();
    const bool noAdsBought = noAds != nullptr && noAds->GetNoAdsPurchasedState();
    // Either reason is enough: a valuable player who never bought no-ads gets no such card, and
    // neither does an ordinary player who did.
    if (valuable || noAdsBought) return;
    for (const Backend::NoAdsStoreProductData& product :
         Backend::PlayFabDataStore::GetNoAdsStoreProductDataList()) {
        auto record = std::make_shared<StoreMenuProductPackNoAdsOfferUIData>();
        record->NoAdsStoreProductData = product;
        CreateCard(_noAdsOfferUIPrefab, product.ProductId, std::move(record), _noAdsOfferUIList);
    }
}

void StoreMenuScreenOfferUI::OnGetUserOfferDataRequestSuccess(
    Core::KEventSender, const Application::Managers::GetUserOfferDataRequestSuccessEventArgs&) {
    // All cards are replaced, even those whose offer did not change, so their animation delays
    // start over as well.
    Rebuild();
}

void StoreMenuScreenOfferUI::OnPurchaseSuccess(Core::KEventSender,
                                               const Application::Managers::PurchaseSuccessEventArgs& e) {
    // The list is read again at each purchase and compared by product id. Buying an offer's
    // product that is not in it rebuilds nothing here; such a change shows once new offer data
    // arrives.
    const std::vector<Backend::NoAdsStoreProductData> noAds =
        Backend::PlayFabDataStore::GetNoAdsStoreProductDataList();
    // The rebuild asks the no-ads manager again, so the card disappears only if the purchased
    // state is already set when this event is raised.
    if (std::ranges::find(noAds, e.ProductId, &Backend::NoAdsStoreProductData::ProductId) != noAds.end())
        Rebuild();
}

}  // namespace Tessaly::Swishvale::Store
