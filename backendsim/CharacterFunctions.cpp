/*
 * Keeps a player's characters on the server: which are owned or equipped, their levels, and the
 * cards that pay for premium level-ups. Each handler checks its parameters and then runs inside
 * WithCharacters, which loads the rules and the stored state and brings the two into line. A
 * successful handler ends in Answer, the one place that stores the state, so a refusal leaves the
 * stored record as it was. Cards, packs and coins live outside that record, in the caller's items
 * and balances, and change at once; handlers therefore test what they can before taking anything.
 */
#include "backendsim/CharacterFunctions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/CharacterRules.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/CharacterUserData.h"
#include "contracts/CharactersIncreaseCard.h"
#include "contracts/CharactersInitialize.h"
#include "contracts/CharactersLevelUp.h"
#include "contracts/CharactersLevelUpDefault.h"
#include "contracts/CharactersOpenCardPack.h"
#include "contracts/CharactersOpenTutorialCardPack.h"
#include "contracts/CharactersUpdateEquippedCharacter.h"
#include "contracts/UpdateCharacterPurchaseState.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/random/Random.h"

namespace Tessaly::BackendSim {
namespace {

using Platform::Log;
using Character = CharacterRules::Character;

namespace Contracts = Swishvale::Contracts;

constexpr const char* USER_DATA = "CharacterUserData";
constexpr const char* GOLD = "GO";
constexpr const char* GEM = "GM";

// One character of the player, as the game's records write it.
struct Record {
    std::string Id;
    std::string CardId;
    // For a premium character NONE means not unlocked yet: it cannot be equipped until a first
    // level-up moves it on. Default characters leave NONE through Own.
    int Period = CharacterPeriods::NONE;
    int PeriodLevel = 0;
    // Follows from the period and the level within it, as Maxed does; change them through MoveTo
    // so that they stay in step.
    int TotalLevel = 0;
    bool Maxed = false;
    bool Purchased = false;  // default characters
    // A copy for the replies. The card items are what counts, and this is read from them again on
    // loading and before answering.
    int CardCount = 0;       // premium characters
};

struct State {
    // Empty until a character has been chosen; BringUpToDate then fills in the first configured
    // default.
    std::string EquippedCharacterId;
    std::vector<Record> Defaults;
    std::vector<Record> Premiums;
    bool HasInitialPackOpened = false;
};

// Fills the fields both contract records share. ToUserData adds the one that differs, IsPurchased
// for defaults and CardCount for premiums.
template <typename TRecord>
TRecord ToRecord(const Record& record) {
    TRecord out;
    out.Id = record.Id;
    out.CardId = record.CardId;
    out.ActivePeriod = static_cast<Swishvale::Common::CharacterPeriod>(record.Period);
    out.PeriodLevel = record.PeriodLevel;
    out.TotalLevel = record.TotalLevel;
    out.IsCharacterMaxed = record.Maxed;
    return out;
}

// The state as the replies carry it and the internal data "CharacterUserData" keeps it.
Contracts::CharacterUserData ToUserData(const State& state) {
    Contracts::CharacterUserData data{state.EquippedCharacterId, {}, {}, state.HasInitialPackOpened};
    for (const Record& record : state.Defaults) {
        data.DefaultCharacterDataList.push_back(ToRecord<Contracts::DefaultCharacterRecord>(record));
        data.DefaultCharacterDataList.back().IsPurchased = record.Purchased;
    }
    for (const Record& record : state.Premiums) {
        data.PremiumCharacterDataList.push_back(ToRecord<Contracts::PremiumCharacterRecord>(record));
        data.PremiumCharacterDataList.back().CardCount = record.CardCount;
    }
    return data;
}

// Reads one field leniently: a missing key or a value of another type gives the fallback instead
// of throwing, so one bad field does not cost the player the rest of the record. String callers
// name T themselves, because a literal fallback would otherwise deduce a character pointer.
template <typename T>
T ValueOf(const Json& object, const char* key, T fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, int>) {
        return it->is_number_integer() ? it->template get<int>() : fallback;
    } else {
        return it->is_string() ? it->template get<std::string>() : fallback;
    }
}

std::vector<Record> ReadRecords(const Json& list) {
    std::vector<Record> records;
    if (!list.is_array()) return records;
    for (const Json& entry : list) {
        // Records are looked up by Id, so an entry without one could never be found again and is
        // dropped. The other entries are still read.
        if (!entry.is_object() || !entry.contains("Id") || !entry["Id"].is_string()) continue;
        Record record;
        record.Id = entry["Id"].get<std::string>();
        record.CardId = ValueOf<std::string>(entry, "CardId", "");
        if (entry.contains("ActivePeriod"))
            record.Period = CharacterPeriods::Read(entry["ActivePeriod"]).value_or(CharacterPeriods::NONE);
        record.PeriodLevel = ValueOf(entry, "PeriodLevel", 0);
        record.TotalLevel = ValueOf(entry, "TotalLevel", 0);
        record.Maxed = ValueOf(entry, "IsCharacterMaxed", false);
        record.Purchased = ValueOf(entry, "IsPurchased", false);
        record.CardCount = ValueOf(entry, "CardCount", 0);
        records.push_back(std::move(record));
    }
    return records;
}

// The stored state; an empty one before the first call. The server wrote the record, so one
// that does not read is damage: it is logged and the player starts over rather than being
// locked out.
State ReadState(CloudFunctionContext& context) {
    State state;
    std::optional<std::string> text = context.InternalData(USER_DATA);
    // No record is the normal case for a new player, so nothing is logged; BringUpToDate fills the
    // empty state.
    if (!text) return state;
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("[CharacterFunctions] - ReadState: unreadable {0}; the characters start over", USER_DATA);
        return state;
    }
    state.EquippedCharacterId = ValueOf<std::string>(json, "EquippedCharacterId", "");
    state.HasInitialPackOpened = ValueOf(json, "HasInitialPackOpened", false);
    if (json.contains("DefaultCharacterDataList"))
        state.Defaults = ReadRecords(json["DefaultCharacterDataList"]);
    if (json.contains("PremiumCharacterDataList"))
        state.Premiums = ReadRecords(json["PremiumCharacterDataList"]);
    return state;
}

// --- card and pack items ---

// The cards of that card id the caller holds: the RemainingUses of its items.
int CardCountOf(CloudFunctionContext& context, const std::string& cardId) {
    // Summed in 64 bits over all matching items and capped at the int maximum. An item without
    // RemainingUses, or with a negative number, adds 0.
    std::int64_t count = 0;
    for (const OwnedItem& item : context.Store().Items(context.CallerId()))
        if (item.ItemId == cardId) count += std::max(item.RemainingUses.value_or(0), 0);
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// Takes `amount` cards (the caller holds them); an item used up is removed.
void TakeCards(CloudFunctionContext& context, const std::string& cardId, int amount) {
    // The amount may be spread over several items. Taking 6 from items holding 3 and 5 removes the
    // first and leaves 2 on the second. The function does not report a shortfall, which is why
    // LevelUp compares the count first.
    for (const OwnedItem& item : context.Store().Items(context.CallerId())) {
        if (amount <= 0) return;
        if (item.ItemId != cardId) continue;
        const int uses = std::max(item.RemainingUses.value_or(0), 0);
        const int taken = std::min(uses, amount);
        amount -= taken;
        if (uses - taken > 0)
            context.Store().SetRemainingUses(item.Row, uses - taken);
        else
            context.Store().RemoveItem(item.Row);
    }
}

// Adds `amount` cards to the caller's card item, making it from the catalogue when the caller
// has none. A Fail when the catalogue lacks the card or the count would leave the int range.
std::optional<CloudFunctionResult> AddCards(CloudFunctionContext& context, const std::string& cardId,
                                            int amount) {
    for (const OwnedItem& item : context.Store().Items(context.CallerId())) {
        if (item.ItemId != cardId) continue;
        // Widened before the addition, so a sum past the int range can be seen and refused instead
        // of wrapping. The whole amount goes onto the first matching item.
        const std::int64_t uses = std::int64_t{std::max(item.RemainingUses.value_or(0), 0)} + amount;
        if (uses > std::numeric_limits<int>::max())
            return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                             "The card count of " + cardId + " would leave its range");
        context.Store().SetRemainingUses(item.Row, static_cast<int>(uses));
        return std::nullopt;
    }
    std::vector<OwnedItem> granted =
        context.Economy().GrantItem(context.CallerId(), std::nullopt, cardId, context.NowMs());
    if (granted.empty())
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                         "The card " + cardId + " is not in the catalogue");
    // The granted item's uses are set, not added to, so the player ends up with exactly `amount`
    // cards whatever count the catalogue gives a new item.
    context.Store().SetRemainingUses(granted.front().Row, amount);
    return std::nullopt;
}

// Uses up one item of that id: one use of a consumable, else the item. False without one.
bool UseItem(CloudFunctionContext& context, const std::string& itemId) {
    for (const OwnedItem& item : context.Store().Items(context.CallerId())) {
        if (item.ItemId != itemId) continue;
        // A used-up item is passed over, as a later one with the same id may still have uses.
        if (item.RemainingUses && *item.RemainingUses <= 0) continue;
        // An item with 3 uses goes to 2. One with a single use left, or with no use count at all,
        // is removed.
        if (item.RemainingUses && *item.RemainingUses > 1)
            context.Store().SetRemainingUses(item.Row, *item.RemainingUses - 1);
        else
            context.Store().RemoveItem(item.Row);
        return true;
    }
    return false;
}

// Whether the caller holds an item of that id that is not used up.
bool Holds(CloudFunctionContext& context, const std::string& itemId) {
    for (const OwnedItem& item : context.Store().Items(context.CallerId()))
        if (item.ItemId == itemId && (!item.RemainingUses || *item.RemainingUses > 0)) return true;
    return false;
}

// --- the state against the configuration ---

Record* FindRecord(std::vector<Record>& records, const std::string& id) {
    // The pointer goes into the vector, so adding a record may leave it dangling. Null when no
    // record has that id.
    auto it = std::ranges::find(records, id, &Record::Id);
    return it == records.end() ? nullptr : &*it;
}

// Sets the period and level, and the level and maxed flag that follow from them.
void MoveTo(Record& record, const Character& character, int period, int periodLevel) {
    // Only the record in memory changes; it is stored when the handler reaches Answer. A character
    // that cannot be levelled counts as maxed from the start, which makes LevelUp refuse it.
    record.Period = period;
    record.PeriodLevel = periodLevel;
    record.TotalLevel = CharacterRules::TotalLevel(character, period, periodLevel);
    record.Maxed = !character.IsLevelable() || CharacterRules::IsLastLevel(character, period, periodLevel);
}

// Puts the character at level 1 of ROOKIE, so calling it on an owned character would throw its
// progress away. Callers test Purchased first.
void Own(Record& record, const Character& character) {
    record.Purchased = true;
    MoveTo(record, character, CharacterPeriods::ROOKIE, 1);
}

// A record per configured character (made once), a default owned when it is free or its card
// is held, the first default equipped when none is, every premium card count read from its
// card item. Records of characters no longer
// configured stay as they are.
void BringUpToDate(CloudFunctionContext& context, const CharacterRules& rules, State& state) {
    // Runs on each load, so a character added to the configuration reaches existing players with
    // their next call. Afterwards each configured character has a record, which lets later code
    // use FindRecord's result for such an id without a null test.
    for (const Character& character : rules.Defaults()) {
        Record* record = FindRecord(state.Defaults, character.Id);
        if (record == nullptr) {
            state.Defaults.push_back(Record{character.Id, character.CardId});
            record = &state.Defaults.back();
        }
        // Taken from the configuration each time, so a changed card id replaces the stored one
        // before any card is looked for.
        record->CardId = character.CardId;
        // A priced character is owned once the store sold its card, also when the purchase
        // state's answer was lost on the way.
        if (!record->Purchased && (!character.PriceCurrency || Holds(context, character.CardId)))
            Own(*record, character);
    }
    // New premium records stay at period NONE; holding the cards does not unlock the character,
    // only a level-up does.
    for (const Character& character : rules.Premiums()) {
        Record* record = FindRecord(state.Premiums, character.Id);
        if (record == nullptr) {
            state.Premiums.push_back(Record{character.Id, character.CardId});
            record = &state.Premiums.back();
        }
        record->CardId = character.CardId;
    }
    // Comes after the loop above, since the count depends on the refreshed card id. Records no
    // longer configured are counted as well, by the id they were stored with.
    for (Record& record : state.Premiums) record.CardCount = CardCountOf(context, record.CardId);
    // Fills only an empty choice; an id the player has equipped is left alone.
    if (state.EquippedCharacterId.empty() && !rules.Defaults().empty())
        state.EquippedCharacterId = rules.Defaults().front().Id;
}

CloudFunctionResult Refuse(int status, const std::string& message) {
    return CloudFunctionResult::Fail(status, message);
}

// The configuration and the caller's state, brought up to date, for one call.
class Characters {
public:
    // The only way to get an instance, as the constructor is private, so handlers never see a
    // state that has not been matched with the rules. Without a readable configuration the stored
    // state is not even read.
    static std::variant<Characters, CloudFunctionResult> Load(CloudFunctionContext& context) {
        std::optional<CharacterRules> rules = CharacterRules::Read(context);
        if (!rules) return Refuse(CloudFunctionStatus::SERVER_ERROR, "The characters are not configured");
        Characters characters(context, std::move(*rules));
        BringUpToDate(context, characters.Rules, characters.Data);
        return characters;
    }

    // Keeps the state and answers it in the reply's UserData.
    template <typename TReply>
    CloudFunctionResult Answer(TReply reply, std::string message = "Success") {
        // The handler may have taken or added cards since the load, so the counts are read again.
        // Without this the reply and the stored record would show the numbers from before the
        // call.
        for (Record& record : Data.Premiums) record.CardCount = CardCountOf(_context, record.CardId);
        reply.UserData = ToUserData(Data);
        // Stores the very data the reply carries, so the device and the server hold the same
        // picture after the call.
        _context.SetInternalData(USER_DATA, Platform::JsonCodec::ToText(*reply.UserData));
        return CloudFunctionResult::Success(reply, std::move(message));
    }

    // Reads the balances as they are now, so a handler that spends must call it after spending.
    std::map<std::string, int> Balances() {
        return {{GOLD, _context.Balance(GOLD)}, {GEM, _context.Balance(GEM)}};
    }

    CharacterRules Rules;
    State Data;

private:
    Characters(CloudFunctionContext& context, CharacterRules rules)
        : Rules(std::move(rules)), Data(ReadState(context)), _context(context) {}

    // Borrowed for one call; the object must not outlive the handler that loaded it.
    CloudFunctionContext& _context;
};

// Runs `act` over the loaded characters; a configuration that does not load answers a Fail.
template <typename Act>
CloudFunctionResult WithCharacters(CloudFunctionContext& context, Act act) {
    // The loaded object lives in this frame and `act` gets a reference to it, so nothing taken
    // from it may be kept once the call returns.
    auto loaded = Characters::Load(context);
    if (auto* failed = std::get_if<CloudFunctionResult>(&loaded)) return *failed;
    return act(std::get<Characters>(loaded));
}

// --- the functions ---

CloudFunctionResult Initialize(CloudFunctionContext& context, const Json&) {
    // Loading has already created the missing records, so all that is left is to store and answer
    // them. Repeating the call is harmless to progress, as existing levels are kept.
    return WithCharacters(context, [](Characters& characters) {
        return characters.Answer(Contracts::CharactersInitialize::Reply{});
    });
}

CloudFunctionResult UpdateEquipped(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("EquippedCharacterId");
    const std::string id =
        in.Read<Contracts::CharactersUpdateEquippedCharacter::Request>().EquippedCharacterId;
    if (!in.Ok()) return in.Fail();
    return WithCharacters(context, [&](Characters& characters) {
        bool owned = false;
        // Ownership is judged differently for the two kinds: a default must be purchased, a
        // premium must have left period NONE. An id found only in an old record and no longer in
        // the rules is refused as unknown.
        if (characters.Rules.FindDefault(id)) {
            const Record* record = FindRecord(characters.Data.Defaults, id);
            owned = record != nullptr && record->Purchased;
        } else if (characters.Rules.FindPremium(id)) {
            const Record* record = FindRecord(characters.Data.Premiums, id);
            owned = record != nullptr && record->Period != CharacterPeriods::NONE;
        } else {
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "Unknown character " + id);
        }
        if (!owned) return Refuse(CloudFunctionStatus::NOT_ALLOWED, "The character " + id + " is not owned");
        characters.Data.EquippedCharacterId = id;
        Contracts::CharactersUpdateEquippedCharacter::Reply reply;
        reply.EquippedCharacterId = id;
        return characters.Answer(std::move(reply));
    });
}

CloudFunctionResult UpdatePurchaseState(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("CharacterId");
    const std::string id = in.Read<Contracts::UpdateCharacterPurchaseState::Request>().CharacterId;
    if (!in.Ok()) return in.Fail();
    return WithCharacters(context, [&](Characters& characters) {
        const Character* character = characters.Rules.FindDefault(id);
        if (character == nullptr)
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "No default character " + id);
        // Not null, because loading made a record for each configured default. A character already
        // owned skips the block below and is simply answered, so the device may repeat the call.
        Record* record = FindRecord(characters.Data.Defaults, id);
        if (!record->Purchased) {
            if (!Holds(context, character->CardId))
                return Refuse(CloudFunctionStatus::NOT_ALLOWED, "The character " + id + " was not bought");
            Own(*record, *character);
        }
        Contracts::UpdateCharacterPurchaseState::Reply reply;
        reply.CharacterId = id;
        reply.VirtualCurrency = characters.Balances();
        return characters.Answer(std::move(reply));
    });
}

// A premium character's level-up (CharactersLevelUp) or a default one's (CharactersLevelUpDefault).
template <typename TContract>
CloudFunctionResult LevelUp(CloudFunctionContext& context, const Json& parameters, bool premium) {
    FunctionParameters in(parameters);
    in.Text("CharacterId");
    const std::string id = in.Read<typename TContract::Request>().CharacterId;
    if (!in.Ok()) return in.Fail();
    return WithCharacters(context, [&](Characters& characters) {
        // The rules decide which kind an id belongs to, so a premium id sent to the default
        // function is refused, and the other way round.
        const Character* character =
            premium ? characters.Rules.FindPremium(id) : characters.Rules.FindDefault(id);
        if (character == nullptr)
            return Refuse(CloudFunctionStatus::NOT_ALLOWED,
                          std::string(premium ? "No premium character " : "No default character ") + id);
        Record& record = *FindRecord(premium ? characters.Data.Premiums : characters.Data.Defaults, id);
        // Premium characters skip this test, because their first level-up from period NONE is what
        // unlocks them.
        if (!premium && !record.Purchased)
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "The character " + id + " is not owned");
        if (record.Maxed || !character->IsLevelable())
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "The character " + id + " is maxed");
        // Gives both the place the character moves to and the price of getting there. The price
        // comes from the server's rules, not from the request.
        std::optional<CharacterRules::Step> step =
            CharacterRules::NextStep(*character, record.Period, record.PeriodLevel);
        if (!step)
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "The character " + id + " has no next level");
        // Cards and coins are both compared before either is taken, so a player short of coins
        // does not lose cards.
        if (premium && CardCountOf(context, character->CardId) < step->Price.CardAmount)
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "Not enough cards");
        if (context.Balance(GOLD) < step->Price.GoldAmount)
            return Refuse(CloudFunctionStatus::NOT_ENOUGH_CURRENCY, "Not enough coins");
        if (premium) TakeCards(context, character->CardId, step->Price.CardAmount);
        if (!context.Spend(GOLD, step->Price.GoldAmount))
            return Refuse(CloudFunctionStatus::SERVER_ERROR, "The coins could not be taken");
        // Must be read before MoveTo overwrites it.
        const int before = record.Period;
        MoveTo(record, *character, step->Period, step->PeriodLevel);
        // True only when one real period gives way to another. A step within a period is no
        // upgrade, and neither is the first step out of NONE, which unlocks a premium character.
        const bool periodUpgraded = before != record.Period && before != CharacterPeriods::NONE;
        typename TContract::Reply reply;
        reply.CharacterId = id;
        reply.IsPeriodUpgraded = periodUpgraded;
        reply.VirtualCurrency = characters.Balances();
        return characters.Answer(std::move(reply));
    });
}

// The cards of one pack: card id to amount, empty when no character can drop.
std::map<std::string, int> RollPack(const CharacterRules& rules, const CharacterRules::Pack& pack,
                                    Platform::Random& random) {
    std::vector<const Character*> pool;
    for (const Character& character : rules.Premiums()) pool.push_back(&character);
    std::vector<std::pair<const Character*, int>> drawn;
    // Each distinct character takes at least one card, so there cannot be more of them than cards:
    // at most 5 distinct in a pack of 3 cards still means 3.
    const int unique = std::min(pack.MaxUniqueCardCount, pack.TotalCardCount);
    while (static_cast<int>(drawn.size()) < unique) {
        // Counts what is left in the pool, which shrinks with each draw. A rarity with no
        // characters left drops out of the total, and its share falls to the others.
        auto ofRarity = [&pool](int rarity) {
            return std::ranges::count_if(pool, [rarity](const Character* c) { return c->Rarity == rarity; });
        };
        int total = 0;
        for (const CharacterRules::DropRatio& row : pack.DropRatios)
            if (row.Ratio > 0 && ofRarity(row.Rarity) > 0) total += row.Ratio;
        // No rarity with a positive ratio has a character left, so the pack settles for fewer
        // distinct characters. Without this the loop would not end.
        if (total == 0) break;
        // A weighted choice. With ratios 70 and 30 the total is 100; a roll of 85 is not below 70,
        // becomes 15, and is below 30, so the second rarity wins. The loop must skip the same rows
        // the total left out, or the roll would no longer match the weights.
        int roll = random.Range(0, total);
        int rarity = 0;
        for (const CharacterRules::DropRatio& row : pack.DropRatios) {
            if (row.Ratio <= 0 || ofRarity(row.Rarity) == 0) continue;
            rarity = row.Rarity;
            if (roll < row.Ratio) break;
            roll -= row.Ratio;
        }
        int pick = random.Range(0, static_cast<int>(ofRarity(rarity)));
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            // The rarity test stands first, so `pick` counts down only on characters of the chosen
            // rarity. A pick of 2 lands on the third of them.
            if ((*it)->Rarity != rarity || pick-- > 0) continue;
            drawn.emplace_back(*it, 1);
            // Keeps a character from being drawn twice. The erase invalidates the iterator, so the
            // loop has to stop right after it.
            pool.erase(it);
            break;
        }
    }
    std::map<std::string, int> cards;
    if (drawn.empty()) return cards;
    // Each drawn character already has one card; the rest go out one at a time at random. A pack
    // of 10 with 3 characters drawn hands out 7 more here, so the amounts add up to 10.
    for (int i = static_cast<int>(drawn.size()); i < pack.TotalCardCount; ++i)
        ++drawn[static_cast<std::size_t>(random.Range(0, static_cast<int>(drawn.size())))].second;
    // Added rather than assigned, so characters that share a card id do not overwrite each other's
    // amount.
    for (const auto& [character, amount] : drawn) cards[character->CardId] += amount;
    return cards;
}

// A pack day of the daily login calendar ("DailyRewardsConfig_v3") opens its pack without an
// item, once per 24 hours; the calendar itself is the device's, so this is all the server holds.
constexpr const char* DAILY_PACK_OPENED = "DailyRewardsPackOpenedMs";
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

// Whether the pack may open as a daily reward; a yes also uses up the day. Call it only when the
// pack is really about to be opened.
bool UseDailyRewardsPack(CloudFunctionContext& context, const std::string& packId) {
    std::optional<std::string> text = context.TitleData("DailyRewardsConfig_v3");
    if (!text) return false;
    const Json config = Json::parse(*text, nullptr, false);
    const Json calendar = config.is_object() ? config.value("DailyRewardsConfigData", Json::object()) : Json();
    const Json days = calendar.is_object() ? calendar.value("DayRewardConfigList", Json::array()) : Json::array();
    bool isDailyPack = false;
    for (const Json& day : days) {
        if (!day.is_object()) continue;
        const Json type = day.value("Type", Json());
        // The day type is accepted by name or as the number 2.
        const bool pack = type == "CharacterCardPack" || type == 2;
        isDailyPack = isDailyPack || (pack && day.value("PackId", std::string()) == packId);
    }
    if (!isDailyPack) return false;
    // One mark serves all daily packs, so opening one blocks the others too. The wait runs from
    // the last opening, not from midnight: after an opening at 18:00 the next is possible at 18:00
    // the following day. A mark that does not read as an integer counts as none.
    const std::optional<std::string> last = context.InternalData(DAILY_PACK_OPENED);
    if (last) {
        const Json at = Json::parse(*last, nullptr, false);
        if (at.is_number_integer() && context.NowMs() - at.get<std::int64_t>() < DAY_MS) return false;
    }
    context.SetInternalData(DAILY_PACK_OPENED, std::to_string(context.NowMs()));
    return true;
}

CloudFunctionResult OpenCardPack(CloudFunctionContext& context, const Json& parameters,
                                 Platform::Random& random) {
    FunctionParameters in(parameters);
    in.Text("CharacterCardPackId");
    const std::string id = in.Read<Contracts::CharactersOpenCardPack::Request>().CharacterCardPackId;
    if (!in.Ok()) return in.Fail();
    return WithCharacters(context, [&](Characters& characters) {
        const CharacterRules::Pack* pack = characters.Rules.FindPack(id);
        if (pack == nullptr) return Refuse(CloudFunctionStatus::NOT_ALLOWED, "Unknown card pack " + id);
        // The order matters: an item the player holds is used first, and the daily opening is
        // tried, and its mark written, only when there is none.
        if (!UseItem(context, id) && !UseDailyRewardsPack(context, id))
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "No card pack " + id);
        const std::map<std::string, int> cards = RollPack(characters.Rules, *pack, random);
        if (cards.empty())
            return Refuse(CloudFunctionStatus::SERVER_ERROR,
                          "The card pack " + id + " can drop no character");
        for (const auto& [cardId, amount] : cards) {
            if (std::optional<CloudFunctionResult> failed = AddCards(context, cardId, amount)) return *failed;
        }
        Contracts::CharactersOpenCardPack::Reply reply;
        reply.CharacterCardPackId = id;
        reply.RewardedCards = cards;
        return characters.Answer(std::move(reply));
    });
}

// Searches by card id, where FindPremium takes a character id. Null when no premium character uses
// the card.
const Character* PremiumOfCard(const CharacterRules& rules, const std::string& cardId) {
    auto it = std::ranges::find(rules.Premiums(), cardId, &Character::CardId);
    return it == rules.Premiums().end() ? nullptr : &*it;
}

CloudFunctionResult OpenTutorialCardPack(CloudFunctionContext& context, const Json&) {
    return WithCharacters(context, [&](Characters& characters) {
        // A repeated call is answered as a success with the current state, so a device that missed
        // the first answer can go on, but no cards are added again.
        if (characters.Data.HasInitialPackOpened)
            return characters.Answer(Contracts::CharactersOpenTutorialCardPack::Reply{},
                                     "The tutorial pack was opened before");
        const std::optional<std::string>& cardId = characters.Rules.TutorialCardId();
        const int amount = characters.Rules.TutorialCardCount();
        // A card that belongs to no premium character could never be spent on a level-up, so it is
        // refused before anything is granted.
        if (!cardId || amount < 1 || PremiumOfCard(characters.Rules, *cardId) == nullptr)
            return Refuse(CloudFunctionStatus::SERVER_ERROR, "The tutorial pack is not configured");
        if (std::optional<CloudFunctionResult> failed = AddCards(context, *cardId, amount)) return *failed;
        // Set only once the cards have been added, so a failed grant leaves the tutorial pack
        // still to be opened. Answer then stores the flag.
        characters.Data.HasInitialPackOpened = true;
        return characters.Answer(Contracts::CharactersOpenTutorialCardPack::Reply{});
    });
}

CloudFunctionResult IncreaseCard(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("CharacterId");
    // The lower bound of 1 matters as much as the cap: AddCards adds whatever it is given, so a
    // negative amount would lower the count.
    in.Int("CardCount", 1, MAX_INCREASE_CARD_COUNT);
    const auto request = in.Read<Contracts::CharactersIncreaseCard::Request>();
    if (!in.Ok()) return in.Fail();
    const std::string& id = request.CharacterId;
    const int amount = request.CardCount;
    return WithCharacters(context, [&](Characters& characters) {
        const Character* character = characters.Rules.FindPremium(id);
        if (character == nullptr)
            return Refuse(CloudFunctionStatus::NOT_ALLOWED, "No premium character " + id);
        if (std::optional<CloudFunctionResult> failed = AddCards(context, character->CardId, amount))
            return *failed;
        Contracts::CharactersIncreaseCard::Reply reply;
        // Keyed by the card id, as in the pack replies, although the request names the character.
        reply.RewardedCards[character->CardId] = amount;
        return characters.Answer(std::move(reply));
    });
}

}  // namespace

void AddCharacterFunctions(BackendService& service) {
    // Made at the first roll, so a service that rolls no pack leaves the shared stream as it was.
    auto random = std::make_shared<std::optional<Platform::Random>>();
    service.RegisterFunction(Contracts::CharactersInitialize::NAME, Initialize);
    service.RegisterFunction(Contracts::CharactersUpdateEquippedCharacter::NAME, UpdateEquipped);
    service.RegisterFunction(Contracts::UpdateCharacterPurchaseState::NAME, UpdatePurchaseState);
    service.RegisterFunction(Contracts::CharactersLevelUp::NAME,
                             [](CloudFunctionContext& context, const Json& parameters) {
                                 // The flag has to match the contract: true looks in the premium
                                 // rules and charges cards, false looks in the defaults and
                                 // charges coins alone.
                                 return LevelUp<Contracts::CharactersLevelUp>(context, parameters, true);
                             });
    service.RegisterFunction(
        Contracts::CharactersLevelUpDefault::NAME, [](CloudFunctionContext& context, const Json& parameters) {
            return LevelUp<Contracts::CharactersLevelUpDefault>(context, parameters, false);
        });
    service.RegisterFunction(Contracts::CharactersOpenCardPack::NAME,
                             [random](CloudFunctionContext& context, const Json& parameters) {
                                 // Later openings go on with the same generator instead of
                                 // deriving a new one. The shared pointer in the capture keeps it
                                 // alive after registration has returned.
                                 if (!*random) random->emplace(Platform::Random::Derive());
                                 return OpenCardPack(context, parameters, **random);
                             });
    service.RegisterFunction(Contracts::CharactersOpenTutorialCardPack::NAME, OpenTutorialCardPack);
    service.RegisterFunction(Contracts::CharactersIncreaseCard::NAME, IncreaseCard);
}

}  // namespace Tessaly::BackendSim
