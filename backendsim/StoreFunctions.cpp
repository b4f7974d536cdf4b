/*
 * Grants products bought with real money after the platform store has delivered them, as one cloud
 * function registered with the service. A request passes through parameter checks, a catalogue
 * price lookup, the receipt verifier and a search for an earlier grant, and only then changes
 * anything. The order matters: each step refuses or answers before the next one runs, so the
 * economy is reached only by a vouched receipt with a new transaction id. Both successful outcomes
 * share one reply that carries the caller's balances.
 */
#include "backendsim/StoreFunctions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "backendsim/BackendService.h"
#include "backendsim/CurrencyFunctions.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/ValidatePurchase.h"
#include "platform/core/Log.h"

namespace Tessaly::BackendSim {
namespace {

using ValidateContract = Swishvale::Contracts::ValidatePurchase;
// The same code serves as the key of the catalogue price, the currency given to the economy and
// the currency of the purchase record, so the three agree.
constexpr const char* REAL_MONEY = "RM";
constexpr std::size_t MAX_TRANSACTION_ID_LENGTH = 64;

// The catalogue's real-money price of the product (cents); nothing for an unknown product or
// one sold for currency only.
std::optional<std::uint32_t> RealMoneyPrice(const CloudFunctionContext& context,
                                            const std::string& productId) {
    // An entry with a price of 0 still counts as sold for real money: callers test whether a price
    // is present, not its amount.
    const Platform::PlayFab::CatalogItem* product = context.Content().FindItem(std::nullopt, productId);
    if (!product || !product->VirtualCurrencyPrices) return std::nullopt;
    auto price = product->VirtualCurrencyPrices->find(REAL_MONEY);
    if (price == product->VirtualCurrencyPrices->end()) return std::nullopt;
    return price->second;
}

// The balances are read while the reply is being built, so after a grant this must be called once
// GrantItem has run.
CloudFunctionResult Answer(CloudFunctionContext& context, const ValidateContract::Request& request,
                           std::string message) {
    return CloudFunctionResult::Success(
        ValidateContract::Reply{request.ProductId, request.TransactionId, BothBalances(context)},
        std::move(message));
}

CloudFunctionResult ValidatePurchase(const ReceiptVerifier& verifier, CloudFunctionContext& context,
                                     const Json& parameters) {
    FunctionParameters in(parameters);
    // The values of ProductId and Receipt are not used here; the calls are made so that `in` notes
    // a missing text before the whole request is read.
    in.Text("ProductId");
    const std::string transactionId = in.Text("TransactionId");
    in.Text("Receipt");
    if (!in.Ok()) return in.Fail();
    if (transactionId.size() > MAX_TRANSACTION_ID_LENGTH) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: TransactionId: at most " +
                                             std::to_string(MAX_TRANSACTION_ID_LENGTH) + " characters");
    }
    const ValidateContract::Request request = in.Read<ValidateContract::Request>();
    if (!in.Ok()) return in.Fail();

    // Only what the catalogue sells for real money is paid by a receipt; anything else is
    // bought with currency through the purchase call, which takes its price.
    const std::optional<std::uint32_t> price = RealMoneyPrice(context, request.ProductId);
    if (!price) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND,
                                         "No product " + request.ProductId + " is sold for real money");
    }
    // A service without a verifier refuses every receipt, and testing for it first keeps an empty
    // one from being called. This runs before the search for an earlier purchase, so a resent
    // transaction needs a vouched receipt too.
    if (!verifier || !verifier({request.ProductId, request.TransactionId, request.Receipt})) {
        Platform::Log::Warning(
            "[StoreFunctions] - ValidatePurchase: receipt refused (ProductId: {0}) "
            "(TransactionId: {1})",
            request.ProductId, request.TransactionId);
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The store does not vouch for the receipt");
    }
    // The search uses the transaction id alone, without account or product, so one id is granted
    // once across all callers. It has to stay ahead of GrantItem, or a resend would grant the
    // product again.
    if (context.Store().FindPurchase(request.TransactionId))
        return Answer(context, request, "The purchase was granted before");

    context.Economy().GrantItem(context.CallerId(), std::nullopt, request.ProductId, context.NowMs(),
                                REAL_MONEY, *price);
    const PurchaseRecord record{context.CallerId(),
                                request.ProductId,
                                request.TransactionId,
                                REAL_MONEY,
                                static_cast<std::int64_t>(*price),
                                context.NowMs()};
    // A record that cannot be kept answers an error and not Success, since later calls rely on it
    // to recognise the transaction.
    if (!context.Store().RecordPurchase(record))
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The purchase could not be kept");
    return Answer(context, request, "Success");
}

}  // namespace

void AddStoreFunctions(BackendService& service) {
    // The verifier is the service's for its whole life; the handler keeps its own copy.
    service.RegisterFunction(ValidateContract::NAME,
                             [verifier = service.Options().receiptVerifier](CloudFunctionContext& context,
                                                                            const Json& parameters) {
                                 return ValidatePurchase(verifier, context, parameters);
                             });
}

}  // namespace Tessaly::BackendSim
