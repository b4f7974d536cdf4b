/*
 * Connects the product lists of PlayFabDataStore with the phone's store. Before the store starts,
 * it walks the store sections and registers their sellable products; once the store is ready, it
 * walks them again and writes the localized prices into the same product records. Both walks
 * resolve an item through its section's own list, so those lists must be filled before
 * OnInitialize runs. The outcome of initialization and failed purchases are passed on to the store
 * service.
 */
#include "store/application/StoreServiceModuleNative.h"

#include <string>
#include <vector>

#include "backend/data/PlayFabDataStore.h"
#include "framework/store/KStoreService.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {
namespace {

using Backend::KStoreProductData;
using Backend::PlayFabDataStore;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;

// Compared with two things: a product's purchase type and a section's type in StoreTypes.
constexpr const char* REAL_MONEY = "RM";

// Returns a pointer into the list itself, so prices written through it reach the data store. It is
// valid only while the list is not resized; with duplicate ids the first one wins.
template <typename T>
KStoreProductData* FindIn(std::vector<T>& products, const std::string& productId) {
    for (T& product : products)
        if (product.ProductId == productId) return &product;
    return nullptr;
}

// The product of the section's own list with that id; nullptr for none or another section.
KStoreProductData* SectionProduct(const std::string& storeId, const std::string& productId) {
    if (storeId == "store_currency_gold") return FindIn(PlayFabDataStore::GoldProducts, productId);
    if (storeId == "store_currency_gem") return FindIn(PlayFabDataStore::GemProducts, productId);
    if (storeId == "store_box") return FindIn(PlayFabDataStore::BoxProducts, productId);
    if (storeId == "store_offer") return FindIn(PlayFabDataStore::OfferProducts, productId);
    if (storeId == "store_seasonpass") return FindIn(PlayFabDataStore::SeasonPassProducts, productId);
    if (storeId == "store_no_ads") return FindIn(PlayFabDataStore::NoAdsProducts, productId);
    if (storeId == "store_character") return FindIn(PlayFabDataStore::CharacterCardProducts, productId);
    if (storeId == "store_card_pack_character_v2")
        return FindIn(PlayFabDataStore::CharacterCardPackProducts, productId);
    if (storeId == "store_ball") return FindIn(PlayFabDataStore::BallProducts, productId);
    // A section added to the backend has to be added here as well, otherwise its items are skipped
    // in both walks.
    return nullptr;
}

bool IsRealMoney(const KStoreProductData& product) {
    return product.ProductPurchaseType == REAL_MONEY;
}

// Which products of a section the phone's store sells.
bool IsRegistered(const std::string& storeId, const KStoreProductData& product) {
    // Card packs are filtered one by one, so a pack sold for another currency is left out. The
    // sections below are registered whole, whatever the product's purchase type.
    if (storeId == "store_card_pack_character_v2") return IsRealMoney(product);
    return storeId == "store_currency_gold" || storeId == "store_currency_gem" || storeId == "store_offer" ||
           storeId == "store_seasonpass" || storeId == "store_no_ads" || storeId == "store_character" ||
           storeId == "store_ball";
}

// Which products of a real-money section take the phone's price: characters and balls
// whatever their currency, the other sections only what is sold for real money.
bool IsPriced(const std::string& storeId, const KStoreProductData& product) {
    if (storeId == "store_character" || storeId == "store_ball") return true;
    return IsRealMoney(product) &&
           (storeId == "store_currency_gold" || storeId == "store_currency_gem" || storeId == "store_box" ||
            storeId == "store_offer" || storeId == "store_seasonpass" || storeId == "store_no_ads" ||
            storeId == "store_card_pack_character_v2");
}

// A section missing from StoreTypes counts as not real money. The lookup uses find, so asking
// never adds an entry.
bool IsRealMoneySection(const std::string& storeId) {
    const auto found = PlayFabDataStore::StoreTypes.find(storeId);
    return found != PlayFabDataStore::StoreTypes.end() && found->second == REAL_MONEY;
}

}  // namespace

void StoreServiceModuleNative::OnInit() {
    Platform::Log::Info("[{0}] - OnInit", ClassName());
}

void StoreServiceModuleNative::OnDeInit() {
    Platform::Log::Info("[{0}] - OnDeInit", ClassName());
}

void StoreServiceModuleNative::OnInitialize(Platform::IapConfiguration& configuration) {
    for (const Backend::PlayFabStoreEntry& store : PlayFabDataStore::Stores) {
        for (const Platform::PlayFab::StoreItem& item : store.Items) {
            const KStoreProductData* product = SectionProduct(store.StoreId, item.ItemId);
            // An item listed in a section but absent from that section's product list is passed
            // over without stopping the walk.
            if (product == nullptr || !IsRegistered(store.StoreId, *product)) continue;
            // The cast carries the number over unchanged, so both enums must keep the same values
            // for the same product types.
            configuration.AddProduct(product->ProductId,
                                     static_cast<Platform::IapProductType>(product->ProductType));
        }
    }
    Platform::Log::Info("[{0}] - OnInitialize: (ProductCount: {1})", ClassName(),
                        configuration.Products().size());
}

// Reports waiting only while initialization is still open; a request after that does nothing here.
void StoreServiceModuleNative::OnInitializeRequested() {
    if (!IsInitialized()) _storeService.NativeInitializeWaiting();
}

void StoreServiceModuleNative::OnInitializeSuccess(Platform::IapStoreController& controller) {
    for (const Backend::PlayFabStoreEntry& store : PlayFabDataStore::Stores) {
        // Two filters apply: the section must be a real-money one, and then the product itself
        // must qualify through IsPriced.
        if (!IsRealMoneySection(store.StoreId)) continue;
        for (const Platform::PlayFab::StoreItem& item : store.Items) {
            KStoreProductData* product = SectionProduct(store.StoreId, item.ItemId);
            if (product == nullptr || !IsPriced(store.StoreId, *product)) continue;
            const Platform::IapProduct* sold = controller.WithId(product->ProductId);
            // A product the phone's store does not know or does not offer keeps the price fields
            // it already had.
            if (sold == nullptr || !sold->availableToPurchase) continue;
            // The number is kept beside its formatted text, and the currency code is stored
            // separately.
            product->LocalizedPriceDecimal = sold->metadata.localizedPrice;
            product->LocalizedPrice = Platform::Device::FormatDecimal(sold->metadata.localizedPrice);
            product->ISOCurrencyCode = sold->metadata.isoCurrencyCode;
        }
    }
    // Must stay after the loop, so that the localized prices are in place when the service learns
    // of the success.
    _storeService.NativeInitializeSuccess();
}

void StoreServiceModuleNative::OnInitializeFail() {
    Platform::Log::Info("[{0}] - OnInitializeFail", ClassName());
    _storeService.NativeInitializeFail();
}

// A completed purchase needs no work in this module; only failures are forwarded, with their
// product id and reason.
void StoreServiceModuleNative::OnPurchaseComplete(const std::string&) {}

void StoreServiceModuleNative::OnPurchaseFail(const std::string& productId,
                                              StoreProductPurchaseFailReason reason) {
    _storeService.PurchaseFail(productId, reason);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
