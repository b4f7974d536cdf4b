/*
 * Answers the two offer functions from title data and the caller's purchase records. Both handlers
 * read the enabled offers with ReadOffers and build their reply with Group, which matches
 * purchases to offers by product id. The update handler writes nothing: it checks that the claimed
 * purchase is on record and then answers the same kind of group as the get handler. Nothing is
 * kept here between calls.
 */
#include "backendsim/OfferFunctions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/BackendStore.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/GetUserOfferData.h"
#include "contracts/UpdateOfferState.h"
#include "platform/core/Log.h"

namespace Tessaly::BackendSim {
namespace {

using GetContract = Swishvale::Contracts::GetUserOfferData;
using UpdateContract = Swishvale::Contracts::UpdateOfferState;
using Swishvale::Common::OfferState;
namespace Contracts = Swishvale::Contracts;

constexpr const char* OFFER_CONFIG = "OfferConfig_v2";
// 86,400,000; Group takes the remainder by it to find the start of the UTC day.
constexpr std::int64_t MS_PER_DAY = 24LL * 60 * 60 * 1000;

// An enabled offer of the server's configuration.
struct ServedOffer {
    std::string Id;
    // Picks the reply list in Group; when it is set, Daily is not looked at.
    bool Permanent = false;
    bool Daily = false;
};

// The enabled one-time and permanent offers, in the configuration's order; none when the
// title data is missing or does not read. Offers of other kinds, disabled ones and entries
// without an id are left out.
std::optional<std::vector<ServedOffer>> ReadOffers(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(OFFER_CONFIG);
    // With exceptions off, malformed text parses to a discarded value, which is no object. Missing
    // text, bad text and a wrong shape therefore all end at the array test below.
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    const Json list = config.is_object() ? config.value("OfferConfigList", Json()) : Json();
    if (!list.is_array()) {
        Platform::Log::Warning("[OfferFunctions] - ReadOffers: no readable {0}", OFFER_CONFIG);
        // Differs from an empty list: without a readable list both handlers answer SERVER_ERROR,
        // while an empty array gives a successful, empty group.
        return std::nullopt;
    }
    std::vector<ServedOffer> offers;
    for (const Json& entry : list) {
        if (!entry.is_object()) continue;
        // The null default makes a missing member fail the type checks below instead of throwing.
        const Json id = entry.value("Id", Json());
        const Json type = entry.value("Type", Json());
        const Json state = entry.value("State", Json());
        if (!id.is_string() || id.get<std::string>().empty() || !type.is_string()) continue;
        // Only the JSON boolean true enables an offer; the text "true" or the number 1 leaves it
        // out.
        if (!state.is_boolean() || !state.get<bool>()) continue;
        const std::string kind = type.get<std::string>();
        if (kind != "OneTime" && kind != "Permanent") continue;
        const Json asset = entry.value("AssetType", Json());
        offers.push_back({id.get<std::string>(), kind == "Permanent", asset.is_string() && asset == "Daily"});
    }
    return offers;
}

// The offers' group from the caller's purchase records.
Contracts::OfferGroupData Group(CloudFunctionContext& context, const std::vector<ServedOffer>& offers) {
    const std::vector<PurchaseRecord> purchases = context.Store().Purchases(context.CallerId());
    // The start of today (UTC): a daily offer bought before it is on sale again.
    const std::int64_t midnight = context.NowMs() - context.NowMs() % MS_PER_DAY;
    Contracts::OfferGroupData group;
    for (const ServedOffer& offer : offers) {
        int count = 0;
        bool boughtToday = false;
        for (const PurchaseRecord& purchase : purchases) {
            if (purchase.ProductId != offer.Id) continue;
            ++count;
            // With now at 216,000,000 ms, midnight is 172,800,000: a purchase at exactly that time
            // counts as today's, one a millisecond earlier does not.
            boughtToday = boughtToday || purchase.PurchasedMs >= midnight;
        }
        if (offer.Permanent) {
            Contracts::PermanentOfferData entry;
            entry.Id = offer.Id;
            entry.State = OfferState::Initialized;
            entry.PurchaseCount = count;
            group.PermanentOfferDataList.push_back(entry);
        } else {
            // For a one-time offer that is not daily, one purchase of any age is enough.
            const bool bought = offer.Daily ? boughtToday : count > 0;
            group.OneTimeOfferDataList.push_back(
                {offer.Id, bought ? OfferState::Purchased : OfferState::Initialized});
        }
    }
    return group;
}

CloudFunctionResult GetUserOfferData(CloudFunctionContext& context, const Json&) {
    std::optional<std::vector<ServedOffer>> offers = ReadOffers(context);
    if (!offers)
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The offers are not configured");
    return CloudFunctionResult::Success(GetContract::Reply{Group(context, *offers)});
}

// "Purchased" by name or by number; anything else is no state this function takes.
bool IsPurchased(const Json& state) {
    if (state.is_string()) return state.get<std::string>() == "Purchased";
    // A number written as 3.0 is a floating-point value in JSON and is refused.
    return state.is_number_integer() && state.get<std::int64_t>() == static_cast<int>(OfferState::Purchased);
}

// The parameters are checked before the configuration is read, so a bad request gets its own
// answer even when the offers are not configured.
CloudFunctionResult UpdateOfferState(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const std::string offerId = in.Text("OfferId");
    if (!in.Ok()) return in.Fail();
    // Calling value() on anything but an object would throw; the null used instead is refused by
    // IsPurchased.
    const Json state = parameters.is_object() ? parameters.value("OfferState", Json()) : Json();
    if (!IsPurchased(state))
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "OfferState: only \"Purchased\" is accepted");

    std::optional<std::vector<ServedOffer>> offers = ReadOffers(context);
    if (!offers)
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The offers are not configured");
    if (std::ranges::none_of(*offers, [&](const ServedOffer& offer) { return offer.Id == offerId; }))
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND, "No offer \"" + offerId + "\"");
    const std::vector<PurchaseRecord> purchases = context.Store().Purchases(context.CallerId());
    // A purchase from any day passes. A daily offer bought yesterday is accepted here, and Group
    // then lists it as Initialized.
    if (std::ranges::none_of(purchases,
                             [&](const PurchaseRecord& purchase) { return purchase.ProductId == offerId; }))
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The offer \"" + offerId + "\" was not bought");
    return CloudFunctionResult::Success(UpdateContract::Reply{Group(context, *offers)});
}

}  // namespace

void AddOfferFunctions(BackendService& service) {
    service.RegisterFunction(GetContract::NAME, GetUserOfferData);
    service.RegisterFunction(UpdateContract::NAME, UpdateOfferState);
}

}  // namespace Tessaly::BackendSim
