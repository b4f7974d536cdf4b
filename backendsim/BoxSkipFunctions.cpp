/*
 * Handles the requests that open a box early, for gems or for watched adverts. Each handler first
 * settles which box is meant and whether its state permits the action, then loads BoxRules, and
 * only then charges or changes anything, so a refusal leaves the player's data as it was. The gem
 * handlers share Pay and use up the box, or the slot-full record, only when the payment went
 * through. The advert handler keeps its progress in the box's own custom data between calls.
 */
#include "backendsim/BoxSkipFunctions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "backendsim/BackendService.h"
#include "backendsim/BoxItems.h"
#include "backendsim/BoxRules.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/OpenInventoryItemWithHC.h"
#include "contracts/SkipUnlockProcessWithAd.h"
#include "contracts/SkipUnlockProcessWithHC.h"
#include "contracts/SlotFullBoxOpenWithHC.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;
constexpr const char* GEM = "GM";

// For configuration or stored records that do not read, which no change to the request can mend.
CloudFunctionResult ServerError(const std::string& why) {
    return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, why);
}

// For a valid box whose present state does not fit the action asked for.
CloudFunctionResult Conflict(const std::string& why) {
    return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, why);
}

// Takes the price in gems when the balance covers it. The reply's payment fields either way:
// IsSuccess, VirtualCurrency and the server's balance after the payment, or as it stands.
template <typename TReply>
TReply Pay(CloudFunctionContext& context, int price) {
    // Spend has to run before Balance, so that a successful payment reports the reduced balance.
    // The caller must still fill in the fields that name the box.
    TReply reply;
    reply.IsSuccess = context.Spend(GEM, price);
    reply.VirtualCurrency = GEM;
    reply.Balance = context.Balance(GEM);
    return reply;
}

// The handlers keep the returned variant in a local for their whole run, because the config
// reference and the TimedBox pointer they use lead into it.
std::variant<BoxRules, CloudFunctionResult> Rules(const CloudFunctionContext& context) {
    std::optional<BoxRules> rules = BoxRules::Read(context);
    if (!rules) return ServerError("The box configuration is missing");
    return std::move(*rules);
}

// --- the functions ---

CloudFunctionResult SkipUnlockWithGems(CloudFunctionContext& context, const Json& parameters) {
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    // ReadUnlock gives nothing both for a missing and for a damaged record, so the missing one is
    // sorted out first and answered as a conflict instead of a server error.
    if (!BoxItems::HasUnlockInformation(box)) return Conflict("The unlock of this box has not started");
    std::optional<BoxUnlockInformation> unlock = BoxItems::ReadUnlock(box);
    if (!unlock) return ServerError("The unlock record of this box does not read");
    auto rules = Rules(context);
    if (auto* error = std::get_if<CloudFunctionResult>(&rules)) return *error;
    const BoxRules& config = std::get<BoxRules>(rules);
    // Without this stop an unreadable price table would count as an empty one, and the skip would
    // cost 0 gems.
    if (!config.HasPriceConfig()) return ServerError("The box prices do not read");

    // The time left is taken at the moment of the call, so the price falls as the timer runs; an
    // end already passed counts as 0 seconds.
    const int price = config.UnlockPrice(BoxRules::RemainingSeconds(unlock->EndDate, context.NowMs()));
    auto reply = Pay<Contracts::SkipUnlockProcessWithHC::Reply>(context, price);
    // Removed only once paid. The box here is the copy held in read, so its InstanceId can still
    // go into the reply after the removal.
    if (reply.IsSuccess) context.Store().RemoveItem(box.Row);
    reply.ItemInstanceId = box.InstanceId;
    return CloudFunctionResult::Success(reply);
}

CloudFunctionResult OpenWaitingWithGems(CloudFunctionContext& context, const Json& parameters) {
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    // A started box is skipped, not opened; a box nothing holds back is started.
    if (BoxItems::HasUnlockInformation(box)) return Conflict("The unlock of this box has started");
    // Both state checks come before the price is looked up, so a box that may simply be started
    // gets a conflict even when its price is not configured.
    if (!BoxItems::IsAnotherBoxUnlocking(context, box)) return Conflict("No other box is unlocking");
    auto rules = Rules(context);
    if (auto* error = std::get_if<CloudFunctionResult>(&rules)) return *error;
    const BoxRules& config = std::get<BoxRules>(rules);
    const BoxRules::TimedBox* timed = config.FindTimedBox(box.ItemId);
    // An unknown box id, a missing base price and an unread price configuration all end as an
    // empty price, and so in the one error below.
    std::optional<int> price = timed != nullptr ? config.ActiveProcessPrice(*timed) : std::nullopt;
    if (!price) return ServerError("The box \"" + box.ItemId + "\" has no readable price");

    auto reply = Pay<Contracts::OpenInventoryItemWithHC::Reply>(context, *price);
    if (reply.IsSuccess) context.Store().RemoveItem(box.Row);
    reply.ItemInstanceId = box.InstanceId;
    return CloudFunctionResult::Success(reply);
}

// The box and court of the player's last slot-full drop; nothing when there is none.
std::optional<std::pair<std::string, std::string>> SlotFullDrop(CloudFunctionContext& context) {
    // A record that was never written, that does not parse, or that is the cleared "{}" gives
    // nothing: the absent members come back as JSON null, which is not text.
    std::optional<std::string> text = context.InternalData(BoxItems::SLOT_FULL_DROP);
    const Json drop = text ? Json::parse(*text, nullptr, false) : Json();
    if (!drop.is_object()) return std::nullopt;
    const Json box = drop.value("BoxId", Json());
    const Json court = drop.value("CourtId", Json());
    if (!box.is_string() || !court.is_string()) return std::nullopt;
    return std::pair{box.get<std::string>(), court.get<std::string>()};
}

// This box never reached the inventory, so there is no instance to look up or remove; the server's
// drop record takes that place. The ids in the request must match it, and they serve afterwards to
// find the price and fill the reply.
CloudFunctionResult OpenSlotFullWithGems(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("ItemId");
    in.OneOf("InventoryItemType", {"Box"});
    in.Text("CourtId");
    const auto request = in.Read<Contracts::SlotFullBoxOpenWithHC::Request>();
    // The request's fields are put to use only after this check has passed.
    if (!in.Ok()) return in.Fail();
    const std::string& itemId = request.ItemId;
    const std::string& courtId = request.CourtId;
    // An empty optional is unequal to every pair, so having no drop on record is refused by the
    // same comparison as a wrong box or court.
    if (SlotFullDrop(context) != std::pair{itemId, courtId}) {
        return CloudFunctionResult::Fail(
            CloudFunctionStatus::NOT_ALLOWED,
            "The last match dropped no box \"" + itemId + "\" of court " + courtId + " without a slot");
    }
    auto rules = Rules(context);
    if (auto* error = std::get_if<CloudFunctionResult>(&rules)) return *error;
    const BoxRules& config = std::get<BoxRules>(rules);
    const BoxRules::TimedBox* timed = config.FindTimedBox(itemId);
    std::optional<int> price = timed != nullptr ? config.SlotFullPrice(*timed) : std::nullopt;
    if (!price) return ServerError("The box \"" + itemId + "\" has no readable price");

    // After a successful payment the record becomes "{}", which SlotFullDrop reads as no drop, so
    // repeating the request is refused before it reaches the payment.
    auto reply = Pay<Contracts::SlotFullBoxOpenWithHC::Reply>(context, *price);
    // Opened once: the drop is used up. Short of gems it stays for another try.
    if (reply.IsSuccess) context.SetInternalData(BoxItems::SLOT_FULL_DROP, "{}");
    reply.ItemId = itemId;
    reply.CourtId = courtId;
    return CloudFunctionResult::Success(reply);
}

// The adverts already counted for the box; a value that does not read counts 0.
int WatchedAdCount(const OwnedItem& box) {
    auto entry = box.CustomData.find(BoxItems::WATCHED_AD_COUNT);
    if (entry == box.CustomData.end()) return 0;
    int count = 0;
    const std::string& text = entry->second;
    // The whole text must be digits: "3" reads as 3, while "3x", " 3" and an empty text fail one
    // of the two tests and count 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    const bool readable = error == std::errc() && end == text.data() + text.size();
    // The top value of int is turned away because the caller adds 1 to the result, which would
    // overflow.
    return readable && count > 0 && count < std::numeric_limits<int>::max() ? count : 0;
}

// Works on a box with or without a timer, and no gems are involved. A box with no unlock record
// passes straight on to the count, since it is still waiting.
CloudFunctionResult SkipUnlockWithAd(CloudFunctionContext& context, const Json& parameters) {
    auto read = BoxItems::ReadBox(context, parameters);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const OwnedItem& box = std::get<OwnedItem>(read);
    // Counted on a box that unlocks or waits; one whose unlock has ended is opened, not skipped.
    if (BoxItems::HasUnlockInformation(box)) {
        std::optional<BoxUnlockInformation> unlock = BoxItems::ReadUnlock(box);
        if (!unlock) return ServerError("The unlock record of this box does not read");
        // Either sign is enough: the stored state may still say in progress after the end has
        // passed, as it is rewritten only when a timer check comes in.
        if (unlock->State == BoxItems::UNLOCKED || unlock->EndDate <= context.NowMs())
            return Conflict("The unlock of this box has ended");
    }
    auto rules = Rules(context);
    if (auto* error = std::get_if<CloudFunctionResult>(&rules)) return *error;
    const BoxRules& config = std::get<BoxRules>(rules);
    const BoxRules::TimedBox* timed = config.FindTimedBox(box.ItemId);
    if (timed == nullptr || !timed->Rarity)
        return ServerError("The box \"" + box.ItemId + "\" has no readable rarity");
    std::optional<int> required = config.RequiredAdCount(*timed->Rarity);
    // A rarity without an entry is a refusal rather than a server error: leaving it out of the
    // configuration is how adverts are ruled out for it.
    if (!required) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "Adverts do not skip a box of rarity " + *timed->Rarity);
    }

    // The advert of this call is included. With 3 required, a stored "1" becomes "2" and the box
    // stays; a stored "2" makes 3 and the box is removed, its count going with it. A requirement
    // of 0 or 1 is met by the first advert.
    const int watched = WatchedAdCount(box) + 1;
    const bool finished = watched >= *required;
    if (finished)
        context.Store().RemoveItem(box.Row);
    else
        context.Store().SetItemCustomData(box.Row, BoxItems::WATCHED_AD_COUNT, std::to_string(watched));
    return CloudFunctionResult::Success(
        Contracts::SkipUnlockProcessWithAd::Reply{finished, box.InstanceId, watched});
}

}  // namespace

// The handlers have internal linkage, so this registration is what makes them reachable, each
// under the name its contract declares.
void AddBoxSkipFunctions(BackendService& service) {
    service.RegisterFunction(Contracts::SkipUnlockProcessWithHC::NAME, SkipUnlockWithGems);
    service.RegisterFunction(Contracts::OpenInventoryItemWithHC::NAME, OpenWaitingWithGems);
    service.RegisterFunction(Contracts::SlotFullBoxOpenWithHC::NAME, OpenSlotFullWithGems);
    service.RegisterFunction(Contracts::SkipUnlockProcessWithAd::NAME, SkipUnlockWithAd);
}

}  // namespace Tessaly::BackendSim
