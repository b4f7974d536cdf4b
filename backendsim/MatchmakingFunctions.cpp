#include "backendsim/MatchmakingFunctions.h"

#include <algorithm>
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
#include "backendsim/LeaderboardSeasons.h"
#include "backendsim/ProfileFunctions.h"
#include "backendsim/SeasonPassFunctions.h"
#include "contracts/MatchmakingAllowEnterMatch.h"
#include "contracts/MatchmakingEndMatch.h"
#include "contracts/MatchmakingEnterMatch.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;
constexpr const char* NORMAL = "Normal";
constexpr const char* MATCHMAKING_CONFIG = "MatchmakingConfig_v2";
// The server's own record of the player's matches: the open entry and the count of entries.
constexpr const char* MATCHES_KEY = "MatchmakingEntries";
// A player who has not reported a profile yet has the level every player starts with.
constexpr std::int64_t STARTING_LEVEL = 1;
// The countdown and the end of a match take a little more than its clock.
constexpr std::int64_t MATCH_MARGIN_MS = 5000;

constexpr const char* BOX_ITEM_CLASS = "TimedBox";

struct Amount {
    std::string Name;  // currency code or statistic name
    int Value = 0;
};

struct Court {
    std::string Id;
    bool ComingSoon = false;
    int RequiredLevel = 0;
    Amount Fee;
    // Season pass XP of a win.
    int XpWinValue = 0;
    std::vector<Amount> Currencies;
    std::vector<Amount> Statistics;
    std::vector<std::string> BoxIds;
};

// A court as the server can use it; nothing when one of its records does not read.
std::optional<Court> ReadCourt(const Json& json, const TitleContent& content) {
    if (!json.is_object()) return std::nullopt;
    Court court;
    auto text = [](const Json& object, const char* key) -> std::optional<std::string> {
        auto it = object.find(key);
        if (it == object.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto whole = [](const Json& object, const char* key) -> std::optional<int> {
        auto it = object.find(key);
        if (it == object.end() || !it->is_number_integer()) return std::nullopt;
        const auto value = it->get<std::int64_t>();
        if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    };
    auto amount = [&](const Json& object, const char* nameKey, bool currency) -> std::optional<Amount> {
        if (!object.is_object()) return std::nullopt;
        std::optional<std::string> name = text(object, nameKey);
        std::optional<int> value = whole(object, "Value");
        if (!name || name->empty() || !value) return std::nullopt;
        if (currency && !content.IsCurrency(*name)) return std::nullopt;
        return Amount{*name, *value};
    };

    std::optional<std::string> id = text(json, "Id");
    if (!id) return std::nullopt;
    court.Id = *id;
    auto comingSoon = json.find("AllowShowComingSoon");
    court.ComingSoon = comingSoon != json.end() && comingSoon->is_boolean() && comingSoon->get<bool>();

    auto entry = json.find("CourtEntryRequirementsConfig");
    if (entry == json.end() || !entry->is_object()) return std::nullopt;
    std::optional<int> level = whole(*entry, "RequiredLevel");
    auto fee = entry->find("CurrencyRequirementsConfig");
    if (!level || fee == entry->end()) return std::nullopt;
    std::optional<Amount> feeAmount = amount(*fee, "VCType", true);
    if (!feeAmount) return std::nullopt;
    court.RequiredLevel = *level;
    court.Fee = *feeAmount;

    auto rewards = json.find("RewardConfig");
    if (rewards == json.end() || !rewards->is_object()) return std::nullopt;
    auto list = [](const Json& object, const char* key) -> const Json* {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return nullptr;
        return &*it;
    };
    if (const Json* xp = list(*rewards, "XpRewardConfig")) {
        if (!xp->is_object()) return std::nullopt;
        if (xp->contains("XpWinValue")) {
            std::optional<int> win = whole(*xp, "XpWinValue");
            if (!win) return std::nullopt;
            court.XpWinValue = *win;
        }
    }
    if (const Json* currencies = list(*rewards, "CurrencyRewardConfigList")) {
        if (!currencies->is_array()) return std::nullopt;
        for (const Json& item : *currencies) {
            std::optional<Amount> reward = amount(item, "VCType", true);
            if (!reward) return std::nullopt;
            court.Currencies.push_back(*reward);
        }
    }
    if (const Json* statistics = list(*rewards, "LeaderboardStatisticsConfigList")) {
        if (!statistics->is_array()) return std::nullopt;
        for (const Json& item : *statistics) {
            std::optional<Amount> reward = amount(item, "StatName", false);
            if (!reward) return std::nullopt;
            court.Statistics.push_back(*reward);
        }
    }
    if (const Json* boxes = list(json, "BoxDropRateList")) {
        if (!boxes->is_array()) return std::nullopt;
        for (const Json& item : *boxes) {
            if (!item.is_object()) return std::nullopt;
            std::optional<std::string> boxId = text(item, "BoxId");
            if (!boxId || boxId->empty()) return std::nullopt;
            court.BoxIds.push_back(*boxId);
        }
    }
    return court;
}

// The least and the most of the configured match lengths, each with the margin of a match's
// countdown and end; none when no length reads.
std::optional<MatchLengths> ReadLengths(const Json& config) {
    if (!config.is_object()) return std::nullopt;
    std::optional<MatchLengths> lengths;
    auto matchConfig = config.find("MatchConfig");
    if (matchConfig == config.end() || !matchConfig->is_object()) return std::nullopt;
    for (const char* key : {"MatchDuration", "ManipulatedMatchDuration", "TutorialMatchDuration"}) {
        auto duration = matchConfig->find(key);
        if (duration == matchConfig->end() || !duration->is_number()) continue;
        const double seconds = duration->get<double>();
        if (!(seconds > 0) || seconds > 24 * 3600) continue;
        const auto whole = static_cast<std::int64_t>(seconds * 1000) + MATCH_MARGIN_MS;
        if (!lengths)
            lengths = MatchLengths{whole, whole};
        else
            lengths = MatchLengths{std::min(lengths->ShortestMs, whole), std::max(lengths->LongestMs, whole)};
    }
    return lengths;
}

Json MatchmakingConfig(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(MATCHMAKING_CONFIG);
    return text ? Json::parse(*text, nullptr, false) : Json();
}

// What a matchmaking call has checked before it acts: the court and the shortest match.
struct MatchSetting {
    Court CourtConfig;
    std::int64_t ShortestMatchMs = 0;
};

// The matchmaking parameters every call carries, read into the function's request, and the
// court they name. Fail 400 for another match type, or a court that is unknown or not yet
// open; Fail 500 when the configuration itself does not read.
template <typename TRequest>
std::variant<MatchSetting, CloudFunctionResult> ReadMatch(CloudFunctionContext& context,
                                                          FunctionParameters& in, TRequest& request) {
    in.OneOf("MatchType", {NORMAL});
    in.Text("CourtId");
    request = in.Read<TRequest>();
    if (!in.Ok()) return in.Fail();
    const std::string& courtId = request.CourtId;

    const auto serverError = [](const std::string& why) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, why);
    };
    const Json config = MatchmakingConfig(context);
    if (!config.is_object()) return serverError("The matchmaking configuration is missing");

    std::optional<MatchLengths> lengths = ReadLengths(config);
    if (!lengths) return serverError("The match lengths are missing");

    auto courts = config.find("CourtConfigList");
    if (courts == config.end() || !courts->is_array()) return serverError("The court list is missing");
    for (const Json& json : *courts) {
        if (!json.is_object() || json.value("Id", Json()) != courtId) continue;
        std::optional<Court> court = ReadCourt(json, context.Content());
        if (!court) return serverError("The court \"" + courtId + "\" does not read");
        if (court->ComingSoon) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                             "Bad parameters: CourtId: \"" + courtId + "\" is not open yet");
        }
        return MatchSetting{std::move(*court), lengths->ShortestMs};
    }
    return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                     "Bad parameters: CourtId: unknown court \"" + courtId + "\"");
}

std::int64_t PlayerLevel(CloudFunctionContext& context) {
    return StoredProfileLevel(context).value_or(STARTING_LEVEL);
}

bool MayEnter(CloudFunctionContext& context, const Court& court) {
    return PlayerLevel(context) >= court.RequiredLevel && context.Balance(court.Fee.Name) >= court.Fee.Value;
}

// --- the entries ---

struct OpenEntry {
    std::string CourtId;
    std::int64_t EnteredMs = 0;
    // Entered after a watched advert: no fee was taken.
    bool WithAd = false;
    TESSALY_JSON_FIELDS(CourtId, EnteredMs, WithAd)
};

// The server's own record of the player's normal matches. A player has one open entry at a
// time; records of earlier versions may list more, of which only the newest (the last) counts.
struct MatchRecord {
    std::vector<OpenEntry> OpenEntries;
    // Every entry recorded, by fee or by advert: the matches the server knows of.
    std::int64_t EnteredCount = 0;
    TESSALY_JSON_FIELDS(OpenEntries, EnteredCount)
};

MatchRecord ReadMatches(CloudFunctionContext& context) {
    std::optional<std::string> text = context.InternalData(MATCHES_KEY);
    if (!text) return {};
    Platform::JsonResult<MatchRecord> read =
        Platform::JsonCodec::FromJson<MatchRecord>(Json::parse(*text, nullptr, false));
    return read.Ok() ? std::move(*read.value) : MatchRecord{};
}

void WriteMatches(CloudFunctionContext& context, const MatchRecord& record) {
    context.SetInternalData(MATCHES_KEY, Platform::JsonCodec::Write(record).dump());
}

// --- the functions ---

// {"MatchType": "Normal", "CourtId"}: whether the player's level reaches the court's and the
// balance in the fee's currency covers the fee. Changes nothing. Reply: AllowEnterMatch,
// CourtId, VirtualCurrency (the fee's currency) and Balance (its balance).
CloudFunctionResult AllowEnterMatch(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    Contracts::MatchmakingAllowEnterMatch::Request request;
    auto match = ReadMatch(context, in, request);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&match)) return *refusal;
    const Court& court = std::get<MatchSetting>(match).CourtConfig;
    return CloudFunctionResult::Success(Contracts::MatchmakingAllowEnterMatch::Reply{
        MayEnter(context, court), court.Id, court.Fee.Name, context.Balance(court.Fee.Name)});
}

// {"MatchType": "Normal", "CourtId", "WithAd" (bool, false when left out)}: checks the court's
// level again and, unless a watched advert stands for it, takes the fee; then opens the
// player's one entry of the court, closing an earlier one unpaid. Fail 403 below the court's
// level, 402 when the fee is not covered. Reply: CourtId, VirtualCurrency, Balance (after the
// fee).
CloudFunctionResult EnterMatch(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.OptionalBool("WithAd");
    Contracts::MatchmakingEnterMatch::Request request;
    auto match = ReadMatch(context, in, request);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&match)) return *refusal;
    const bool withAd = request.WithAd;
    const Court& court = std::get<MatchSetting>(match).CourtConfig;
    if (PlayerLevel(context) < court.RequiredLevel) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The court needs level " + std::to_string(court.RequiredLevel));
    }
    if (!withAd && !context.Spend(court.Fee.Name, court.Fee.Value)) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ENOUGH_CURRENCY,
                                         "Not enough " + court.Fee.Name + " for the entry fee");
    }
    MatchRecord record = ReadMatches(context);
    record.OpenEntries = {{court.Id, context.NowMs(), withAd}};
    ++record.EnteredCount;
    WriteMatches(context, record);
    return CloudFunctionResult::Success(
        Contracts::MatchmakingEnterMatch::Reply{court.Id, court.Fee.Name, context.Balance(court.Fee.Name)});
}

// Uses up the open entry a won match of the court ends: the player's newest entry, of that
// court and at least a shortest match old. False, using nothing, without one: no entry was
// made, it was of another court, it is used up already, or the end is early.
bool UseEntry(MatchRecord& record, const std::string& courtId, std::int64_t nowMs, std::int64_t shortestMs) {
    if (record.OpenEntries.empty()) return false;
    const OpenEntry& entry = record.OpenEntries.back();
    if (entry.CourtId != courtId || nowMs - entry.EnteredMs < shortestMs) return false;
    record.OpenEntries.clear();
    return true;
}

std::optional<int> MaxInventoryBoxCount(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(BoxItems::BOX_CONFIG);
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    auto count = config.find("MaxInventoryBoxCount");
    if (count == config.end() || !count->is_number_integer()) return std::nullopt;
    const auto value = count->get<std::int64_t>();
    if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<CloudFunctionResult> GrantMatchBox(CloudFunctionContext& context, const std::string& courtId,
                                                 const std::string& boxId,
                                                 Contracts::MatchmakingEndMatch::Reply& reply) {
    BackendStore& store = context.Store();
    const std::int64_t now = context.NowMs();
    bool droppedWithoutSlot = false;
    if (!boxId.empty()) {
        std::optional<int> slots = MaxInventoryBoxCount(context);
        if (!slots)
            return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                             "The box configuration is missing");
        const std::vector<OwnedItem> items = store.Items(context.CallerId());
        const auto timed = std::ranges::count_if(items, BoxItems::IsTimedBox);
        reply.ItemId = boxId;
        if (timed < *slots) {
            OwnedItem box;
            box.ItemId = boxId;
            box.ItemClass = BOX_ITEM_CLASS;
            box.CatalogVersion = context.Content().PrimaryCatalogVersion();
            box.PurchaseMs = now;
            std::optional<OwnedItem> added = store.AddItem(context.CallerId(), box);
            if (!added)
                return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                                 "The box could not be kept");
            store.SetItemCustomData(added->Row, BoxItems::ITEM_INFORMATION, BoxItems::BOX_ITEM_INFORMATION);
            store.SetItemCustomData(added->Row, BoxItems::BOX_TYPE, BoxItems::TIMED);
            store.SetItemCustomData(added->Row, BoxItems::COURT_ID, courtId);
            reply.AddedInstanceId = added->InstanceId;
            reply.GiveBoxRewardSuccess = true;
        } else {
            const Json drop = {{"BoxId", boxId}, {"CourtId", courtId}, {"DroppedMs", now}};
            context.SetInternalData(BoxItems::SLOT_FULL_DROP, drop.dump());
            droppedWithoutSlot = true;
        }
    }
    // Only the last end's drop may be opened: an end that dropped none without a slot ends
    // the earlier one's offer.
    if (!droppedWithoutSlot && context.InternalData(BoxItems::SLOT_FULL_DROP))
        context.SetInternalData(BoxItems::SLOT_FULL_DROP, "{}");

    return std::nullopt;
}

std::optional<MatchLengths> ReadMatchLengths(const CloudFunctionContext& context) {
    return ReadLengths(MatchmakingConfig(context));
}

std::optional<std::vector<std::string>> NormalCourtBoxIds(const CloudFunctionContext& context,
                                                          const std::string& courtId) {
    const Json config = MatchmakingConfig(context);
    if (!config.is_object()) return std::nullopt;
    auto courts = config.find("CourtConfigList");
    if (courts == config.end() || !courts->is_array()) return std::nullopt;
    for (const Json& json : *courts) {
        if (!json.is_object() || json.value("Id", Json()) != courtId) continue;
        std::optional<Court> court = ReadCourt(json, context.Content());
        if (!court) return std::nullopt;
        return court->BoxIds;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> NormalCourtStatistics(const CloudFunctionContext& context,
                                                              const std::string& courtId) {
    const Json config = MatchmakingConfig(context);
    if (!config.is_object()) return std::nullopt;
    auto courts = config.find("CourtConfigList");
    if (courts == config.end() || !courts->is_array()) return std::nullopt;
    for (const Json& json : *courts) {
        if (!json.is_object() || json.value("Id", Json()) != courtId) continue;
        std::optional<Court> court = ReadCourt(json, context.Content());
        if (!court || court->ComingSoon) return std::nullopt;
        std::vector<std::string> names;
        for (const Amount& statistic : court->Statistics) names.push_back(statistic.Name);
        return names;
    }
    return std::nullopt;
}

namespace {

// {"MatchType": "Normal", "CourtId", "BoxId" (empty or a box of the court's table),
// "IsTutorialMatch" (bool)}: a won match. Uses up its entry, so one entry pays one end (Fail
// 409 when there is none to use, see UseEntry), and grants the court's currencies and
// statistics and, unless it was the tutorial match, the box: into a free box slot as a timed
// box of the court, or, with every slot taken, only named in the reply (GiveBoxRewardSuccess
// false) and kept as the slot-full drop. While the season pass runs, the court's XpWinValue
// goes into it (AddWonMatchSeasonXp). Reply: VirtualCurrency (code -> balance), Inventory,
// ItemId, AddedInstanceId, GiveBoxRewardSuccess, SeasonPassUserData (none without a season),
// DidSeasonPassReset.
CloudFunctionResult EndMatch(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("BoxId", true);
    in.Bool("IsTutorialMatch");
    Contracts::MatchmakingEndMatch::Request request;
    auto match = ReadMatch(context, in, request);
    if (auto* refusal = std::get_if<CloudFunctionResult>(&match)) return *refusal;
    const std::string& boxId = request.BoxId;
    const bool isTutorialMatch = request.IsTutorialMatch;
    const auto& [court, shortestMs] = std::get<MatchSetting>(match);
    if (!boxId.empty() && std::ranges::find(court.BoxIds, boxId) == court.BoxIds.end()) {
        return CloudFunctionResult::Fail(
            CloudFunctionStatus::BAD_PARAMETERS,
            "Bad parameters: BoxId: \"" + boxId + "\" is no box of court " + court.Id);
    }

    const std::int64_t now = context.NowMs();
    MatchRecord record = ReadMatches(context);
    if (!UseEntry(record, court.Id, now, shortestMs)) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                         "No match of court " + court.Id + " can end now");
    }
    WriteMatches(context, record);

    for (const Amount& reward : court.Currencies) {
        if (!context.Store().ChangeBalance(context.CallerId(), reward.Name, reward.Value)) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                             "The " + reward.Name + " balance would leave its range");
        }
    }
    BackendStore& store = context.Store();
    for (const Amount& reward : court.Statistics) {
        // A win after a calendar board's reset counts in the new period.
        const unsigned version = LeaderboardSeasons::Advance(store, context.Content(), reward.Name, now);
        const std::int64_t value =
            static_cast<std::int64_t>(
                store.StatisticValue(context.CallerId(), reward.Name, version).value_or(0)) +
            reward.Value;
        if (value > std::numeric_limits<int>::max()) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                             "The statistic " + reward.Name + " would leave its range");
        }
        store.SetStatistic(context.CallerId(), reward.Name, version, static_cast<int>(value), now);
    }

    Contracts::MatchmakingEndMatch::Reply reply;
    if (std::optional<CloudFunctionResult> failed =
            GrantMatchBox(context, court.Id, isTutorialMatch ? std::string() : boxId, reply))
        return *failed;

    SeasonPassAfterMatch season = AddWonMatchSeasonXp(context, court.XpWinValue);
    reply.SeasonPassUserData = std::move(season.Record);
    reply.DidSeasonPassReset = season.DidReset;

    for (const auto& [code, amount] : store.Balances(context.CallerId()))
        reply.VirtualCurrency[code] = amount;
    for (const OwnedItem& item : store.Items(context.CallerId()))
        reply.Inventory.push_back(ToItemInstance(item));
    return CloudFunctionResult::Success(reply);
}

}  // namespace

std::int64_t RecordedMatchEntries(CloudFunctionContext& context) {
    return ReadMatches(context).EnteredCount;
}

void AddMatchmakingFunctions(BackendService& service) {
    service.RegisterFunction(Contracts::MatchmakingAllowEnterMatch::NAME, AllowEnterMatch);
    service.RegisterFunction(Contracts::MatchmakingEnterMatch::NAME, EnterMatch);
    service.RegisterFunction(Contracts::MatchmakingEndMatch::NAME, EndMatch);
}

}  // namespace Tessaly::BackendSim
