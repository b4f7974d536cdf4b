// Title data, the catalogue and the stores.

#include "backendsim/ClientCalls.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::BackendSim {

// Missing and empty `keys` both give a copy of all title data. Otherwise unknown keys are left out
// without an error and a repeated key counts once: asking for "A", "A" and "B" where only "A"
// exists gives one entry.
std::map<std::string, std::string> TitleDataOf(const TitleContent& content,
                                               const std::optional<std::vector<std::string>>& keys) {
    if (!keys || keys->empty()) return content.TitleData();
    std::map<std::string, std::string> data;
    for (const std::string& key : *keys) {
        auto it = content.TitleData().find(key);
        if (it != content.TitleData().end()) data.insert(*it);
    }
    return data;
}

namespace {

using Names = Platform::BackendCallNames;

BackendCallResult GetTitleData(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetTitleDataRequest>(json, refusal);
    if (!request) return refusal;
    // Labelled variants are not kept here: every label reads the one title data.
    PlayFab::GetTitleDataResult result;
    result.Data = TitleDataOf(context.Content, request->Keys);
    return Answer(result);
}

BackendCallResult GetCatalogItems(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetCatalogItemsRequest>(json, refusal);
    if (!request) return refusal;
    // FindCatalog answers null for a version it does not know, which must be refused before the
    // catalogue is read through the pointer.
    const CatalogDefinition* catalog = context.Content.FindCatalog(request->CatalogVersion);
    if (!catalog) return RefuseField("CatalogVersion", "unknown catalogue version");
    PlayFab::GetCatalogItemsResult result;
    result.Catalog = catalog->Catalog;
    return Answer(result);
}

BackendCallResult GetStoreItems(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetStoreItemsRequest>(json, refusal);
    if (!request) return refusal;
    if (request->StoreId.empty()) return RefuseField("StoreId", "missing");
    // Checked apart from the store, so that a wrong version is refused under CatalogVersion and
    // not reported as an unknown store.
    if (!context.Content.FindCatalog(request->CatalogVersion)) {
        return RefuseField("CatalogVersion", "unknown catalogue version");
    }
    const StoreDefinition* store = context.Content.FindStore(request->CatalogVersion, request->StoreId);
    if (!store) return RefuseField("StoreId", "unknown store " + request->StoreId);

    PlayFab::GetStoreItemsResult result;
    result.CatalogVersion = store->CatalogVersion;
    result.StoreId = store->StoreId;
    result.MarketingData = store->MarketingData;
    result.Source = "Store";
    // Each item is taken by value, because its prices may be filled in below and the shared title
    // content must stay as it is.
    for (PlayFab::StoreItem item : store->Store) {
        // A store item without prices of its own sells at the catalogue's.
        if (!item.VirtualCurrencyPrices) {
            // Looked up in the store's own catalogue version, the one the result reports. An item
            // the catalogue lacks is still listed, just without prices.
            const PlayFab::CatalogItem* catalogItem =
                context.Content.FindItem(store->CatalogVersion, item.ItemId);
            if (catalogItem) item.VirtualCurrencyPrices = catalogItem->VirtualCurrencyPrices;
        }
        result.Store.push_back(std::move(item));
    }
    return Answer(result);
}

}  // namespace

// Adds the three handlers under their call names; they are local to this file and reached through
// the table.
void AddTitleCalls(CallTable& table) {
    table[Names::GET_TITLE_DATA] = {GetTitleData};
    table[Names::GET_CATALOG_ITEMS] = {GetCatalogItems};
    table[Names::GET_STORE_ITEMS] = {GetStoreItems};
}

}  // namespace Tessaly::BackendSim
