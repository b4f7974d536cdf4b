/*
 * Works out a player's season pass afresh for each call from the title data, the service's clock,
 * the purchase records and two tables. A call reads the config, OpenPass picks the season and
 * loads or restarts the stored record, the handler changes the Pass in memory, Save writes it
 * back, and Record turns it into the reply. A Pass points into the SeasonConfig it was opened
 * from, so the config has to outlive it. Premium ownership and track states are not stored, so
 * they follow the title data of the moment. AddSeasonPassFunctions makes the tables that the
 * handlers rely on.
 */
#include "backendsim/SeasonPassFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/ClaimTierReward.h"
#include "contracts/InitPlayerSeasonPassData.h"
#include "contracts/PurchaseSeasonPassTier.h"
#include "contracts/UpdateSeasonPassXp.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;
using PassState = Swishvale::Common::SeasonPassState;
using TrackState = Swishvale::Common::SeasonPassTierRewardState;

constexpr const char* CONFIG_KEY = "SeasonPassConfig_v4";
constexpr const char* PREMIUM_PRODUCT = "season_pass_premium";
constexpr const char* GEM = "GM";
// The most XP the debug function adds at once.
constexpr std::int64_t MAX_DEBUG_XP = 1'000'000;

const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS season_pass (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    season_id INTEGER NOT NULL,
    updated_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS season_pass_tiers (
    account_id INTEGER NOT NULL REFERENCES season_pass(account_id) ON DELETE CASCADE,
    tier_id INTEGER NOT NULL,
    xp INTEGER NOT NULL CHECK (xp >= 0),
    free_claimed INTEGER NOT NULL DEFAULT 0,
    premium_claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account_id, tier_id));
)sql";

// --- the title data ---

struct Tier {
    // Unique within its season, as ReadConfig refuses duplicates. Stored progress hangs on this
    // id, so changing an id in the title data detaches the XP and claims kept under the old one.
    int Id = 0;
    // The XP this tier needs by itself, not a running total: tiers of 100 and 200 take 300 XP
    // together. With 0 the tier is complete from the start.
    int RequiredXp = 0;
    // Whether the list holds at least one reward of a known kind. The rewards themselves are not
    // kept, since a claim only needs to know that there is something to claim.
    bool FreeHasRewards = false;
    bool PremiumHasRewards = false;
};

// The bounds are half-open. With StartMs 1000, EndMs 5000 and ClaimEndMs 8000, the instant 4999 is
// Active, 5000 is ExtraDuration and 8000 is Inactive.
struct Season {
    int Id = 0;
    std::int64_t StartMs = 0;
    std::int64_t EndMs = 0;
    // EndMs plus the claim-only time.
    std::int64_t ClaimEndMs = 0;
    // In title data order, which is the order XP fills them; the ids play no part in it.
    std::vector<Tier> Tiers;

    bool Holds(std::int64_t nowMs) const { return StartMs <= nowMs && nowMs < ClaimEndMs; }
    PassState StateAt(std::int64_t nowMs) const {
        if (StartMs <= nowMs && nowMs < EndMs) return PassState::Active;
        if (nowMs >= EndMs && nowMs < ClaimEndMs) return PassState::ExtraDuration;
        return PassState::Inactive;
    }
};

struct SeasonConfig {
    // Gems per missing XP, as the client holds it (a float).
    float GemValueOfXp = 0;
    // The order matters where seasons overlap: if one is still in its claim-only time when the
    // next starts, the earlier entry of the list holds the call.
    std::vector<Season> Seasons;

    // The season a call at that instant belongs to: the first one holding it.
    const Season* SeasonAt(std::int64_t ms) const {
        auto it = std::ranges::find_if(Seasons, [ms](const Season& season) { return season.Holds(ms); });
        // Points into Seasons, so it is valid only while this config lives and its list is
        // unchanged.
        return it == Seasons.end() ? nullptr : &*it;
    }
};

std::optional<int> Whole(const Json& object, const char* key, std::int64_t min) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    // The range is checked in 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping to a negative int.
    if (value < min || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Unix milliseconds of an ISO 8601 text. Missing, not a text and not parsable give the same empty
// result, which makes ReadConfig refuse the config.
std::optional<std::int64_t> Instant(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    std::optional<Platform::DateTime> parsed = Platform::DateTime::ParseIso8601(it->get<std::string>());
    if (!parsed) return std::nullopt;
    return parsed->ToUnixMs();
}

// A reward the client keeps: its Type names one of the four kinds, by name or decimal value.
bool IsKnownReward(const Json& reward) {
    if (!reward.is_object()) return false;
    auto type = reward.find("Type");
    if (type == reward.end()) return false;
    if (type->is_number_integer()) {
        const auto value = type->get<std::int64_t>();
        return value >= 0 && value <= 3;
    }
    if (!type->is_string()) return false;
    // The match is exact and minds the case: "Card" and "2" count, "card" and "02" do not.
    static const std::set<std::string> KINDS = {"GM", "GO", "Card", "Box", "0", "1", "2", "3"};
    return KINDS.contains(type->get<std::string>());
}

// Whether a track's list holds a reward; nothing when the list is not one.
std::optional<bool> HasRewards(const Json& tier, const char* key) {
    auto list = tier.find(key);
    // A missing or null list is a track without rewards, which is allowed; a value of another type
    // is a mistake in the title data and gives nothing instead.
    if (list == tier.end() || list->is_null()) return false;
    if (!list->is_array()) return std::nullopt;
    // Unknown kinds do not spoil the config. A list holding nothing else counts as empty, so its
    // track cannot be claimed.
    return std::ranges::any_of(*list, IsKnownReward);
}

// The season list as the server uses it: an empty list without the title data, a problem
// when it does not read.
std::variant<SeasonConfig, std::string> ReadConfig(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(CONFIG_KEY);
    // Missing title data is no error: the empty list holds no instant, so the calls go on as they
    // do between seasons.
    if (!text) return SeasonConfig{};
    // With exceptions off, malformed text parses to a discarded value, which is no object, so the
    // next check catches it as well.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::string("the season pass configuration does not read");
    SeasonConfig config;
    auto value = json.find("SeasonPassGemValueOfXp");
    // The upper bound is tested as a double because the value is narrowed to float afterwards;
    // 1e39 would not fit. A negative value would turn the price of a skip negative.
    if (value == json.end() || !value->is_number() || !std::isfinite(value->get<double>()) ||
        value->get<double>() < 0 || value->get<double>() > std::numeric_limits<float>::max())
        return std::string("SeasonPassGemValueOfXp is no number of gems");
    config.GemValueOfXp = value->get<float>();
    auto seasons = json.find("SeasonPassConfigList");
    if (seasons == json.end() || !seasons->is_array()) return std::string("SeasonPassConfigList is missing");
    for (const Json& item : *seasons) {
        if (!item.is_object()) return std::string("a season is no object");
        Season season;
        std::optional<int> id = Whole(item, "Id", std::numeric_limits<int>::min());
        std::optional<std::int64_t> start = Instant(item, "StartDate");
        std::optional<std::int64_t> end = Instant(item, "EndDate");
        std::optional<int> extra = Whole(item, "ExtraDuration", 0);
        auto tiers = item.find("TierDataList");
        // One bad season refuses the whole config rather than being left out. Leaving it out would
        // look to its players like a season that had ended, and their records could be started
        // over.
        if (!id || !start || !end || !extra || tiers == item.end() || !tiers->is_array())
            return std::string("a season does not read");
        season.Id = *id;
        season.StartMs = *start;
        season.EndMs = *end;
        // ExtraDuration is in seconds. It is widened before the product because 30 days, 2,592,000
        // s, are 2,592,000,000 ms, more than an int holds.
        season.ClaimEndMs = *end + static_cast<std::int64_t>(*extra) * 1000;
        std::set<int> tierIds;
        for (const Json& tierJson : *tiers) {
            if (!tierJson.is_object())
                return "a tier of season " + std::to_string(season.Id) + " is no object";
            std::optional<int> tierId = Whole(tierJson, "Id", std::numeric_limits<int>::min());
            std::optional<int> required = Whole(tierJson, "TierRequiredXp", 0);
            std::optional<bool> free = HasRewards(tierJson, "FreeRewardList");
            std::optional<bool> premium = HasRewards(tierJson, "PremiumRewardList");
            // The insert comes last, once tierId is known to hold a value, and its `second` is
            // false for an id seen before. Two tiers with one id would share their XP and claims.
            if (!tierId || !required || !free || !premium || !tierIds.insert(*tierId).second)
                return "a tier of season " + std::to_string(season.Id) + " does not read";
            season.Tiers.push_back({*tierId, *required, *free, *premium});
        }
        config.Seasons.push_back(std::move(season));
    }
    return config;
}

// --- the player's record ---

struct TierProgress {
    // XP put into this tier alone. AddXp stops at the tier's requirement, but a stored value can
    // lie above it after the title data lowered that requirement.
    std::int64_t Xp = 0;
    bool FreeClaimed = false;
    bool PremiumClaimed = false;
};

// The player's pass of the call's season, as this call sees it.
struct Pass {
    // Not owned. OpenPass sets it before handing out a pass, and the methods below use it without
    // a null check.
    const Season* Of = nullptr;
    std::map<int, TierProgress> Tiers;  // by tier id; a tier not listed has 0 XP, nothing claimed
    bool IsPremium = false;
    // True when this call started the record over. The skip and claim handlers then leave the
    // fresh record as it is and just report it.
    bool DidReset = false;
    PassState State = PassState::Inactive;

    // Adds an empty entry for a tier that has none, so the caller gets a reference to write
    // through. For reading, ProgressOf leaves the map alone.
    TierProgress& Progress(int tierId) { return Tiers[tierId]; }
    TierProgress ProgressOf(int tierId) const {
        auto it = Tiers.find(tierId);
        return it == Tiers.end() ? TierProgress{} : it->second;
    }
    bool IsComplete(const Tier& tier) const { return ProgressOf(tier.Id).Xp >= tier.RequiredXp; }
    // The first incomplete tier in list order, else the last; -1 without tiers.
    int CurrentIndex() const {
        // With requirements 100, 100, 100 and XP 100, 40, 0 the index is 1. With all three full it
        // is 2, as it is when just the last is open, so a caller has to ask IsComplete to tell
        // these apart.
        const std::vector<Tier>& tiers = Of->Tiers;
        for (std::size_t i = 0; i < tiers.size(); ++i)
            if (!IsComplete(tiers[i])) return static_cast<int>(i);
        return static_cast<int>(tiers.size()) - 1;
    }
    const Tier* FindTier(int tierId) const {
        auto it = std::ranges::find_if(Of->Tiers, [tierId](const Tier& tier) { return tier.Id == tierId; });
        return it == Of->Tiers.end() ? nullptr : &*it;
    }
};

// Writes the whole pass, not a difference: the season row is inserted or updated in place, then
// the tier rows are replaced. The season row comes first because the tier rows refer to it.
void Save(CloudFunctionContext& context, const Pass& pass) {
    SqliteDatabase& db = context.Store().Database();
    db.Execute(
        "INSERT INTO season_pass (account_id, season_id, updated_ms) VALUES (?, ?, ?) "
        "ON CONFLICT(account_id) DO UPDATE SET season_id = excluded.season_id, updated_ms = "
        "excluded.updated_ms",
        {context.CallerId(), pass.Of->Id, context.NowMs()});
    // Clears the rows of a former season too, and keeps the inserts below from meeting an existing
    // primary key.
    db.Execute("DELETE FROM season_pass_tiers WHERE account_id = ?", {context.CallerId()});
    for (const auto& [tierId, progress] : pass.Tiers) {
        // A tier without a row reads back as 0 XP and nothing claimed, so an empty entry needs
        // none.
        if (progress.Xp == 0 && !progress.FreeClaimed && !progress.PremiumClaimed) continue;
        db.Execute(
            "INSERT INTO season_pass_tiers (account_id, tier_id, xp, free_claimed, premium_claimed) "
            "VALUES (?, ?, ?, ?, ?)",
            {context.CallerId(), tierId, progress.Xp, progress.FreeClaimed, progress.PremiumClaimed});
    }
}

// Whether the player bought the premium pass while `season` was the season of the purchase.
bool BoughtPremium(CloudFunctionContext& context, const SeasonConfig& config, const Season& season) {
    for (const PurchaseRecord& purchase : context.Store().Purchases(context.CallerId())) {
        if (purchase.ProductId != PREMIUM_PRODUCT) continue;
        // The purchase time goes through the same lookup as a call, so a purchase in a season's
        // claim-only time counts for that season, and one made between seasons counts for none.
        const Season* bought = config.SeasonAt(purchase.PurchasedMs);
        if (bought && bought->Id == season.Id) return true;
    }
    return false;
}

// The caller's pass of the call's season, started over (and saved) when the stored one is of
// another season or there is none; nothing when no season holds the call.
std::optional<Pass> OpenPass(CloudFunctionContext& context, const SeasonConfig& config) {
    const Season* season = config.SeasonAt(context.NowMs());
    if (!season) return std::nullopt;
    Pass pass;
    pass.Of = season;
    pass.State = season->StateAt(context.NowMs());
    pass.IsPremium = BoughtPremium(context, config, *season);
    SqliteDatabase& db = context.Store().Database();
    std::optional<SqliteRow> stored =
        db.QueryOne("SELECT season_id FROM season_pass WHERE account_id = ?", {context.CallerId()});
    if (!stored || stored->at(0).Int() != season->Id) {
        pass.DidReset = true;
        // Saved at once so that the next call finds this season stored and does not report a reset
        // again. Tiers is still empty, so this writes the season row and removes the old tier
        // rows.
        Save(context, pass);
        return pass;
    }
    // Rows of tiers the title data no longer lists are loaded as well. Record leaves them out, but
    // Save writes them back, so their progress returns if the tier does.
    for (const SqliteRow& row : db.Query(
             "SELECT tier_id, xp, free_claimed, premium_claimed FROM season_pass_tiers WHERE account_id = ?",
             {context.CallerId()})) {
        const std::int64_t tierId = row.at(0).Int();
        if (tierId < std::numeric_limits<int>::min() || tierId > std::numeric_limits<int>::max()) continue;
        pass.Tiers[static_cast<int>(tierId)] = {std::max<std::int64_t>(0, row.at(1).Int()),
                                                row.at(2).Int() != 0, row.at(3).Int() != 0};
    }
    return pass;
}

// The order of the tests decides. A claimed track stays Claimed even if its rewards or the premium
// purchase no longer show, and a complete last tier is Claimable rather than Active although it is
// still the current one.
TrackState StateOf(bool claimed, bool hasRewards, bool owned, bool complete, bool current) {
    if (claimed) return TrackState::Claimed;
    if (!owned) return TrackState::Locked;
    if (complete) return hasRewards ? TrackState::Claimable : TrackState::Locked;
    return current ? TrackState::Active : TrackState::Locked;
}

Contracts::SeasonPassPlayerData Record(const Pass& pass) {
    Contracts::SeasonPassPlayerData record;
    record.Id = pass.Of->Id;
    record.IsPremium = pass.IsPremium;
    const int current = pass.CurrentIndex();
    for (std::size_t i = 0; i < pass.Of->Tiers.size(); ++i) {
        const Tier& tier = pass.Of->Tiers[i];
        const TierProgress progress = pass.ProgressOf(tier.Id);
        const bool complete = pass.IsComplete(tier);
        const bool isCurrent = static_cast<int>(i) == current;
        // XP is kept in 64 bits and sent as an int, so it is capped at the int maximum instead of
        // wrapping. The free track counts as owned by everyone.
        record.TierUserDataList.push_back(
            {tier.Id, static_cast<int>(std::min<std::int64_t>(progress.Xp, std::numeric_limits<int>::max())),
             StateOf(progress.FreeClaimed, tier.FreeHasRewards, true, complete, isCurrent),
             StateOf(progress.PremiumClaimed, tier.PremiumHasRewards, pass.IsPremium, complete, isCurrent)});
    }
    return record;
}

// While the season runs: `xp` into the current tier, tier by tier; the rest past the last
// tier is dropped. False when nothing was added.
bool AddXp(Pass& pass, std::int64_t xp) {
    // The test for empty tiers is needed because CurrentIndex is then -1, which would become a
    // huge index in the cast below.
    if (pass.State != PassState::Active || xp <= 0 || pass.Of->Tiers.empty()) return false;
    bool added = false;
    // With requirements of 100 each, XP 80, 0, 0 and `xp` 150, the tiers take 20, 100 and 30 and
    // end at 100, 100, 30.
    for (std::size_t i = static_cast<std::size_t>(pass.CurrentIndex()); i < pass.Of->Tiers.size() && xp > 0;
         ++i) {
        const Tier& tier = pass.Of->Tiers[i];
        TierProgress& progress = pass.Progress(tier.Id);
        // The inner max gives 0 for a tier holding more than it requires; a negative amount would
        // take XP away from it and add to the rest.
        const std::int64_t taken = std::min(xp, std::max<std::int64_t>(0, tier.RequiredXp - progress.Xp));
        // A later tier can be complete already, for example with a requirement of 0; the XP passes
        // on to the next one.
        if (taken == 0) continue;
        progress.Xp += taken;
        xp -= taken;
        added = true;
    }
    return added;
}

// The call's config, or its Fail answer (the title data does not read).
std::variant<SeasonConfig, CloudFunctionResult> ConfigOrFail(const CloudFunctionContext& context) {
    std::variant<SeasonConfig, std::string> config = ReadConfig(context);
    if (auto* problem = std::get_if<std::string>(&config)) {
        // The exact problem goes to the log, while the caller gets a general message.
        Platform::Log::Error("[SeasonPassFunctions] - ReadConfig: {0}: {1}", CONFIG_KEY, *problem);
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                         "The season pass configuration does not read");
    }
    return std::get<SeasonConfig>(std::move(config));
}

CloudFunctionResult Conflict(const std::string& why) {
    return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, why);
}

// --- the functions ---

CloudFunctionResult InitPlayerData(CloudFunctionContext& context, const Json&) {
    auto config = ConfigOrFail(context);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&config)) return *refusal;
    Contracts::InitPlayerSeasonPassData::Reply reply;
    // Between seasons the call still succeeds, with the record left empty.
    if (std::optional<Pass> pass = OpenPass(context, std::get<SeasonConfig>(config))) {
        reply.SeasonPassUserData = Record(*pass);
        reply.DidReset = pass->DidReset;
    }
    return CloudFunctionResult::Success(reply);
}

CloudFunctionResult PurchaseTier(CloudFunctionContext& context, const Json&) {
    auto read = ConfigOrFail(context);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    const SeasonConfig& config = std::get<SeasonConfig>(read);
    std::optional<Pass> pass = OpenPass(context, config);
    if (!pass) return Conflict("No season is running");
    Contracts::PurchaseSeasonPassTier::Reply reply;
    reply.DidReset = pass->DidReset;
    // After a reset nothing is bought and no gems are spent: the player asked for a tier of a
    // record that is gone. TierId stays at its default.
    if (!pass->DidReset) {
        if (pass->State != PassState::Active) return Conflict("The season is in its claim-only time");
        const int current = pass->CurrentIndex();
        // -1, for a season without tiers, has to be caught before it is used as an index. A
        // complete current tier means there is no incomplete one left.
        if (current < 0 || pass->IsComplete(pass->Of->Tiers[current]))
            return Conflict("Every tier is complete");
        const Tier& tier = pass->Of->Tiers[current];
        TierProgress& progress = pass->Progress(tier.Id);
        // The client's float widened before the product, so both sides name the same price.
        const double cost = std::ceil(static_cast<double>(tier.RequiredXp - progress.Xp) *
                                      static_cast<double>(config.GemValueOfXp));
        // The comparison is made before the cast, so a cost above the balance is refused without
        // being narrowed to int. A failed Spend gets the same answer, and the tier stays as it
        // was.
        if (cost > context.Balance(GEM) || !context.Spend(GEM, static_cast<int>(cost))) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ENOUGH_CURRENCY,
                                             "Not enough GM to skip tier " + std::to_string(tier.Id));
        }
        progress.Xp = tier.RequiredXp;
        Save(context, *pass);
        reply.TierId = tier.Id;
    }
    reply.SeasonPassUserData = Record(*pass);
    reply.RemainingGem = context.Balance(GEM);
    return CloudFunctionResult::Success(reply);
}

CloudFunctionResult ClaimTierReward(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    Contracts::ClaimTierReward::Request request;
    // The debug shape counts only without TierId; a request carrying both keys is read in the
    // usual form.
    if (parameters.is_object() && !parameters.contains("TierId") && parameters.contains("Tier")) {
        // The debug tools' shape, {Tier, Type "Free" or "Premium"}: the same claim, checked alike.
        request.TierId = static_cast<int>(in.Int("Tier"));
        request.IsPremium = in.OneOf("Type", {"Free", "Premium"}) == "Premium";
    } else {
        // These two calls are made for their checks, whose outcome Ok reports below; the values
        // themselves come from Read.
        in.Int("TierId");
        in.Bool("IsPremium");
        request = in.Read<Contracts::ClaimTierReward::Request>();
    }
    // Tested before OpenPass, so a malformed request cannot start a record over.
    if (!in.Ok()) return in.Fail();
    auto read = ConfigOrFail(context);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    std::optional<Pass> pass = OpenPass(context, std::get<SeasonConfig>(read));
    if (!pass) return Conflict("No season is running");
    Contracts::ClaimTierReward::Reply reply;
    reply.DidReset = pass->DidReset;
    if (!pass->DidReset) {
        const Tier* tier = pass->FindTier(request.TierId);
        if (!tier) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                             "Bad parameters: TierId: season " +
                                                 std::to_string(pass->Of->Id) + " has no tier " +
                                                 std::to_string(request.TierId));
        }
        const std::string track = std::string(request.IsPremium ? "premium" : "free") + " reward of tier " +
                                  std::to_string(tier->Id);
        // The refusals are tested in a fixed order, so a claim with several problems reports the
        // first: incomplete, no rewards, premium not bought, claimed already.
        if (!pass->IsComplete(*tier))
            return Conflict("Tier " + std::to_string(tier->Id) + " is not complete");
        if (!(request.IsPremium ? tier->PremiumHasRewards : tier->FreeHasRewards))
            return Conflict("The " + track + " holds nothing");
        if (request.IsPremium && !pass->IsPremium)
            return Conflict("The premium pass is not bought this season");
        TierProgress& progress = pass->Progress(tier->Id);
        // A reference into the pass, so setting it below changes what Save writes. The two tracks
        // of a tier are claimed independently.
        bool& claimed = request.IsPremium ? progress.PremiumClaimed : progress.FreeClaimed;
        if (claimed) return Conflict("The " + track + " is claimed already");
        claimed = true;
        Save(context, *pass);
        reply.TierId = tier->Id;
        reply.IsPremium = request.IsPremium;
    }
    reply.SeasonPassUserData = Record(*pass);
    return CloudFunctionResult::Success(reply);
}

// The record as the device keeps it, for the debug function's reply.
Contracts::SeasonPassUserData DeviceRecord(const Pass& pass) {
    // Built from Record, so the track states and capped XP agree with those the other replies
    // send; the season's state is added here.
    const Contracts::SeasonPassPlayerData record = Record(pass);
    Contracts::SeasonPassUserData device;
    device.Id = record.Id;
    device.IsPremium = record.IsPremium;
    device.State = pass.State;
    for (const Contracts::SeasonPassTierPlayerData& tier : record.TierUserDataList)
        device.TierUserDataList.push_back(
            {tier.Id, tier.Xp, {tier.FreeRewardState, false}, {tier.PremiumRewardState, false}});
    return device;
}

CloudFunctionResult UpdateXp(bool allowed, CloudFunctionContext& context, const Json& parameters) {
    // Refused before the parameters are read, so a server without the option gives this answer to
    // malformed requests too.
    if (!allowed) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "Season pass XP is only changed by matches on this server");
    }
    FunctionParameters in(parameters);
    in.Int("Xp", 0, MAX_DEBUG_XP);
    const Contracts::UpdateSeasonPassXp::Request request = in.Read<Contracts::UpdateSeasonPassXp::Request>();
    if (!in.Ok()) return in.Fail();
    auto read = ConfigOrFail(context);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&read)) return *refusal;
    Contracts::UpdateSeasonPassXp::Reply reply;
    if (std::optional<Pass> pass = OpenPass(context, std::get<SeasonConfig>(read))) {
        // An Xp of 0 is valid and simply returns the record. Nothing needs saving when no XP was
        // added, as OpenPass has already saved a fresh record.
        if (AddXp(*pass, request.Xp)) Save(context, *pass);
        reply.SeasonPassUserData = DeviceRecord(*pass);
    }
    return CloudFunctionResult::Success(reply);
}

}  // namespace

SeasonPassAfterMatch AddWonMatchSeasonXp(CloudFunctionContext& context, int xp) {
    std::variant<SeasonConfig, std::string> config = ReadConfig(context);
    if (auto* problem = std::get_if<std::string>(&config)) {
        // The match is paid all the same; only its season XP waits for readable title data.
        Platform::Log::Error("[SeasonPassFunctions] - AddWonMatchSeasonXp: {0}: {1}; no season XP added",
                             CONFIG_KEY, *problem);
        return {};
    }
    std::optional<Pass> pass = OpenPass(context, std::get<SeasonConfig>(config));
    if (!pass) return {};
    // A match won in a new season counts in its fresh record; the reply's DidReset has the
    // client take that record whole.
    if (AddXp(*pass, xp)) Save(context, *pass);
    // The record is returned even when no XP went in, as in the claim-only time or with the last
    // tier full.
    return {Record(*pass), pass->DidReset};
}

void AddSeasonPassFunctions(BackendService& service) {
    // A failure here is logged and the functions are registered all the same, so the names stay
    // known to the service.
    if (service.IsReady() && !service.Store().Database().ExecuteScript(SCHEMA))
        Platform::Log::Error(
            "[SeasonPassFunctions] - AddSeasonPassFunctions: the season pass tables could not be made");
    service.RegisterFunction(Contracts::InitPlayerSeasonPassData::NAME, InitPlayerData);
    service.RegisterFunction(Contracts::PurchaseSeasonPassTier::NAME, PurchaseTier);
    service.RegisterFunction(Contracts::ClaimTierReward::NAME, ClaimTierReward);
    // The option is copied into the lambda at registration, so changing it later has no effect on
    // this function.
    service.RegisterFunction(Contracts::UpdateSeasonPassXp::NAME,
                             [allowed = service.Options().allowSeasonPassXpUpdate](
                                 CloudFunctionContext& context, const Json& parameters) {
                                 return UpdateXp(allowed, context, parameters);
                             });
}

}  // namespace Tessaly::BackendSim
