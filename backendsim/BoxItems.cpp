/*
 * Recognises timed boxes among a player's items and keeps their unlock record, which lives as JSON
 * text in the item's custom data. ReadBox turns a request into the caller's box or a finished
 * error answer; the other methods then read, write or compare unlock records.
 */
#include "backendsim/BoxItems.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "backendsim/FunctionParameters.h"
#include "contracts/InventoryItemRequest.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {

// The plain text comparison comes first, so only items marked as timed are parsed. Unreadable item
// information makes the item no timed box.
bool BoxItems::IsTimedBox(const OwnedItem& item) {
    auto information = item.CustomData.find(ITEM_INFORMATION);
    auto type = item.CustomData.find(BOX_TYPE);
    if (information == item.CustomData.end() || type == item.CustomData.end() || type->second != TIMED)
        return false;
    const nlohmann::json parsed = nlohmann::json::parse(information->second, nullptr, false);
    return parsed.is_object() && parsed.value("ItemType", nlohmann::json()) == "Box";
}

// Tells only that an entry exists; ReadUnlock can still give none for it.
bool BoxItems::HasUnlockInformation(const OwnedItem& item) {
    return item.CustomData.contains(UNLOCK_INFORMATION);
}

std::optional<BoxUnlockInformation> BoxItems::ReadUnlock(const OwnedItem& item) {
    auto entry = item.CustomData.find(UNLOCK_INFORMATION);
    if (entry == item.CustomData.end()) return std::nullopt;
    const Json json = Json::parse(entry->second, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto state = json.find("State");
    auto start = json.find("StartDate");
    auto end = json.find("EndDate");
    // The types are tested before the reads below, which would throw on a wrong one.
    if (state == json.end() || !state->is_string() || start == json.end() || !start->is_number_integer() ||
        end == json.end() || !end->is_number_integer())
        return std::nullopt;
    const auto named = Platform::EnumFromName<Swishvale::Contracts::InventoryItemUnlockState>(
        state->get_ref<const std::string&>());
    if (!named) return std::nullopt;
    return BoxUnlockInformation{*named, start->get<std::int64_t>(), end->get<std::int64_t>()};
}

// Changes the store only; the item passed in keeps its old custom data.
void BoxItems::WriteUnlock(BackendStore& store, const OwnedItem& item, const BoxUnlockInformation& unlock) {
    store.SetItemCustomData(item.Row, UNLOCK_INFORMATION, Platform::JsonCodec::ToText(unlock));
}

std::variant<OwnedItem, CloudFunctionResult> BoxItems::ReadBox(CloudFunctionContext& context,
                                                               const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("ItemInstanceId");
    in.OneOf("InventoryItemType", {"Box"});
    const std::string instanceId = in.Read<Swishvale::Contracts::InventoryItemRequest>().ItemInstanceId;
    if (!in.Ok()) return in.Fail();
    std::optional<OwnedItem> item = context.Store().FindItem(context.CallerId(), instanceId);
    // An item the caller does not own and an owned item that is no timed box get the same answer.
    if (!item || !IsTimedBox(*item)) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND,
                                         "No timed box \"" + instanceId + "\" in the inventory");
    }
    return std::move(*item);
}

bool BoxItems::IsAnotherBoxUnlocking(CloudFunctionContext& context, const OwnedItem& box) {
    const std::int64_t now = context.NowMs();
    for (const OwnedItem& other : context.Store().Items(context.CallerId())) {
        if (other.Row == box.Row || !IsTimedBox(other) || !HasUnlockInformation(other)) continue;
        std::optional<BoxUnlockInformation> unlock = ReadUnlock(other);
        // An unreadable record counts as not unlocking, so it cannot block the player's other
        // boxes.
        if (!unlock) {
            Platform::Log::Warning(
                "[BoxItems] - IsAnotherBoxUnlocking: unreadable unlock record (ItemInstanceId: {0})",
                other.InstanceId);
            continue;
        }
        // A box whose end is exactly now is finished. Only the time decides, the stored state is
        // not looked at.
        if (unlock->EndDate > now) return true;
    }
    return false;
}

}  // namespace Tessaly::BackendSim
