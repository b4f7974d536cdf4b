#include "backendsim/CurrencyFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/GrantVirtualCurrency.h"
#include "contracts/UpdateVirtualCurrency.h"
#include "platform/core/Log.h"

namespace Tessaly::BackendSim {
namespace {

using GrantContract = Swishvale::Contracts::GrantVirtualCurrency;
using UpdateContract = Swishvale::Contracts::UpdateVirtualCurrency;
constexpr const char* GOLD = "GO";
constexpr const char* GEM = "GM";

// Internal data of the caller: the GrantIds applied, oldest first, at most KEPT_GRANT_IDS.
// A device resends an id at its next launches until it hears the answer, so only the
// latest few can come again.
constexpr const char* APPLIED_GRANT_IDS = "AppliedGrantIds";
constexpr std::size_t KEPT_GRANT_IDS = 200;
constexpr std::size_t MAX_GRANT_ID_LENGTH = 64;

int MaxAmountOf(const std::string& code) {
    return code == GOLD ? GrantLimits::MAX_GOLD : GrantLimits::MAX_GEMS;
}

// Letters, digits and '-', as the device's ids (GUIDs) are written.
bool IsGrantId(const std::string& id) {
    return !id.empty() && id.size() <= MAX_GRANT_ID_LENGTH && std::ranges::all_of(id, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
}

// The applied ids as stored; the server wrote them, so a record that does not read is damage,
// logged and started over.
std::vector<std::string> AppliedGrantIds(CloudFunctionContext& context) {
    std::vector<std::string> ids;
    const std::optional<std::string> text = context.InternalData(APPLIED_GRANT_IDS);
    if (!text) return ids;
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        Platform::Log::Error("[CurrencyFunctions] - AppliedGrantIds: unreadable {0}; started over",
                             APPLIED_GRANT_IDS);
        return ids;
    }
    for (const Json& id : json)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

// The reply of a grant: the balances and, for a grant with an id, that id.
CloudFunctionResult AnswerGrant(CloudFunctionContext& context, const std::optional<std::string>& grantId,
                                std::string message) {
    return CloudFunctionResult::Success(GrantContract::Reply{BothBalances(context), grantId},
                                        std::move(message));
}

// {"VirtualCurrencies": [{"VirtualCurrency": "GO" | "GM", "Amount": 1..}, ...], "GrantId"?}, one
// to GrantLimits::MAX_ITEMS items, each currency's items adding up to no more than GrantLimits
// allows. The grants are added to the balances the server holds; the client never sends a
// balance. The reply lists the new balances of both currencies, and the GrantId when given:
// {"VirtualCurrency": [{"VirtualCurrency": "GO", "Amount": ...}, {"VirtualCurrency": "GM", ...}],
//  "GrantId": ...}.
//
// The request names no reason for the grant (which level-up, box, pass tier or task it pays),
// so the server cannot check that the reward is owed: it checks the shape, and the size
// against the largest reward the game gives. A GrantId (letters, digits, '-', at most 64)
// makes the grant apply once: the same id again answers the balances as they stand, adding
// nothing. A bad item, a call beyond the limits, or a balance that would leave the int range,
// refuses the whole call and changes nothing.
CloudFunctionResult GrantVirtualCurrency(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const Json& list = in.Array("VirtualCurrencies");
    const std::optional<std::string> grantId = in.OptionalText("GrantId");
    if (!in.Ok()) return in.Fail();
    if (grantId && !IsGrantId(*grantId)) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: GrantId: letters, digits and '-', at most " +
                                             std::to_string(MAX_GRANT_ID_LENGTH));
    }
    if (list.empty()) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: VirtualCurrencies: must not be empty");
    }
    if (list.size() > static_cast<std::size_t>(GrantLimits::MAX_ITEMS)) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: VirtualCurrencies: " + std::to_string(list.size()) +
                                             " items; one grant holds at most " +
                                             std::to_string(GrantLimits::MAX_ITEMS));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        FunctionParameters item(list[i]);
        const std::string code = item.OneOf("VirtualCurrency", {GOLD, GEM});
        item.Int("Amount", 1, MaxAmountOf(code));
        if (!item.Ok()) {
            return CloudFunctionResult::Fail(
                CloudFunctionStatus::BAD_PARAMETERS,
                "Bad parameters: VirtualCurrencies[" + std::to_string(i) + "]: " + item.Problem());
        }
    }
    const GrantContract::Request request = in.Read<GrantContract::Request>();
    if (!in.Ok()) return in.Fail();
    std::map<std::string, std::int64_t> totals;
    for (const GrantContract::Reward& grant : request.VirtualCurrencies)
        totals[grant.VirtualCurrency] += grant.Amount;
    for (const auto& [code, total] : totals) {
        if (total > MaxAmountOf(code)) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                             "Bad parameters: VirtualCurrencies: " + std::to_string(total) +
                                                 " " + code + " in one grant; the largest reward gives " +
                                                 std::to_string(MaxAmountOf(code)));
        }
        if (context.Balance(code) + total > std::numeric_limits<int>::max()) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                             "The " + code + " balance would leave its range");
        }
    }
    std::vector<std::string> applied;
    if (grantId) {
        applied = AppliedGrantIds(context);
        if (std::ranges::find(applied, *grantId) != applied.end())
            return AnswerGrant(context, grantId, "The grant was applied before");
    }
    for (const GrantContract::Reward& grant : request.VirtualCurrencies) {
        if (!context.Store().ChangeBalance(context.CallerId(), grant.VirtualCurrency, grant.Amount)) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                             "The grant could not be kept");
        }
    }
    if (grantId) {
        applied.push_back(*grantId);
        if (applied.size() > KEPT_GRANT_IDS)
            applied.erase(applied.begin(), applied.end() - static_cast<std::ptrdiff_t>(KEPT_GRANT_IDS));
        context.SetInternalData(APPLIED_GRANT_IDS, Json(applied).dump());
    }
    return AnswerGrant(context, grantId, "Success");
}

// {"VirtualCurrencies": [{"VirtualCurrency": "GO" | "GM", "Amount": 0 or more}, ...]}: the
// balances a device kept before it had a server. The server's balances are the only ones, so
// nothing of the list is taken over (a device could claim any amount); the reply is the
// server's balances, which the device then adopts. A list of the wrong shape is refused.
CloudFunctionResult UpdateVirtualCurrency(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const Json& list = in.Array("VirtualCurrencies");
    if (!in.Ok()) return in.Fail();
    for (std::size_t i = 0; i < list.size(); ++i) {
        FunctionParameters item(list[i]);
        item.OneOf("VirtualCurrency", {GOLD, GEM});
        item.Int("Amount", 0);
        if (!item.Ok()) {
            return CloudFunctionResult::Fail(
                CloudFunctionStatus::BAD_PARAMETERS,
                "Bad parameters: VirtualCurrencies[" + std::to_string(i) + "]: " + item.Problem());
        }
    }
    in.Read<UpdateContract::Request>();
    if (!in.Ok()) return in.Fail();
    return CloudFunctionResult::Success(UpdateContract::Reply{BothBalances(context)});
}

}  // namespace

std::vector<Swishvale::Contracts::VirtualCurrencyBalance> BothBalances(CloudFunctionContext& context) {
    std::vector<Swishvale::Contracts::VirtualCurrencyBalance> balances;
    for (const char* code : {GOLD, GEM}) balances.push_back({code, context.Balance(code)});
    return balances;
}

void AddCurrencyFunctions(BackendService& service) {
    service.RegisterFunction(GrantContract::NAME, GrantVirtualCurrency);
    service.RegisterFunction(UpdateContract::NAME, UpdateVirtualCurrency);
}

}  // namespace Tessaly::BackendSim
