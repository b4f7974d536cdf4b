/*
 * Takes the gem payments for entering and continuing a DezaZevor run, and remembers what is needed
 * to charge each continue once. Both handlers turn the title data into Rules, check the request
 * against them, spend the gems and only then write the Run record to the player's internal data.
 * EnterWithGem must have succeeded before ContinueWithGem finds a run. A payment the gems do not
 * cover is still a Success envelope, with IsSuccess false and the stored run untouched.
 */
#include "backendsim/DezaZevorFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"
#include "backendsim/ProfileFunctions.h"
#include "contracts/DezaZevorContinueWithGem.h"
#include "contracts/DezaZevorEnterWithGem.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;

constexpr const char* CONFIG_KEY = "DezaZevorConfig_v4";
constexpr const char* RUN_KEY = "DezaZevorRun";
constexpr const char* GOLD = "GO";
constexpr const char* GEM = "GM";
constexpr std::int64_t STARTING_LEVEL = 1;

// ReadRules keeps EveryGuaranteeRoundCount at 1 or more because MostFouls divides by it. With 30
// rounds and a guarantee every 5, 30 - 30 / 5 gives 24; with a guarantee every round it gives 0,
// and no continue is accepted.
struct Rules {
    int UnlockLevel = 0;
    int GemEntryCost = 0;
    int BaseContinueWithGemCost = 0;
    int TotalRoundCount = 0;
    int EveryGuaranteeRoundCount = 1;

    // The most rounds of a run that can hold a foul: every round but the guaranteed ones.
    int MostFouls() const { return TotalRoundCount - TotalRoundCount / EveryGuaranteeRoundCount; }
};

// The run the server opened at the last paid entry.
struct Run {
    // The FoulCardCount of the last continue paid in this run; 0 before the first.
    int LastPaidFoulCardCount = 0;
    TESSALY_JSON_FIELDS(LastPaidFoulCardCount)
};

// Reads the number as 64 bits before the range check, so 3000000000 is turned away instead of
// being cut down to an int. A missing key, a text or a number written as 5.0 also gives nothing.
std::optional<int> Whole(const Json& object, const char* key, int min) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < min || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Gives either complete Rules or a finished refusal the handler can return as it is. One bad field
// refuses the whole configuration, so no price falls back to the 0 in Rules.
std::variant<Rules, CloudFunctionResult> ReadRules(const CloudFunctionContext& context) {
    auto fail = [](const char* why) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, why);
    };
    std::optional<std::string> text = context.TitleData(CONFIG_KEY);
    if (!text) return fail("The DezaZevor configuration is missing");
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return fail("The DezaZevor configuration does not read");
    std::optional<int> unlock = Whole(json, "UnlockLevel", std::numeric_limits<int>::min());
    std::optional<int> entry = Whole(json, "GemEntryCost", 0);
    std::optional<int> base = Whole(json, "BaseContinueWithGemCost", 0);
    std::optional<int> rounds = Whole(json, "TotalRoundCount", std::numeric_limits<int>::min());
    std::optional<int> series = Whole(json, "EveryGuaranteeRoundCount", 1);
    if (!unlock || !entry || !base || !rounds || !series)
        return fail("The DezaZevor configuration does not read");
    return Rules{*unlock, *entry, *base, *rounds, *series};
}

// A record that does not read counts as no run, so ContinueWithGem answers CONFLICT until the next
// paid entry writes a new one.
std::optional<Run> ReadRun(CloudFunctionContext& context) {
    std::optional<std::string> text = context.InternalData(RUN_KEY);
    if (!text) return std::nullopt;
    Platform::JsonResult<Run> read = Platform::JsonCodec::FromJson<Run>(Json::parse(*text, nullptr, false));
    if (!read.Ok()) return std::nullopt;
    return *read.value;
}

void WriteRun(CloudFunctionContext& context, const Run& run) {
    context.SetInternalData(RUN_KEY, Platform::JsonCodec::Write(run).dump());
}

std::map<std::string, int> Balances(CloudFunctionContext& context) {
    return {{GOLD, context.Balance(GOLD)}, {GEM, context.Balance(GEM)}};
}

// ceil(2^(f - 1) x base) in single precision, as the device works it out; nothing when no
// balance could hold it.
std::optional<int> ContinuePrice(int foulCardCount, int base) {
    const float price =
        std::ceil(std::exp2(static_cast<float>(foulCardCount - 1)) * static_cast<float>(base));
    // The limit as a float is 2147483648, one above the largest int, so the strict comparison lets
    // through only what the cast can hold. The negated form also refuses infinity and NaN, which a
    // very high count can produce. Base 10 and count 4 give 8 x 10 = 80.
    if (!(price < static_cast<float>(std::numeric_limits<int>::max()))) return std::nullopt;
    return static_cast<int>(price);
}

// --- the functions ---

CloudFunctionResult EnterWithGem(CloudFunctionContext& context, const Json&) {
    auto rules = ReadRules(context);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&rules)) return *refusal;
    const Rules& config = std::get<Rules>(rules);
    if (StoredProfileLevel(context).value_or(STARTING_LEVEL) < config.UnlockLevel)
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED, "DezaZevor is not unlocked yet");
    Contracts::DezaZevorEnterWithGem::Reply reply;
    reply.IsSuccess = context.Spend(GEM, config.GemEntryCost);
    // Only a paid entry resets the run; a refused one leaves the earlier run and its last paid
    // count in place.
    if (reply.IsSuccess) WriteRun(context, Run{});
    reply.Balance = Balances(context);
    return CloudFunctionResult::Success(reply);
}

CloudFunctionResult ContinueWithGem(CloudFunctionContext& context, const Json& parameters) {
    auto rules = ReadRules(context);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&rules)) return *refusal;
    const Rules& config = std::get<Rules>(rules);
    FunctionParameters in(parameters);
    const auto foulCardCount = static_cast<int>(in.Int("FoulCardCount", 1, std::max(0, config.MostFouls())));
    if (!in.Ok()) return in.Fail();
    std::optional<Run> run = ReadRun(context);
    if (!run) return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, "No DezaZevor run is open");
    // Counts must rise within a run but may skip: after 1, a count of 3 is accepted at four times
    // the base, and 2 is refused from then on.
    if (foulCardCount <= run->LastPaidFoulCardCount)
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                         "This foul of the run has been paid for already");
    Contracts::DezaZevorContinueWithGem::Reply reply;
    std::optional<int> price = ContinuePrice(foulCardCount, config.BaseContinueWithGemCost);
    reply.IsSuccess = price.has_value() && context.Spend(GEM, *price);
    if (reply.IsSuccess) WriteRun(context, Run{foulCardCount});
    reply.Balance = Balances(context);
    return CloudFunctionResult::Success(reply);
}

}  // namespace

void AddDezaZevorFunctions(BackendService& service) {
    service.RegisterFunction(Contracts::DezaZevorEnterWithGem::NAME, EnterWithGem);
    service.RegisterFunction(Contracts::DezaZevorContinueWithGem::NAME, ContinueWithGem);
}

}  // namespace Tessaly::BackendSim
