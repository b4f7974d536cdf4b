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
#include "contracts/AllowStartUnlockProcess.h"
#include "contracts/FinishUnlockProcess.h"
#include "contracts/IsUnlockTimerCompleted.h"
#include "contracts/StartUnlockProcess.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;

constexpr std::int64_t MS_PER_SECOND = 1000;

using UnlockInformation = BoxUnlockInformation;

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
// unlocks at a time.
std::optional<std::string> StartRefusal(CloudFunctionContext& context, const OwnedItem& box) {
    if (BoxItems::HasUnlockInformation(box)) return "The unlock of this box has started already";
    if (BoxItems::IsAnotherBoxUnlocking(context, box)) return "Another box is unlocking";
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
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    std::optional<std::string> refusal = StartRefusal(context, box);
    if (!refusal) {
        // An allowed start must be able to go ahead: the box's configuration is checked too.
        auto duration = DurationOf(context, box);
        if (auto* error = std::get_if<CloudFunctionResult>(&duration)) return *error;
    }
    Contracts::AllowStartUnlockProcess::Reply reply{box.InstanceId, !refusal, {}};
    for (const OwnedItem& item : context.Store().Items(context.CallerId()))
        reply.Inventory.push_back(ToItemInstance(item));
    return CloudFunctionResult::Success(reply, refusal.value_or("Success"));
}

// Starts the box's timer: Fail 409 when it may not start (see StartRefusal), 500 when the
// box has no configured unlock time. Reply: ItemId, ItemInstanceId, UnlockInformation.
CloudFunctionResult StartUnlock(CloudFunctionContext& context, const Json& parameters) {
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    if (std::optional<std::string> refusal = StartRefusal(context, box))
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, *refusal);
    auto duration = DurationOf(context, box);
    if (auto* error = std::get_if<CloudFunctionResult>(&duration)) return *error;

    const std::int64_t now = context.NowMs();
    const UnlockInformation unlock{BoxItems::IN_PROGRESS, now, now + std::get<std::int64_t>(duration)};
    BoxItems::WriteUnlock(context.Store(), box, unlock);
    return CloudFunctionResult::Success(
        Contracts::StartUnlockProcess::Reply{box.ItemId, box.InstanceId, unlock});
}

// The started timer of a box: Fail 409 when its unlock never started, 500 when its record
// does not read.
std::variant<UnlockInformation, CloudFunctionResult> StartedUnlock(const OwnedItem& box, int notStartedCode) {
    if (!BoxItems::HasUnlockInformation(box))
        return CloudFunctionResult::Fail(notStartedCode, "The unlock of this box has not started");
    std::optional<UnlockInformation> unlock = BoxItems::ReadUnlock(box);
    if (!unlock) return ServerError("The unlock record of this box does not read");
    return *unlock;
}

// Whether the server's end of the box's timer has come; the box is then "Unlocked". A
// client's countdown has no say: until the end, the answer is false with the server's end.
// Reply: IsCompleted, ItemId, ItemInstanceId, UnlockInformation.
CloudFunctionResult IsUnlockTimerCompleted(CloudFunctionContext& context, const Json& parameters) {
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    auto started = StartedUnlock(box, CloudFunctionStatus::CONFLICT);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&started)) return *refusal;
    UnlockInformation unlock = std::get<UnlockInformation>(started);

    const bool completed = context.NowMs() >= unlock.EndDate;
    if (completed && unlock.State != BoxItems::UNLOCKED) {
        unlock.State = BoxItems::UNLOCKED;
        BoxItems::WriteUnlock(context.Store(), box, unlock);
    }
    return CloudFunctionResult::Success(
        Contracts::IsUnlockTimerCompleted::Reply{completed, box.ItemId, box.InstanceId, unlock});
}

// Takes the box out of the inventory once the server's end of its timer has come: Fail 403
// before that (or when it never started), and the box stays. Reply: IsSuccess, ItemId,
// ItemInstanceId, UnlockInformation (as it was when the box went).
CloudFunctionResult FinishUnlock(CloudFunctionContext& context, const Json& parameters) {
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    auto started = StartedUnlock(box, CloudFunctionStatus::NOT_ALLOWED);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&started)) return *refusal;
    UnlockInformation unlock = std::get<UnlockInformation>(started);
    if (context.NowMs() < unlock.EndDate) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The unlock of this box has not ended yet");
    }
    unlock.State = BoxItems::UNLOCKED;
    context.Store().RemoveItem(box.Row);
    return CloudFunctionResult::Success(
        Contracts::FinishUnlockProcess::Reply{true, box.ItemId, box.InstanceId, unlock});
}

}  // namespace

void AddBoxUnlockFunctions(BackendService& service) {
    service.RegisterFunction(Contracts::AllowStartUnlockProcess::NAME, AllowStartUnlock);
    service.RegisterFunction(Contracts::StartUnlockProcess::NAME, StartUnlock);
    service.RegisterFunction(Contracts::IsUnlockTimerCompleted::NAME, IsUnlockTimerCompleted);
    service.RegisterFunction(Contracts::FinishUnlockProcess::NAME, FinishUnlock);
}

}  // namespace Tessaly::BackendSim
