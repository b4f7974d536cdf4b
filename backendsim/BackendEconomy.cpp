/*
 * Unpacks catalogue items into changes of an account and sells them for virtual currency. Purchase
 * finds the item and its price in the published content, refuses at the first check that fails,
 * and only after the last one takes the price, passes the item to the recursive Grant and records
 * the sale. GrantItem enters the same Grant with no price check. Balances, instances and purchase
 * records are all kept by the store, and each step is a store change of its own, so the steps
 * stand or fall together only inside an outer transaction such as the one BackendService::Call
 * opens.
 */
#include "backendsim/BackendEconomy.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace Tessaly::BackendSim {

using Platform::BackendError;
using Platform::BackendErrorCode;
using Platform::Log;
using Platform::PlayFab::CatalogItem;

namespace {

// Bundles inside bundles are unpacked this deep at most, so a loop in the catalogue ends.
constexpr int MAX_BUNDLE_DEPTH = 4;

// An item whose bundle part is present but lists neither items nor currencies is not a bundle
// here: Grant goes on to treat it as a plain item.
bool IsBundle(const CatalogItem& item) {
    return item.Bundle &&
           ((item.Bundle->BundledItems && !item.Bundle->BundledItems->empty()) ||
            (item.Bundle->BundledVirtualCurrencies && !item.Bundle->BundledVirtualCurrencies->empty()));
}

// No value means "not counted in uses", which Grant stores as it is; it differs from a count of 0.
std::optional<int> UsageCount(const CatalogItem& item) {
    if (!item.Consumable || !item.Consumable->UsageCount) return std::nullopt;
    return static_cast<int>(*item.Consumable->UsageCount);
}

// An item the player keeps once bought (custom data "ProductType" 1: balls, characters).
bool IsKept(const CatalogItem& item) {
    if (!item.CustomData || item.CustomData->empty()) return false;
    // With exceptions switched off, broken JSON gives a discarded value, which the object test
    // below turns away, so malformed custom data reads as "not kept" instead of ending the
    // purchase with a throw.
    const Platform::Json data = Platform::Json::parse(*item.CustomData, nullptr, false);
    if (!data.is_object()) return false;
    const auto type = data.find("ProductType");
    // The integer test comes before get, so a "ProductType" written as the text "1" does not count
    // as kept.
    return type != data.end() && type->is_number_integer() && type->get<int>() == 1;
}

}  // namespace

std::vector<OwnedItem> BackendEconomy::GrantItem(std::int64_t accountId,
                                                 const std::optional<std::string>& catalogVersion,
                                                 const std::string& itemId, std::int64_t nowMs,
                                                 const std::string& unitCurrency, std::int64_t unitPrice) {
    std::vector<OwnedItem> granted;
    const CatalogItem* item = _content.FindItem(catalogVersion, itemId);
    if (!item) {
        Log::Warning("[BackendEconomy] - GrantItem: unknown item (ItemId: {0})", itemId);
        return granted;
    }
    Grant(accountId, *item, nowMs, unitCurrency, unitPrice, 0, granted);
    return granted;
}

// Recursive calls append to the same vector, so granted lists the instances in the order they were
// unpacked. Bundled currencies go straight to the balance and do not show up in it.
void BackendEconomy::Grant(std::int64_t accountId, const CatalogItem& item, std::int64_t nowMs,
                           const std::string& unitCurrency, std::int64_t unitPrice, int depth,
                           std::vector<OwnedItem>& granted) {
    if (IsBundle(item)) {
        // With the limit at 4, bundles at depths 0 to 3 are unpacked and one met at depth 4 is
        // dropped with a warning. A plain item at depth 4 is still granted, because only the
        // bundle branch tests the depth.
        if (depth >= MAX_BUNDLE_DEPTH) {
            Log::Warning("[BackendEconomy] - Grant: bundles nested too deep (ItemId: {0})", item.ItemId);
            return;
        }
        for (const auto& [code, amount] :
             item.Bundle->BundledVirtualCurrencies.value_or(std::map<std::string, std::uint32_t>{})) {
            if (_content.IsCurrency(code)) _store.ChangeBalance(accountId, code, amount);
        }
        for (const std::string& id : item.Bundle->BundledItems.value_or(std::vector<std::string>{})) {
            // Inner ids are looked up in the catalogue version of the bundle itself. An id not
            // found there is passed over and the rest of the bundle is still granted.
            const CatalogItem* inner = _content.FindItem(item.CatalogVersion, id);
            // The price belongs to the bundle as a whole, so its contents are stored with no
            // currency and a unit price of 0.
            if (inner) Grant(accountId, *inner, nowMs, "", 0, depth + 1, granted);
        }
        return;
    }
    // This test follows the bundle branch, so an item of the box class that also lists contents is
    // unpacked and not skipped.
    if (item.ItemClass && *item.ItemClass == STORE_BOX_CLASS) return;
    const std::optional<int> uses = UsageCount(item);
    if (item.IsStackable && uses) {
        // Items returns copies, so the new count has to be written back through the row number.
        // They come oldest first and the first one with this item id takes the uses: 3 left and a
        // UsageCount of 5 make 8, and an instance with no count starts from 0 and gets 5.
        for (OwnedItem& owned : _store.Items(accountId)) {
            if (owned.ItemId != item.ItemId) continue;
            owned.RemainingUses = owned.RemainingUses.value_or(0) + *uses;
            _store.SetRemainingUses(owned.Row, owned.RemainingUses);
            granted.push_back(owned);
            return;
        }
    }
    OwnedItem added;
    added.ItemId = item.ItemId;
    added.ItemClass = item.ItemClass.value_or("");
    added.CatalogVersion = item.CatalogVersion.value_or("");
    added.DisplayName = item.DisplayName.value_or("");
    added.RemainingUses = uses;
    added.PurchaseMs = nowMs;
    added.UnitCurrency = unitCurrency;
    added.UnitPrice = unitPrice;
    // The stored copy is the one returned, since only it carries the row number and instance id
    // given by the store.
    if (std::optional<OwnedItem> stored = _store.AddItem(accountId, added))
        granted.push_back(std::move(*stored));
}

PurchaseOutcome BackendEconomy::Purchase(std::int64_t accountId, const PurchaseOrder& order,
                                         std::int64_t nowMs) {
    auto refuse = [](BackendErrorCode code, const std::string& message) {
        return PurchaseOutcome{{}, BackendError::Make(code, message)};
    };
    if (!_content.FindCatalog(order.CatalogVersion)) {
        return refuse(BackendErrorCode::InvalidParams, "Unknown catalogue version");
    }
    const CatalogItem* item = _content.FindItem(order.CatalogVersion, order.ItemId);
    if (!item)
        return refuse(BackendErrorCode::ItemNotFound, "Item " + order.ItemId + " is not in the catalogue");
    // The code "RM" is refused even if the content lists it as a currency, so no balance is
    // charged in it.
    if (order.VirtualCurrency == "RM" || !_content.IsCurrency(order.VirtualCurrency)) {
        return refuse(BackendErrorCode::InvalidVirtualCurrency,
                      "Unknown virtual currency " + order.VirtualCurrency);
    }

    std::optional<std::uint32_t> price;
    if (item->VirtualCurrencyPrices) {
        auto it = item->VirtualCurrencyPrices->find(order.VirtualCurrency);
        if (it != item->VirtualCurrencyPrices->end()) price = it->second;
    }
    // A price table on the store's entry replaces the catalogue price entirely. With 100 in the
    // catalogue and 80 in the store the price is 80; a store table without this currency clears
    // the price and ends in WrongVirtualCurrency; an entry with no table at all keeps the 100.
    if (order.StoreId) {
        const StoreDefinition* store = _content.FindStore(order.CatalogVersion, *order.StoreId);
        if (!store) return refuse(BackendErrorCode::InvalidParams, "Unknown store " + *order.StoreId);
        const Platform::PlayFab::StoreItem* sold = nullptr;
        for (const auto& storeItem : store->Store) {
            if (storeItem.ItemId == order.ItemId) sold = &storeItem;
        }
        if (!sold)
            return refuse(BackendErrorCode::ItemNotFound,
                          "Item " + order.ItemId + " is not sold in this store");
        if (sold->VirtualCurrencyPrices) {
            auto it = sold->VirtualCurrencyPrices->find(order.VirtualCurrency);
            price = it == sold->VirtualCurrencyPrices->end() ? std::nullopt : std::optional(it->second);
        }
    }
    if (!price) {
        return refuse(BackendErrorCode::WrongVirtualCurrency,
                      "Item " + order.ItemId + " has no price in " + order.VirtualCurrency);
    }
    // Compared in 64 bits, so a negative or very large price from the client cannot wrap round to
    // match.
    if (order.Price != static_cast<std::int64_t>(*price)) {
        return refuse(BackendErrorCode::WrongPrice, "The price of " + order.ItemId + " is " +
                                                        std::to_string(*price) + " " + order.VirtualCurrency);
    }
    if (IsKept(*item)) {
        for (const OwnedItem& owned : _store.Items(accountId)) {
            if (owned.ItemId == order.ItemId)
                return refuse(BackendErrorCode::InvalidParams, "Item " + order.ItemId + " is already owned");
        }
    }
    if (_store.Balance(accountId, order.VirtualCurrency) < static_cast<std::int64_t>(*price)) {
        return refuse(BackendErrorCode::InsufficientFunds,
                      "Not enough " + order.VirtualCurrency + " to buy " + order.ItemId);
    }
    PurchaseOutcome outcome;
    // The cast has to come before the minus: negating the unsigned 5 directly would give
    // 4294967291 and add to the balance.
    _store.ChangeBalance(accountId, order.VirtualCurrency, -static_cast<std::int64_t>(*price));
    Grant(accountId, *item, nowMs, order.VirtualCurrency, *price, 0, outcome.Items);
    _store.RecordPurchase({accountId, order.ItemId, "", order.VirtualCurrency, *price, nowMs});
    return outcome;
}

}  // namespace Tessaly::BackendSim
