#include "backendsim/CurrencyFunctions.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"

namespace Tessaly::BackendSim {
namespace {

constexpr const char* GRANT_VIRTUAL_CURRENCY = "InventoryVCAction_GrantVirtualCurrency";
constexpr const char* UPDATE_VIRTUAL_CURRENCY = "InventoryVCAction_UpdateVirtualCurrency";
constexpr const char* GOLD = "GO";
constexpr const char* GEM = "GM";

// {"VirtualCurrency": [{"VirtualCurrency": "GO", "Amount": ...}, {"VirtualCurrency": "GM", ...}]}:
// the server's balances of both currencies.
CloudFunctionResult AnswerBalances(CloudFunctionContext& context) {
    Json balances = Json::array();
    for (const char* code : {GOLD, GEM})
        balances.push_back({{"VirtualCurrency", code}, {"Amount", context.Balance(code)}});
    return CloudFunctionResult::Success({{"VirtualCurrency", std::move(balances)}});
}

struct GrantItem {
    std::string Code;
    std::int64_t Amount = 0;
};

// {"VirtualCurrencies": [{"VirtualCurrency": "GO" | "GM", "Amount": 1..maxAmount}, ...]}, at
// least one item. The grants are added to the balances the server holds; the client never
// sends a balance. The reply lists the new balances of both currencies:
// {"VirtualCurrency": [{"VirtualCurrency": "GO", "Amount": ...}, {"VirtualCurrency": "GM", ...}]}.
//
// The request names no reason for the grant (which level-up, box, pass tier or task it pays),
// so the server cannot check that the reward is owed: it checks only the shape and the size of
// each item. A bad item, or a balance that would leave the int range, refuses the whole call
// and changes nothing.
CloudFunctionResult GrantVirtualCurrency(CloudFunctionContext& context, const Json& parameters,
                                         int maxAmount) {
    FunctionParameters in(parameters);
    const Json& list = in.Array("VirtualCurrencies");
    if (!in.Ok()) return in.Fail();
    if (list.empty()) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: VirtualCurrencies: must not be empty");
    }
    std::vector<GrantItem> items;
    std::map<std::string, std::int64_t> totals;
    for (std::size_t i = 0; i < list.size(); ++i) {
        FunctionParameters item(list[i]);
        GrantItem grant;
        grant.Code = item.OneOf("VirtualCurrency", {GOLD, GEM});
        grant.Amount = item.Int("Amount", 1, maxAmount);
        if (!item.Ok()) {
            return CloudFunctionResult::Fail(
                CloudFunctionStatus::BAD_PARAMETERS,
                "Bad parameters: VirtualCurrencies[" + std::to_string(i) + "]: " + item.Problem());
        }
        totals[grant.Code] += grant.Amount;
        items.push_back(std::move(grant));
    }
    for (const auto& [code, total] : totals) {
        if (context.Balance(code) + total > std::numeric_limits<int>::max()) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                             "The " + code + " balance would leave its range");
        }
    }
    for (const GrantItem& grant : items) {
        if (!context.Store().ChangeBalance(context.CallerId(), grant.Code, grant.Amount)) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                             "The grant could not be kept");
        }
    }
    return AnswerBalances(context);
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
    return AnswerBalances(context);
}

}  // namespace

void AddCurrencyFunctions(BackendService& service) {
    const int maxAmount = service.Options().maxGrantAmount;
    service.RegisterFunction(GRANT_VIRTUAL_CURRENCY,
                             [maxAmount](CloudFunctionContext& context, const Json& parameters) {
                                 return GrantVirtualCurrency(context, parameters, maxAmount);
                             });
    service.RegisterFunction(UPDATE_VIRTUAL_CURRENCY, UpdateVirtualCurrency);
}

}  // namespace Tessaly::BackendSim
