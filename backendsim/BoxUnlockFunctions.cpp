#include "backendsim/BoxUnlockFunctions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/BoxItems.h"
#include "backendsim/ClientCalls.h"
#include "backendsim/FunctionParameters.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {
namespace {

using Platform::Log;

constexpr const char* ALLOW_START_UNLOCK = "InventoryItemAction_AllowStartUnlockProcess";
constexpr const char* START_UNLOCK = "InventoryItemAction_StartUnlockProcess_v2";
constexpr const char* IS_UNLOCK_TIMER_COMPLETED = "InventoryItemAction_IsUnlockTimerCompleted";
constexpr const char* FINISH_UNLOCK = "InventoryItemAction_FinishUnlockProcess";

constexpr const char* UNLOCK_INFORMATION = "UnlockInformation";
constexpr const char* IN_PROGRESS = "InProgress";
constexpr const char* UNLOCKED = "Unlocked";
constexpr std::int64_t MS_PER_SECOND = 1000;

// The server's unlock timer of one box, kept in its custom data "UnlockInformation" and sent
// in the replies as the same object. Dates in ms since 1970-01-01 UTC.
struct UnlockInformation {
    std::string State;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    Json ToJson() const { return {{"State", State}, {"StartDate", StartDate}, {"EndDate", EndDate}}; }
};

bool HasUnlockInformation(const OwnedItem& item) {
    return item.CustomData.contains(UNLOCK_INFORMATION);
}

// The box's timer; nothing when it has none or its record does not read (the server wrote it,
// so the latter is a damaged record, never a client's doing).
std::optional<UnlockInformation> ReadUnlock(const OwnedItem& item) {
    auto entry = item.CustomData.find(UNLOCK_INFORMATION);
    if (entry == item.CustomData.end()) return std::nullopt;
    const Json json = Json::parse(entry->second, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto state = json.find("State");
    auto start = json.find("StartDate");
    auto end = json.find("EndDate");
    if (state == json.end() || !state->is_string() || start == json.end() || !start->is_number_integer() ||
        end == json.end() || !end->is_number_integer())
        return std::nullopt;
    return UnlockInformation{state->get<std::string>(), start->get<std::int64_t>(), end->get<std::int64_t>()};
}

void WriteUnlock(CloudFunctionContext& context, const OwnedItem& item, const UnlockInformation& unlock) {
    context.Store().SetItemCustomData(item.Row, UNLOCK_INFORMATION, unlock.ToJson().dump());
}

// The parameters every unlock function takes and the caller's timed box they name. Fail 400
// for a missing, empty or mistyped id or another item type; 404 when the caller holds no timed
// box of that id (another player's box, a store box, a card).
std::variant<OwnedItem, CloudFunctionResult> ReadBox(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const std::string instanceId = in.Text("ItemInstanceId");
    in.OneOf("InventoryItemType", {"Box"});
    if (!in.Ok()) return in.Fail();
    std::optional<OwnedItem> item = context.Store().FindItem(context.CallerId(), instanceId);
    if (!item || !BoxItems::IsTimedBox(*item)) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND,
                                         "No timed box \"" + instanceId + "\" in the inventory");
    }
    return std::move(*item);
}

CloudFunctionResult ServerError(const std::string& why) {
    return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, why);
}

// The box's unlock time in ms from the server's own box configuration; nothing when the
// configuration does not read or has no timed box of that id.
std::optional<std::int64_t> UnlockDurationMs(const CloudFunctionContext& context, const std::string& boxId) {
    std::optional<std::string> text = context.TitleData(BoxItems::BOX_CONFIG);
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    auto boxes = config.find("TimedBoxConfigList");
    if (boxes == config.end() || !boxes->is_array()) return std::nullopt;
    for (const Json& box : *boxes) {
        if (!box.is_object() || box.value("Id", Json()) != boxId) continue;
        auto duration = box.find("UnlockDuration");
        if (duration == box.end() || !duration->is_number_integer()) return std::nullopt;
        if (duration->is_number_unsigned() &&
            duration->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        const auto seconds = duration->get<std::int64_t>();
        if (seconds < 0 || seconds > std::numeric_limits<int>::max()) return std::nullopt;
        return seconds * MS_PER_SECOND;
    }
    return std::nullopt;
}

// Why the box's unlock may not start now, if it may not: the box has a timer already (one
// running, ended or unlocked), or another timed box of the caller is still counting. One box
// unlocks at a time; a box whose end has passed no longer holds the others back.
std::optional<std::string> StartRefusal(CloudFunctionContext& context, const OwnedItem& box) {
    if (HasUnlockInformation(box)) return "The unlock of this box has started already";
    const std::int64_t now = context.NowMs();
    for (const OwnedItem& other : context.Store().Items(context.CallerId())) {
        if (other.Row == box.Row || !BoxItems::IsTimedBox(other) || !HasUnlockInformation(other)) continue;
        std::optional<UnlockInformation> unlock = ReadUnlock(other);
        if (!unlock) {
            Log::Warning(
                "[BoxUnlockFunctions] - StartRefusal: unreadable unlock record (ItemInstanceId: {0})",
                other.InstanceId);
            continue;
        }
        if (unlock->EndDate > now) return "Another box is unlocking";
    }
    return std::nullopt;
}

// The start's answer when it may go ahead: the box's unlock time, or the server's error.
std::variant<std::int64_t, CloudFunctionResult> DurationOf(CloudFunctionContext& context,
                                                           const OwnedItem& box) {
    std::optional<std::int64_t> duration = UnlockDurationMs(context, box.ItemId);
    if (!duration) return ServerError("The box \"" + box.ItemId + "\" has no readable unlock duration");
    return *duration;
}

// --- the functions ---

// Whether the unlock may start now (see StartRefusal). Changes nothing. Reply: ItemInstanceId,
// AllowUnlock, Inventory; a refusal's reason is the status message.
CloudFunctionResult AllowStartUnlock(CloudFunctionContext& context, const Json& parameters) {
    auto read = ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    std::optional<std::string> refusal = StartRefusal(context, box);
    if (!refusal) {
        // An allowed start must be able to go ahead: the box's configuration is checked too.
        auto duration = DurationOf(context, box);
        if (auto* error = std::get_if<CloudFunctionResult>(&duration)) return *error;
    }
    Json inventory = Json::array();
    for (const OwnedItem& item : context.Store().Items(context.CallerId()))
        inventory.push_back(Platform::JsonCodec::Write(ToItemInstance(item)));
    return CloudFunctionResult::Success(
        {{"ItemInstanceId", box.InstanceId}, {"AllowUnlock", !refusal}, {"Inventory", std::move(inventory)}},
        refusal.value_or("Success"));
}

// Starts the box's timer: Fail 409 when it may not start (see StartRefusal), 500 when the
// box has no configured unlock time. Reply: ItemId, ItemInstanceId, UnlockInformation.
CloudFunctionResult StartUnlock(CloudFunctionContext& context, const Json& parameters) {
    auto read = ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    if (std::optional<std::string> refusal = StartRefusal(context, box))
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, *refusal);
    auto duration = DurationOf(context, box);
    if (auto* error = std::get_if<CloudFunctionResult>(&duration)) return *error;

    const std::int64_t now = context.NowMs();
    const UnlockInformation unlock{IN_PROGRESS, now, now + std::get<std::int64_t>(duration)};
    WriteUnlock(context, box, unlock);
    return CloudFunctionResult::Success(
        {{"ItemId", box.ItemId}, {"ItemInstanceId", box.InstanceId}, {"UnlockInformation", unlock.ToJson()}});
}

// The started timer of a box: Fail 409 when its unlock never started, 500 when its record
// does not read.
std::variant<UnlockInformation, CloudFunctionResult> StartedUnlock(const OwnedItem& box, int notStartedCode) {
    if (!HasUnlockInformation(box))
        return CloudFunctionResult::Fail(notStartedCode, "The unlock of this box has not started");
    std::optional<UnlockInformation> unlock = ReadUnlock(box);
    if (!unlock) return ServerError("The unlock record of this box does not read");
    return *unlock;
}

// Whether the server's end of the box's timer has come; the box is then "Unlocked". A
// client's countdown has no say: until the end, the answer is false with the server's end.
// Reply: IsCompleted, ItemId, ItemInstanceId, UnlockInformation.
CloudFunctionResult IsUnlockTimerCompleted(CloudFunctionContext& context, const Json& parameters) {
    auto read = ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    auto started = StartedUnlock(box, CloudFunctionStatus::CONFLICT);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&started)) return *refusal;
    UnlockInformation unlock = std::get<UnlockInformation>(started);

    const bool completed = context.NowMs() >= unlock.EndDate;
    if (completed && unlock.State != UNLOCKED) {
        unlock.State = UNLOCKED;
        WriteUnlock(context, box, unlock);
    }
    return CloudFunctionResult::Success({{"IsCompleted", completed},
                                         {"ItemId", box.ItemId},
                                         {"ItemInstanceId", box.InstanceId},
                                         {"UnlockInformation", unlock.ToJson()}});
}

// Takes the box out of the inventory once the server's end of its timer has come: Fail 403
// before that (or when it never started), and the box stays. Reply: IsSuccess, ItemId,
// ItemInstanceId, UnlockInformation (as it was when the box went).
CloudFunctionResult FinishUnlock(CloudFunctionContext& context, const Json& parameters) {
    auto read = ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    auto started = StartedUnlock(box, CloudFunctionStatus::NOT_ALLOWED);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&started)) return *refusal;
    UnlockInformation unlock = std::get<UnlockInformation>(started);
    if (context.NowMs() < unlock.EndDate) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The unlock of this box has not ended yet");
    }
    unlock.State = UNLOCKED;
    context.Store().RemoveItem(box.Row);
    return CloudFunctionResult::Success({{"IsSuccess", true},
                                         {"ItemId", box.ItemId},
                                         {"ItemInstanceId", box.InstanceId},
                                         {"UnlockInformation", unlock.ToJson()}});
}

}  // namespace

void AddBoxUnlockFunctions(BackendService& service) {
    service.RegisterFunction(ALLOW_START_UNLOCK, AllowStartUnlock);
    service.RegisterFunction(START_UNLOCK, StartUnlock);
    service.RegisterFunction(IS_UNLOCK_TIMER_COMPLETED, IsUnlockTimerCompleted);
    service.RegisterFunction(FINISH_UNLOCK, FinishUnlock);
}

}  // namespace Tessaly::BackendSim
