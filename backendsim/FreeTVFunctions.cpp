/*
 * Tracks and pays the Free TV rewards: currency and card ladders with a renewing allowance, boxes
 * advanced one claim at a time, and character card packs with a rest period. Each handler parses
 * the title data into a Config, and ReadState then merges the player's stored record with it,
 * renewing what has ended. The handlers change that State in place, and WriteState stores it whole
 * at the end, so a refusal on the way leaves the record as it was. ReadState must come before the
 * lookups, which rely on its having an entry for everything configured.
 */
#include "backendsim/FreeTVFunctions.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/GetFreeTVRewardData.h"
#include "contracts/GiveFreeTVBoxReward.h"
#include "contracts/GiveFreeTVCharacterCardPackReward.h"
#include "contracts/GiveFreeTVReward.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;
using Platform::DateTime;
using State = Contracts::GetFreeTVRewardData::Reply;

constexpr const char* STATE_KEY = "FreeTVRewardData";
constexpr const char* CONFIG_KEY = "FreeTVRewardConfig_v4";
constexpr const char* ONE_TIME = "OneTime";
constexpr const char* REPEATABLE = "Repeatable";
constexpr std::int64_t MS_PER_SECOND = 1000;

// RefreshSeconds is the length of a window, which starts with its first claim and not at a fixed
// time.
struct Ladder {
    std::int64_t RefreshSeconds = 0;
    // Gems and gold: the most a window pays; cards: the sum of the order.
    int Max = 0;
    std::vector<int> Order;
};

// What one claim of a box pays. GiveBoxReward pays "GM" and "GO" itself; a step of another type is
// counted and grants nothing there.
struct Step {
    std::string Type;
    int Amount = 0;
};

struct Box {
    std::string Id;
    int RequiredAdCount = 0;
    std::int64_t CooldownSeconds = 0;
    std::vector<Step> Steps;
};

struct Pack {
    std::string Id;
    std::int64_t RefreshSeconds = 0;
};

struct Config {
    // Gem, gold, common, rare, epic: the give codes 0 to 4.
    std::optional<Ladder> Ladders[5];
    std::vector<Box> OneTimeBoxes;
    std::vector<Box> RepeatableBoxes;
    std::vector<Pack> Packs;
};

// Missing and wrongly typed values read as 0, which has effects further on: a box without
// RequiredAdCount is finished by its first claim, and a currency ladder without MaxRewardAmount
// refuses every claim.
int IntOf(const Json& object, const char* key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_number_integer() ? value.get<int>() : 0;
}

std::string TextOf(const Json& object, const char* key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_string() ? value.get<std::string>() : "";
}

// Answers a shared null value when the key or the object is missing, so calls can be nested and
// loops over the result run zero times. Otherwise the reference points into the caller's JSON,
// which must outlive it.
const Json& Member(const Json& object, const char* key) {
    static const Json NONE;
    if (!object.is_object()) return NONE;
    auto found = object.find(key);
    return found != object.end() ? *found : NONE;
}

std::optional<Ladder> LadderOf(const Json& from, bool cards) {
    if (!from.is_object()) return std::nullopt;
    Ladder ladder;
    ladder.RefreshSeconds = IntOf(from, "RefreshDuration");
    for (const Json& each : Member(from, "RewardOrder"))
        if (each.is_number_integer()) ladder.Order.push_back(each.get<int>());
    ladder.Max =
        cards ? std::accumulate(ladder.Order.begin(), ladder.Order.end(), 0) : IntOf(from, "MaxRewardAmount");
    return ladder;
}

std::vector<Box> BoxesOf(const Json& list) {
    std::vector<Box> boxes;
    if (!list.is_array()) return boxes;
    for (const Json& each : list) {
        Box box{TextOf(each, "Id"), IntOf(each, "RequiredAdCount"), IntOf(each, "RefreshCooldown"), {}};
        for (const Json& step : Member(each, "RewardList"))
            box.Steps.push_back({TextOf(step, "Type"), IntOf(step, "Amount")});
        if (!box.Id.empty()) boxes.push_back(std::move(box));
    }
    return boxes;
}

// Gives nothing only when the whole configuration is missing or is no JSON object; a missing
// section just leaves its ladder or list empty.
std::optional<Config> ReadConfig(CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(CONFIG_KEY);
    if (!text) return std::nullopt;
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Config config;
    config.Ladders[0] = LadderOf(Member(json, "GemRewardConfig"), false);
    config.Ladders[1] = LadderOf(Member(json, "GoldRewardConfig"), false);
    const Json& cards = Member(json, "CardRewardConfig");
    config.Ladders[2] = LadderOf(Member(cards, "CommonCardRewardConfig"), true);
    config.Ladders[3] = LadderOf(Member(cards, "RareCardRewardConfig"), true);
    config.Ladders[4] = LadderOf(Member(cards, "EpicCardRewardConfig"), true);
    const Json& boxes = Member(json, "BoxRewardConfig");
    config.OneTimeBoxes = BoxesOf(Member(boxes, "OneTimeBoxRewardConfigList"));
    config.RepeatableBoxes = BoxesOf(Member(boxes, "RepeatableBoxRewardConfigList"));
    for (const Json& each : Member(json, "CharacterCardPackRewardConfigList"))
        if (!TextOf(each, "Id").empty())
            config.Packs.push_back({TextOf(each, "Id"), IntOf(each, "RefreshDuration")});
    return config;
}

// Returns a reference into the state, so assigning through it fills the slot. The default case
// takes 4 and anything else, so callers keep the code within 0 to 4.
std::optional<Contracts::FreeTVRewardData>& LadderState(State& state, int code) {
    switch (code) {
        case 0:
            return state.Gem;
        case 1:
            return state.Gold;
        case 2:
            return state.CommonCard;
        case 3:
            return state.RareCard;
        default:
            return state.EpicCard;
    }
}

// The pointer reaches into the list itself, so edits through it change the entry, and adding to
// the list may leave it dangling. With duplicate ids the first entry wins.
template <typename TEntry>
TEntry* Find(std::vector<TEntry>& list, const std::string& id) {
    for (TEntry& each : list)
        if (each.Id == id) return &each;
    return nullptr;
}

// MinValue marks a window or rest that has not begun, and it must be excluded because it lies
// before any present time. An end equal to now counts as ended.
bool Ended(const DateTime& end, const DateTime& now) {
    return end != DateTime::MinValue() && end <= now;
}

// The stored state with every configured entry (untouched ones too), renewed where it ended.
// Entries no longer configured are dropped. A record that does not read starts over.
State ReadState(CloudFunctionContext& context, const Config& config) {
    State stored;
    if (std::optional<std::string> text = context.ReadOnlyData(STATE_KEY))
        if (Platform::JsonCodec::FromText(*text, stored))
            Platform::Log::Warning("[FreeTVFunctions] - ReadState: unreadable {0}; it starts over",
                                   STATE_KEY);
    const DateTime now = DateTime::FromUnixMs(context.NowMs());
    State state;
    for (int code = 0; code < 5; ++code) {
        if (!config.Ladders[code]) continue;
        Contracts::FreeTVRewardData ladder =
            LadderState(stored, code).value_or(Contracts::FreeTVRewardData{});
        if (Ended(ladder.EndDate, now)) ladder = {};
        LadderState(state, code) = ladder;
    }
    Contracts::FreeTVBoxRewardData boxes;
    std::vector<Contracts::FreeTVOneTimeBoxRewardData> noOneTimes;
    std::vector<Contracts::FreeTVRepeatableBoxRewardData> noRepeatables;
    auto& oneTimes = stored.BoxRewardsData ? stored.BoxRewardsData->OneTimeBoxRewards : noOneTimes;
    auto& repeatables = stored.BoxRewardsData ? stored.BoxRewardsData->RepeatableBoxRewards : noRepeatables;
    // A one-time box keeps its stored entry, finished or not, for as long as it stays configured.
    for (const Box& box : config.OneTimeBoxes) {
        const auto* found = Find(oneTimes, box.Id);
        boxes.OneTimeBoxRewards.push_back(
            found != nullptr ? *found : Contracts::FreeTVOneTimeBoxRewardData{box.Id, 0, false});
    }
    for (const Box& box : config.RepeatableBoxes) {
        Contracts::FreeTVRepeatableBoxRewardData entry{box.Id, 0, false, {}, {}};
        if (const auto* found = Find(repeatables, box.Id)) entry = *found;
        // A finished round whose cool-down has passed (or that has none) starts the next.
        if (entry.Completed && (entry.EndDate == DateTime::MinValue() || entry.EndDate <= now))
            entry = {box.Id, 0, false, {}, {}};
        boxes.RepeatableBoxRewards.push_back(entry);
    }
    // Set even when no box is configured, which is why GiveBoxReward can dereference it unchecked.
    state.BoxRewardsData = std::move(boxes);
    for (const Pack& pack : config.Packs) {
        Contracts::FreeTVCharacterCardPackRewardData entry{pack.Id, {}, {}};
        if (const auto* found = Find(stored.CharacterCardPackRewards, pack.Id)) entry = *found;
        if (Ended(entry.EndDate, now)) entry = {pack.Id, {}, {}};
        state.CharacterCardPackRewards.push_back(entry);
    }
    return state;
}

void WriteState(CloudFunctionContext& context, const State& state) {
    context.SetReadOnlyData(STATE_KEY, Platform::JsonCodec::ToText(state));
}

CloudFunctionResult NotConfigured() {
    return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "Free TV is not configured");
}

CloudFunctionResult GetRewardData(CloudFunctionContext& context, const Json&) {
    std::optional<Config> config = ReadConfig(context);
    if (!config) return NotConfigured();
    State state = ReadState(context, *config);
    // Storing on a plain read keeps the renewed entries and drops those no longer configured.
    WriteState(context, state);
    return CloudFunctionResult::Success(state);
}

// A claim passes when its amount is a step of the ladder and fits in what is left of the window.
// Card claims, types 2 to 4, are counted here without any item being granted.
CloudFunctionResult GiveReward(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const int type = static_cast<int>(in.Int("Type", 0, 4));
    const int reward = static_cast<int>(in.Int("Reward"));
    if (!in.Ok()) return in.Fail();
    std::optional<Config> config = ReadConfig(context);
    if (!config) return NotConfigured();
    if (!config->Ladders[type])
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND, "No such Free TV reward");
    const Ladder& ladder = *config->Ladders[type];
    // The device says where in its chain it stands; the server only checks the amount is a step.
    if (std::find(ladder.Order.begin(), ladder.Order.end(), reward) == ladder.Order.end() || reward < 1)
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "The reward is no step of its ladder");
    State state = ReadState(context, *config);
    // The ladder check above makes this dereference valid, as ReadState fills the slot of each
    // configured ladder.
    Contracts::FreeTVRewardData& record = *LadderState(state, type);
    // With a maximum of 50 and 40 already paid, 10 is left: a claim of 20 is refused and one of 10
    // uses the window up.
    if (ladder.Max - record.RewardedAmount < reward)
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The window's allowance is used up");
    const DateTime now = DateTime::FromUnixMs(context.NowMs());
    // Only the first claim of a window sets its dates; later ones do not push the end back. A
    // RefreshSeconds of 3600 puts the end 3600000 ms after now.
    if (record.EndDate == DateTime::MinValue()) {
        record.StartDate = now;
        record.EndDate = DateTime::FromUnixMs(context.NowMs() + ladder.RefreshSeconds * MS_PER_SECOND);
    }
    record.RewardedAmount += reward;
    if (type == 0) context.Grant("GM", reward);
    if (type == 1) context.Grant("GO", reward);
    WriteState(context, state);
    return CloudFunctionResult::Success(
        Contracts::GiveFreeTVReward::Reply{record.RewardedAmount, record.StartDate, record.EndDate, type});
}

// Type only has to be one of the two known words. The id alone picks the box, with the one-time
// list searched first, and the reply names the list it was found in.
CloudFunctionResult GiveBoxReward(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const std::string id = in.Text("Id");
    in.OneOf("Type", {ONE_TIME, REPEATABLE});
    if (!in.Ok()) return in.Fail();
    std::optional<Config> config = ReadConfig(context);
    if (!config) return NotConfigured();
    State state = ReadState(context, *config);
    // count and completed will point into state, so the shared steps below serve both kinds of box
    // and WriteState stores the result.
    const Box* box = nullptr;
    int* count = nullptr;
    bool* completed = nullptr;
    std::string list;
    Contracts::FreeTVRepeatableBoxRewardData* repeatable = nullptr;
    if (auto* oneTime = Find(state.BoxRewardsData->OneTimeBoxRewards, id)) {
        box = Find(config->OneTimeBoxes, id);
        if (oneTime->Completed)
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, "The box " + id + " is finished");
        count = &oneTime->Count;
        completed = &oneTime->Completed;
        list = ONE_TIME;
    } else if ((repeatable = Find(state.BoxRewardsData->RepeatableBoxRewards, id)) != nullptr) {
        box = Find(config->RepeatableBoxes, id);
        if (repeatable->Completed)
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, "The box " + id + " rests");
        count = &repeatable->Count;
        completed = &repeatable->Completed;
        list = REPEATABLE;
    }
    // Also guards the null count and completed, which are set only where an entry, and so its
    // configured box, was found.
    if (box == nullptr)
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND, "No Free TV box " + id);
    *count += 1;
    // count has just gone up, so claim 1 pays Steps[0]. With 2 steps and a RequiredAdCount of 3,
    // the third claim pays nothing and finishes the box.
    if (*count <= static_cast<int>(box->Steps.size())) {
        const Step& step = box->Steps[static_cast<std::size_t>(*count - 1)];
        if ((step.Type == "GM" || step.Type == "GO") && step.Amount > 0)
            context.Grant(step.Type, step.Amount);
    }
    if (*count >= box->RequiredAdCount) {
        *completed = true;
        // Without a cool-down the dates stay unset, and the next ReadState starts a new round at
        // once.
        if (repeatable != nullptr && box->CooldownSeconds > 0) {
            repeatable->StartDate = DateTime::FromUnixMs(context.NowMs());
            repeatable->EndDate =
                DateTime::FromUnixMs(context.NowMs() + box->CooldownSeconds * MS_PER_SECOND);
        }
    }
    const Contracts::GiveFreeTVBoxReward::Reply reply{id, *count, *completed, list};
    WriteState(context, state);
    return CloudFunctionResult::Success(reply);
}

CloudFunctionResult GiveCharacterCardPackReward(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const std::string id = in.Text("PackId");
    if (!in.Ok()) return in.Fail();
    std::optional<Config> config = ReadConfig(context);
    if (!config) return NotConfigured();
    const Pack* pack = Find(config->Packs, id);
    if (pack == nullptr)
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND, "No Free TV pack " + id);
    State state = ReadState(context, *config);
    // Not null here: the pack is configured, and ReadState makes an entry for each configured
    // pack.
    auto* entry = Find(state.CharacterCardPackRewards, id);
    // ReadState has already cleared a rest that ended, so a date still set means the pack is
    // resting.
    if (entry->EndDate != DateTime::MinValue())
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, "The pack " + id + " rests");
    entry->StartDate = DateTime::FromUnixMs(context.NowMs());
    entry->EndDate = DateTime::FromUnixMs(context.NowMs() + pack->RefreshSeconds * MS_PER_SECOND);
    // One pack to open: "Characters_OpenCardPack_v3" uses it up.
    if (context.Economy().GrantItem(context.CallerId(), std::nullopt, id, context.NowMs()).empty()) {
        // An empty answer from GrantItem leads here, where the pack is stored directly as an item
        // with one use.
        OwnedItem item;
        item.ItemId = id;
        item.ItemClass = "CharacterCardPack";
        item.RemainingUses = 1;
        item.PurchaseMs = context.NowMs();
        if (!context.Store().AddItem(context.CallerId(), item))
            return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                             "The pack could not be given");
    }
    // Written only after the pack is in place, so a failed AddItem does not start the rest period.
    WriteState(context, state);
    return CloudFunctionResult::Success(
        Contracts::GiveFreeTVCharacterCardPackReward::Reply{entry->Id, entry->StartDate, entry->EndDate});
}

}  // namespace

void AddFreeTVFunctions(BackendService& service) {
    service.RegisterFunction(Contracts::GetFreeTVRewardData::NAME, GetRewardData);
    service.RegisterFunction(Contracts::GiveFreeTVReward::NAME, GiveReward);
    service.RegisterFunction(Contracts::GiveFreeTVBoxReward::NAME, GiveBoxReward);
    service.RegisterFunction(Contracts::GiveFreeTVCharacterCardPackReward::NAME, GiveCharacterCardPackReward);
}

}  // namespace Tessaly::BackendSim
