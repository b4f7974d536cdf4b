/*
 * Turns PlayFab's catalogue and store replies into the product lists that PlayFabDataStore shares.
 * Build runs first: it empties the lists and fills them from the catalogue, choosing the product
 * type by item class. ApplyStore then runs for each store reply, looks up the products already
 * built and writes the store's price into them. The currency picked from the catalogue item links
 * the two steps, since it decides which of the store's prices is read.
 */
#include "backend/catalog/PlayFabCatalogProducts.h"

#include "backend/catalog/PlayFabCatalogItemCustomData.h"
#include "backend/catalog/PlayFabStoreCustomData.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/products/ProductItemType.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::Log;
namespace PlayFab = Platform::PlayFab;
using S = PlayFabDataStore;

// The fields every product takes from its catalogue item.
template <typename T>
T Product(const PlayFab::CatalogItem& item, const char* itemType) {
    T product;
    product.ProductId = item.ItemId;
    product.Name = item.DisplayName.value_or("");
    product.Description = item.Description.value_or("");
    product.Tags = item.Tags.value_or(std::vector<std::string>{});
    PlayFabCatalogItemCustomData custom;
    // Custom data that does not read is only logged; the product is still made and listed.
    if (item.CustomData && !item.CustomData->empty()) {
        if (auto error = Platform::JsonCodec::FromText(*item.CustomData, custom)) {
            Log::Warning(
                "PlayFabServiceModuleCatalog.OnRequestSuccess_CatalogGet: ItemId: {0} custom data does not "
                "read ({1})",
                item.ItemId, error->Text());
        }
    }
    // An item without custom data keeps the default 0, a consumable.
    product.ProductType = static_cast<KStoreProductType>(custom.ProductType);
    // Only the currency code of the first entry is kept, not its amount: a single price of GM 100
    // gives "GM". ApplyStore later fetches the store's price under this code.
    if (item.VirtualCurrencyPrices && !item.VirtualCurrencyPrices->empty()) {
        product.ProductPurchaseType = item.VirtualCurrencyPrices->begin()->first;
    }
    product.ProductItemType = itemType;
    return product;
}

// Gives the amount of one currency in the item's bundle: a bundle of GO 500 gives 500 for "GO" and
// 0 for "GM". An item without a bundle also gives 0.
int BundledAmount(const PlayFab::CatalogItem& item, const std::string& currency) {
    if (!item.Bundle || !item.Bundle->BundledVirtualCurrencies) return 0;
    auto it = item.Bundle->BundledVirtualCurrencies->find(currency);
    return it == item.Bundle->BundledVirtualCurrencies->end() ? 0 : static_cast<int>(it->second);
}

}  // namespace

void PlayFabCatalogProducts::Build(const std::vector<PlayFab::CatalogItem>& items) {
    // The loop below only appends, so without this a second catalogue read would list the products
    // twice.
    S::GoldProducts = {};
    S::GemProducts = {};
    S::BoxProducts = {};
    S::OfferProducts = {};
    S::SeasonPassProducts = {};
    S::NoAdsProducts = {};
    S::CharacterCardProducts = {};
    S::CharacterCardPackProducts = {};
    S::BallProducts = {};
    S::Stores = {};
    S::StoreTypes = {};
    for (const PlayFab::CatalogItem& item : items) {
        // An item without a class reads as "", which matches no branch and so is skipped.
        const std::string itemClass = item.ItemClass.value_or("");
        if (itemClass == "GoldStoreProductData") {
            auto product = Product<GoldStoreProductData>(item, ProductItemType::Gold);
            product.Amount = BundledAmount(item, "GO");
            S::GoldProducts.push_back(std::move(product));
        } else if (itemClass == "GemStoreProductData") {
            auto product = Product<GemStoreProductData>(item, ProductItemType::Gem);
            product.Amount = BundledAmount(item, "GM");
            S::GemProducts.push_back(std::move(product));
        } else if (itemClass == "BoxStoreProductData") {
            S::BoxProducts.push_back(Product<BoxStoreProductData>(item, ProductItemType::Box));
        } else if (itemClass == "OfferStoreProductData") {
            auto product = Product<OfferStoreProductData>(item, ProductItemType::Offer);
            if (item.Bundle && item.Bundle->BundledItems) {
                // An id listed twice in the bundle is handed to AddItem twice.
                for (const std::string& id : *item.Bundle->BundledItems) product.AddItem(id);
            }
            if (item.Bundle && item.Bundle->BundledVirtualCurrencies) {
                // An offer keeps each bundled currency, unlike gold and gems, which take one: GO
                // 500 with GM 20 becomes two entries in VCItems.
                for (const auto& [code, amount] : *item.Bundle->BundledVirtualCurrencies) {
                    product.VCItems[code] = static_cast<int>(amount);
                }
            }
            S::OfferProducts.push_back(std::move(product));
        } else if (itemClass == "SeasonPassStoreProductData") {
            S::SeasonPassProducts.push_back(
                Product<SeasonPassStoreProductData>(item, ProductItemType::SeasonPass));
        } else if (itemClass == "NoAdsStoreProductData") {
            S::NoAdsProducts.push_back(Product<NoAdsStoreProductData>(item, ProductItemType::NoAds));
        } else if (itemClass == "CharacterCardStoreProductData") {
            S::CharacterCardProducts.push_back(
                Product<CharacterCardStoreProductData>(item, ProductItemType::CharacterCard));
        } else if (itemClass == "CharacterCardPackStoreProductData") {
            S::CharacterCardPackProducts.push_back(
                Product<CharacterCardPackStoreProductData>(item, ProductItemType::CharacterCardPack));
        } else if (itemClass == "BallStoreProductData") {
            S::BallProducts.push_back(Product<BallStoreProductData>(item, ProductItemType::Ball));
        }
    }
}

// Needs the products from Build, and must not run before it, as Build empties the stores again. If
// two stores sell the same product in its currency, the reply applied last sets the price.
void PlayFabCatalogProducts::ApplyStore(const std::string& storeId,
                                        const PlayFab::GetStoreItemsResult& store) {
    S::SetStore(storeId, store.Store);
    PlayFabStoreCustomData custom;
    if (store.MarketingData && store.MarketingData->Metadata.is_object()) {
        if (auto error = Platform::JsonCodec::FromJson(store.MarketingData->Metadata, custom)) {
            Log::Warning(
                "PlayFabServiceModuleCatalog.OnRequestSuccess_StoreItemGet: StoreId: {0} metadata does not "
                "read ({1})",
                storeId, error->Text());
        }
    }
    // Written even when the metadata is absent or not an object; the type is then empty.
    S::StoreTypes[storeId] = custom.StoreType;
    for (const PlayFab::StoreItem& item : store.Store) {
        // The store's lists are ours to price; the look-up hands them out read-only.
        auto* product = const_cast<KStoreProductData*>(S::GetKStoreProductData(item.ItemId));
        if (product == nullptr || !item.VirtualCurrencyPrices) continue;
        // Looks only under the product's own currency: for a "GM" product that the store offers at
        // GO 900 or GM 50, Price becomes 50 and LocalizedPrice "50".
        auto price = item.VirtualCurrencyPrices->find(product->ProductPurchaseType);
        if (price == item.VirtualCurrencyPrices->end()) {
            // The store does not sell it in its own currency: the price stays as it was.
            Log::Warning(
                "PlayFabServiceModuleCatalog.OnRequestSuccess_StoreItemGet: ItemId: {0} has no {1} price in "
                "{2}",
                item.ItemId, product->ProductPurchaseType, storeId);
            continue;
        }
        product->Price = static_cast<int>(price->second);
        // A real money product keeps its LocalizedPrice, because the plain number here is not a
        // price text in the player's currency.
        if (product->ProductPurchaseType != "RM") product->LocalizedPrice = std::to_string(product->Price);
    }
}

}  // namespace Tessaly::Swishvale::Backend
