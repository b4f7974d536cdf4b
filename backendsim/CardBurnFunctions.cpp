/*
 * Registers the server function that turns card counts into gems for coins. Process checks the
 * three counts, reads the price and reward tables from title data, compares the caller's level
 * with the unlock level, and only then touches the balances. Nothing is kept between calls except
 * the count cap captured at registration, so a changed configuration applies from the next call
 * that reads it.
 */
#include "backendsim/CardBurnFunctions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"
#include "backendsim/ProfileFunctions.h"
#include "contracts/ProcessCardBurn.h"

namespace Tessaly::BackendSim {
namespace {

using Contract = Swishvale::Contracts::ProcessCardBurn;
constexpr const char* CARD_BURN_CONFIG = "CardBurnConfig_v2";
constexpr const char* GOLD = "GO";
constexpr const char* GEM = "GM";
// A player who never kept a profile is at the first level.
constexpr std::int64_t STARTING_LEVEL = 1;

// One copy's coins or gems by rarity.
struct RarityAmounts {
    std::int64_t Common = 0;
    std::int64_t Rare = 0;
    std::int64_t Epic = 0;
};
// What ReadConfig hands to Process once the whole block has proved readable; a half-read
// configuration never gets this far.
struct BurnConfig {
    std::int64_t UnlockLevel = 0;
    RarityAmounts Price;
    RarityAmounts Reward;
};

// The amounts of one block; none unless each is a whole number of at least 0 (a rarity left
// out costs and gives nothing).
std::optional<RarityAmounts> ReadAmounts(const Json& config, const char* key) {
    // A missing key gives a null value here, which the object test then turns into none.
    const Json block = config.value(key, Json());
    if (!block.is_object()) return std::nullopt;
    RarityAmounts amounts;
    for (auto [name, target] : {std::pair{"Common", &amounts.Common}, std::pair{"Rare", &amounts.Rare},
                                std::pair{"Epic", &amounts.Epic}}) {
        // A fraction such as 1.5 is no integer, so it voids the whole configuration rather than
        // being rounded.
        const Json value = block.value(name, Json(0));
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0) return std::nullopt;
        *target = value.get<std::int64_t>();
    }
    return amounts;
}

// The server's own config; none when it is missing, does not read or lacks a price or a reward.
std::optional<BurnConfig> ReadConfig(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(CARD_BURN_CONFIG);
    // With exceptions turned off, broken text parses to a discarded value, which fails the object
    // test just as missing title data does. That test must come before value(), which throws on
    // anything but an object.
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    // Left out, the unlock level is 0, below STARTING_LEVEL, so a player without a profile may
    // burn too.
    const Json unlock = config.value("UnlockLevel", Json(0));
    std::optional<RarityAmounts> price = ReadAmounts(config, "PriceConfig");
    std::optional<RarityAmounts> reward = ReadAmounts(config, "RewardConfig");
    if (!unlock.is_number_integer() || !price || !reward) return std::nullopt;
    return BurnConfig{unlock.get<std::int64_t>(), *price, *reward};
}

// With prices 10, 20 and 50, burning 3 common and 1 epic card costs 10 * 3 + 20 * 0 + 50 * 1 = 80.
std::int64_t Total(const RarityAmounts& amounts, std::int64_t common, std::int64_t rare, std::int64_t epic) {
    return amounts.Common * common + amounts.Rare * rare + amounts.Epic * epic;
}

CloudFunctionResult Process(int maxCount, CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const std::int64_t common = in.Int("CommonCardCount", 0, maxCount);
    const std::int64_t rare = in.Int("RareCardCount", 0, maxCount);
    const std::int64_t epic = in.Int("EpicCardCount", 0, maxCount);
    if (!in.Ok()) return in.Fail();
    // Each count may be 0 on its own, so an empty burn is caught only by the sum.
    if (common + rare + epic < 1)
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS, "No card to burn");

    std::optional<BurnConfig> config = ReadConfig(context);
    if (!config)
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "Card burning is not configured");
    const std::int64_t level = StoredProfileLevel(context).value_or(STARTING_LEVEL);
    if (level < config->UnlockLevel) {
        return CloudFunctionResult::Fail(
            CloudFunctionStatus::NOT_ALLOWED,
            "Card burning opens at level " + std::to_string(config->UnlockLevel));
    }

    // Both totals stay 64-bit until they have been compared with the int range.
    const std::int64_t price = Total(config->Price, common, rare, epic);
    const std::int64_t reward = Total(config->Reward, common, rare, epic);
    Contract::Reply reply;
    // A gem balance the reward would carry past the int range refuses the burn like short coins.
    const bool fits = price <= std::numeric_limits<int>::max() &&
                      reward <= std::numeric_limits<int>::max() - context.Balance(GEM);
    // The range test stands first, so the casts see only totals that fit and no coins go for a
    // reward that could not be added.
    if (fits && context.Spend(GOLD, static_cast<int>(price))) {
        context.Grant(GEM, static_cast<int>(reward));
        reply.IsSuccess = true;
    }
    // Read after the exchange, so the reply shows the new balances, or the untouched ones when
    // IsSuccess stayed false. Both cases answer as a successful call.
    reply.Balance = {{GOLD, context.Balance(GOLD)}, {GEM, context.Balance(GEM)}};
    return CloudFunctionResult::Success(reply);
}

}  // namespace

// The cap is copied into the handler, so options changed after registration do not reach it.
void AddCardBurnFunctions(BackendService& service) {
    service.RegisterFunction(Contract::NAME, [maxCount = service.Options().maxCardBurnCount](
                                                 CloudFunctionContext& context, const Json& parameters) {
        return Process(maxCount, context, parameters);
    });
}

}  // namespace Tessaly::BackendSim
