/*
 * Joins two halves of the shop data held in static members: the store sections, which say what is
 * sold and in which order, and the product lists, which hold the details. The section getters go
 * through ProductsOfStore, which matches a store item's ItemId to a ProductId and returns copies,
 * so a caller may keep or reorder its list. Lookups by id scan linearly and answer with a pointer
 * into the shared data or with a copy. A section getter needs both the section and its product
 * list to be filled first.
 */
#include "backend/data/PlayFabDataStore.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::Log;

// The products of one section in store order, each the first product of `products` with
// the store item's id.
template <typename TProduct>
std::vector<TProduct> ProductsOfStore(std::string_view storeId, const std::vector<TProduct>& products) {
    std::vector<TProduct> list;
    // A section not held yet gives an empty list without a warning, the same answer as a section
    // that has no items.
    const std::vector<Platform::PlayFab::StoreItem>* items = PlayFabDataStore::FindStore(storeId);
    if (!items) return list;
    for (const Platform::PlayFab::StoreItem& item : *items) {
        auto it = std::find_if(products.begin(), products.end(),
                               [&](const TProduct& product) { return product.ProductId == item.ItemId; });
        if (it == products.end()) {
            Log::Warning("[PlayFabDataStore] - {0}: store item {1} has no product in the catalogue", storeId,
                         item.ItemId);
            // Only this item is dropped: with items A, B, C and no product for B the list is A, C.
            continue;
        }
        list.push_back(*it);
    }
    return list;
}

// Sorts its own copy, taken by value. The sort has to be stable, since std::sort could swap
// products of equal Amount and lose their store order: 500, 100, 100 becomes 100, 100, 500 with
// the two 100s as they stood.
template <typename TProduct>
std::vector<TProduct> SortedByAmount(std::vector<TProduct> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const TProduct& a, const TProduct& b) { return a.Amount < b.Amount; });
    return list;
}

// Returns the product as its base type, so that GetKStoreProductData can put results from
// differently typed lists in one sequence. The pointer leads into the vector passed in, so that
// vector must outlive its use and not be a temporary.
template <typename TProduct>
const KStoreProductData* FindProduct(const std::vector<TProduct>& products, std::string_view productId) {
    auto it = std::find_if(products.begin(), products.end(),
                           [&](const TProduct& product) { return product.ProductId == productId; });
    return it == products.end() ? nullptr : &*it;
}

}  // namespace

void PlayFabDataStore::SetStore(const std::string& storeId, std::vector<Platform::PlayFab::StoreItem> items) {
    auto it = std::find_if(Stores.begin(), Stores.end(),
                           [&](const PlayFabStoreEntry& entry) { return entry.StoreId == storeId; });
    if (it != Stores.end()) {
        it->Items = std::move(items);
        return;
    }
    // Growing the vector can move its entries, so a pointer from FindStore must not be kept across
    // this call.
    Stores.push_back({storeId, std::move(items)});
}

const std::vector<Platform::PlayFab::StoreItem>* PlayFabDataStore::FindStore(std::string_view storeId) {
    auto it = std::find_if(Stores.begin(), Stores.end(),
                           [&](const PlayFabStoreEntry& entry) { return entry.StoreId == storeId; });
    return it == Stores.end() ? nullptr : &it->Items;
}

std::vector<GoldStoreProductData> PlayFabDataStore::GetGoldProductDataList() {
    return SortedByAmount(ProductsOfStore("store_currency_gold", GoldProducts));
}

std::vector<GemStoreProductData> PlayFabDataStore::GetGemProductDataList() {
    return SortedByAmount(ProductsOfStore("store_currency_gem", GemProducts));
}

std::vector<BoxStoreProductData> PlayFabDataStore::GetBoxProductDataList() {
    return ProductsOfStore("store_box", BoxProducts);
}

std::vector<OfferStoreProductData> PlayFabDataStore::GetOfferProductDataList() {
    return ProductsOfStore("store_offer", OfferProducts);
}

std::vector<SeasonPassStoreProductData> PlayFabDataStore::GetSeasonPassStoreProductDataList() {
    return ProductsOfStore("store_seasonpass", SeasonPassProducts);
}

std::vector<NoAdsStoreProductData> PlayFabDataStore::GetNoAdsStoreProductDataList() {
    return ProductsOfStore("store_no_ads", NoAdsProducts);
}

std::vector<CharacterCardStoreProductData> PlayFabDataStore::GetCharacterCardProductDataList() {
    return ProductsOfStore("store_character", CharacterCardProducts);
}

std::vector<CharacterCardPackStoreProductData> PlayFabDataStore::GetCharacterCardPackStoreProductDataList() {
    return ProductsOfStore("store_card_pack_character_v2", CharacterCardPackProducts);
}

std::vector<BallStoreProductData> PlayFabDataStore::GetBallProductDataList() {
    return ProductsOfStore("store_ball", BallProducts);
}

const KStoreProductData* PlayFabDataStore::GetKStoreProductData(std::string_view productId) {
    // The braces build the full list first, so all nine searches run before the loop picks the
    // first result that is not null. The order matters only when two lists hold the same id: gold
    // then wins over ball.
    for (const KStoreProductData* found :
         {FindProduct(GoldProducts, productId), FindProduct(GemProducts, productId),
          FindProduct(BoxProducts, productId), FindProduct(OfferProducts, productId),
          FindProduct(SeasonPassProducts, productId), FindProduct(NoAdsProducts, productId),
          FindProduct(CharacterCardProducts, productId), FindProduct(CharacterCardPackProducts, productId),
          FindProduct(BallProducts, productId)}) {
        if (found) return found;
    }
    return nullptr;
}

std::optional<std::string> PlayFabDataStore::GetProductStoreId(std::string_view productId) {
    for (const PlayFabStoreEntry& entry : Stores) {
        const bool sells =
            std::any_of(entry.Items.begin(), entry.Items.end(),
                        [&](const Platform::PlayFab::StoreItem& item) { return item.ItemId == productId; });
        if (sells) return entry.StoreId;
    }
    return std::nullopt;
}

std::optional<Platform::PlayFab::StatisticValue> PlayFabDataStore::GetStatistic(
    std::string_view statisticName) {
    auto it = std::find_if(
        Statistics.begin(), Statistics.end(),
        [&](const Platform::PlayFab::StatisticValue& value) { return value.StatisticName == statisticName; });
    if (it == Statistics.end()) return std::nullopt;
    // A copy, so the caller's value survives a later replacement of Statistics.
    return *it;
}

int PlayFabDataStore::ConvertToIntVersion(std::string_view version) {
    std::string digits;
    for (char c : version) {
        if (c == '.') continue;
        if (c < '0' || c > '9') {
            Log::Warning("[PlayFabDataStore] - ConvertToIntVersion: \"{0}\" is not a version", version);
            return 0;
        }
        digits += c;
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Only digits get past the loop, so this catches a text without any, such as "" or "..", and a
    // number beyond the range of int. Leading zeros are accepted: "0.9.1" is joined to "091" and
    // gives 91.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        Log::Warning("[PlayFabDataStore] - ConvertToIntVersion: \"{0}\" is not a version", version);
        return 0;
    }
    return value;
}

void PlayFabDataStore::Reset() {
    // Pointers handed out earlier by FindStore and GetKStoreProductData are invalid once these
    // lists are cleared.
    Stores.clear();
    StoreTypes.clear();
    GoldProducts.clear();
    GemProducts.clear();
    BoxProducts.clear();
    OfferProducts.clear();
    SeasonPassProducts.clear();
    NoAdsProducts.clear();
    CharacterCardProducts.clear();
    CharacterCardPackProducts.clear();
    BallProducts.clear();
    Inventory.clear();
    VirtualCurrency.clear();
    Statistics.clear();
    ApiVersion = 0;
    MinApiVersion_Android.clear();
    MinApiVersion_IOS.clear();
}

}  // namespace Tessaly::Swishvale::Backend
