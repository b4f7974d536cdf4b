// The inventory, balances and purchases with virtual currency.

#include "backendsim/BackendEconomy.h"
#include "backendsim/ClientCalls.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::BackendSim {

// Empty texts and empty custom data are not copied, so those fields keep the record's own default
// instead of being set to an empty value.
PlayFab::ItemInstance ToItemInstance(const OwnedItem& item) {
    PlayFab::ItemInstance instance;
    instance.ItemId = item.ItemId;
    instance.ItemInstanceId = item.InstanceId;
    if (!item.ItemClass.empty()) instance.ItemClass = item.ItemClass;
    if (!item.CatalogVersion.empty()) instance.CatalogVersion = item.CatalogVersion;
    if (!item.DisplayName.empty()) instance.DisplayName = item.DisplayName;
    instance.PurchaseDate = DateFromMs(item.PurchaseMs);
    instance.RemainingUses = item.RemainingUses;
    if (!item.UnitCurrency.empty()) instance.UnitCurrency = item.UnitCurrency;
    instance.UnitPrice = static_cast<std::uint32_t>(item.UnitPrice);
    if (!item.CustomData.empty()) instance.CustomData = item.CustomData;
    return instance;
}

// Takes the account as an argument instead of using the session's, so it can list the items of
// whichever account is passed. The order is the store's.
std::vector<PlayFab::ItemInstance> InventoryOf(CallContext& context, const Account& account) {
    std::vector<PlayFab::ItemInstance> inventory;
    for (const OwnedItem& item : context.Store.Items(account.Id)) inventory.push_back(ToItemInstance(item));
    return inventory;
}

namespace {

using Names = Platform::BackendCallNames;

// The request is read only to refuse a malformed one; none of its fields steer the answer, which
// is for the session's account.
BackendCallResult GetUserInventory(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    if (!ReadRequest<PlayFab::GetUserInventoryRequest>(json, refusal)) return refusal;
    PlayFab::GetUserInventoryResult result;
    result.Inventory = InventoryOf(context, Caller(context));
    result.VirtualCurrency = context.Store.Balances(Caller(context).Id);
    return Answer(result);
}

// Checks only the form of the request here: both names present and a price of 0 or more.
// Everything else is decided by BackendEconomy, whose error goes back unchanged.
BackendCallResult PurchaseItem(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::PurchaseItemRequest>(json, refusal);
    if (!request) return refusal;
    if (request->ItemId.empty()) return RefuseField("ItemId", "missing");
    if (request->VirtualCurrency.empty()) return RefuseField("VirtualCurrency", "missing");
    if (request->Price < 0) return RefuseField("Price", "must not be negative");

    // The values are matched to PurchaseOrder's fields by position, so reordering its text fields
    // would still compile and mix them up. CatalogVersion and StoreId go along unchecked and may
    // be empty.
    PurchaseOrder order{request->CatalogVersion, request->ItemId, request->VirtualCurrency, request->Price,
                        request->StoreId};
    BackendEconomy economy(context.Store, context.Content);
    PurchaseOutcome outcome = economy.Purchase(Caller(context).Id, order, context.NowMs);
    if (outcome.Error) return BackendCallResult::Failure(*outcome.Error);
    PlayFab::PurchaseItemResult result;
    // The reply holds the items of this purchase, not the whole inventory.
    for (const OwnedItem& item : outcome.Items) result.Items.push_back(ToItemInstance(item));
    return Answer(result);
}

}  // namespace

// Neither entry names a session need, so both take the table entry's default.
void AddInventoryCalls(CallTable& table) {
    table[Names::GET_USER_INVENTORY] = {GetUserInventory};
    table[Names::PURCHASE_ITEM] = {PurchaseItem};
}

}  // namespace Tessaly::BackendSim
