/*
 * Turns the character and card pack configuration into plain records and answers level-up
 * questions from them. Read parses both title data texts and sends the character lists through
 * ReadCharacters and ReadCharacter, whose small helpers give back nothing for a value that does
 * not fit, so one bad entry costs that entry and not the whole configuration. The Find methods
 * return pointers into the vectors of the rules object, which must outlive them. NextStep,
 * IsLastLevel and TotalLevel are static: they work on one character and the period and level
 * passed in, and keep no player state.
 */
#include "backendsim/CharacterRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "platform/core/Log.h"

namespace Tessaly::BackendSim {
namespace {

constexpr const char* CHARACTER_CONFIG = "CharacterConfig_v4";
constexpr const char* CARD_PACK_CONFIG = "CharacterCardPackConfig_v2";

// The position of a name is its number, so the order must match the constants of CharacterPeriods:
// "Rookie" stands at 2, as ROOKIE does. A name inserted in the middle would shift the numbers
// after it.
constexpr std::array<const char*, 6> PERIOD_NAMES = {"Default", "None",  "Rookie",
                                                     "AllStar", "Prime", "HallOfFame"};
constexpr std::array<const char*, 5> RARITY_NAMES = {"Default", "Common", "Rare", "Epic", "Legendary"};

// An explicit null counts as an absent member, so callers test for one case only. The pointer
// leads into the object passed in and is valid only as long as that is.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A whole number from 0 to the top of int; nothing otherwise.
std::optional<int> WholeOf(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (value == nullptr || !value->is_number_integer()) return std::nullopt;
    // Compared as unsigned first, because a number above the signed 64-bit range would turn
    // negative if read as signed. A number written with a fraction, even 5.0, was already refused
    // above.
    if (value->is_number_unsigned())
        return value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::nullopt
                   : std::optional(static_cast<int>(value->get<std::uint64_t>()));
    const auto whole = value->get<std::int64_t>();
    if (whole < 0 || whole > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(whole);
}

// An empty text counts as missing, so an entry with "" for its id is left out like one without
// any.
std::optional<std::string> TextOf(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty())
        return std::nullopt;
    return value->get<std::string>();
}

// An enumeration written by name (exact case) or by number.
template <std::size_t N>
std::optional<int> EnumOf(const Json* value, const std::array<const char*, N>& names) {
    if (value == nullptr) return std::nullopt;
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        // The bound keeps the result usable as an index into the names: with 6 period names, 5 is
        // taken and 6 is refused.
        if (number < 0 || number >= static_cast<std::int64_t>(N)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value->is_string()) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (value->get_ref<const std::string&>() == names[i]) return static_cast<int>(i);
    return std::nullopt;
}

void Skip(const char* what, const Json& entry) {
    Platform::Log::Warning("[CharacterRules] - Read: {0} left out: {1}", what, entry.dump());
}

// All or nothing: a missing id, a half-written price or one bad period row refuses the whole
// character, and ReadCharacters then logs it.
std::optional<CharacterRules::Character> ReadCharacter(const Json& entry, bool premium) {
    CharacterRules::Character character;
    std::optional<std::string> id = TextOf(entry, "Id");
    std::optional<std::string> cardId = TextOf(entry, "CardId");
    if (!id || !cardId) return std::nullopt;
    character.Id = *id;
    character.CardId = *cardId;
    character.Premium = premium;
    if (premium) {
        // An unknown or missing rarity does not refuse the character; it falls back to 0,
        // "Default".
        character.Rarity = EnumOf(Member(entry, "Rarity"), RARITY_NAMES).value_or(0);
    } else if (const Json* price = Member(entry, "CharacterPurchaseRequirementsConfigData")) {
        std::optional<std::string> currency = TextOf(*price, "VCType");
        std::optional<int> amount = WholeOf(*price, "Amount");
        // No price at all means a free character, so a price that is present but incomplete must
        // refuse the entry instead of passing as free.
        if (!currency || !amount) return std::nullopt;
        character.PriceCurrency = *currency;
        character.PriceAmount = *amount;
    }
    const Json* periods = Member(entry, "CharacterPeriodConfigDataList");
    // A character without a period list is kept, with no periods; NextStep then finds no level for
    // it.
    if (periods == nullptr || !periods->is_array()) return character;
    for (const Json& row : *periods) {
        CharacterRules::Period period;
        std::optional<int> value = EnumOf(Member(row, "Period"), PERIOD_NAMES);
        std::optional<int> levels = WholeOf(row, "TotalLevelAmount");
        if (!value || !levels) return std::nullopt;
        period.Value = *value;
        period.TotalLevelAmount = *levels;
        const Json* boosts = Member(row, "CharacterPowerUpCardBoostConfigDataList");
        // Only the presence of boosts is kept, which is what IsLevelable asks of the Rookie
        // period.
        period.HasCardBoosts = boosts != nullptr && boosts->is_array() && !boosts->empty();
        if (const Json* costs = Member(row, "CharacterLevelUpRequirementsConfigDataList");
            costs != nullptr && costs->is_array()) {
            for (const Json& cost : *costs) {
                std::optional<int> cards = WholeOf(cost, "CardAmount");
                std::optional<int> gold = WholeOf(cost, "GoldAmount");
                // Prices are found by position, so skipping one bad row would move each later
                // price down a level. The character is refused instead.
                if (!cards || !gold) return std::nullopt;
                period.Requirements.push_back({*cards, *gold});
            }
        }
        character.Periods.push_back(std::move(period));
    }
    return character;
}

// A missing list reads as no characters and is no failure. Entries keep the order of the
// configuration.
std::vector<CharacterRules::Character> ReadCharacters(const Json& config, const char* key, bool premium) {
    std::vector<CharacterRules::Character> characters;
    const Json* list = Member(config, key);
    if (list == nullptr || !list->is_array()) return characters;
    for (const Json& entry : *list) {
        if (std::optional<CharacterRules::Character> character = ReadCharacter(entry, premium))
            characters.push_back(std::move(*character));
        else
            Skip("a character", entry);
    }
    return characters;
}

}  // namespace

const char* CharacterPeriods::Name(int period) {
    if (period < 0 || period >= static_cast<int>(PERIOD_NAMES.size())) return PERIOD_NAMES[NONE];
    return PERIOD_NAMES[static_cast<std::size_t>(period)];
}

std::optional<int> CharacterPeriods::Read(const Json& value) {
    return EnumOf(&value, PERIOD_NAMES);
}

const CharacterRules::Period* CharacterRules::Character::FindPeriod(int period) const {
    // The first match wins if a period is listed twice.
    auto it = std::ranges::find(Periods, period, &Period::Value);
    return it == Periods.end() ? nullptr : &*it;
}

bool CharacterRules::Character::IsLevelable() const {
    if (Premium) return true;
    const Period* rookie = FindPeriod(CharacterPeriods::ROOKIE);
    return rookie != nullptr && rookie->HasCardBoosts;
}

std::optional<CharacterRules> CharacterRules::Read(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(CHARACTER_CONFIG);
    // Parsing with exceptions off yields a discarded value for broken text. That is no object, so
    // missing text and broken text both end at the next line.
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    CharacterRules rules;
    rules._defaults = ReadCharacters(config, "DefaultCharacterConfigDataList", false);
    rules._premiums = ReadCharacters(config, "PremiumCharacterConfigDataList", true);

    std::optional<std::string> packText = context.TitleData(CARD_PACK_CONFIG);
    // Unlike the character configuration, an unreadable pack record does not fail the read: Member
    // finds nothing in it and the rules come back without packs.
    const Json packs = packText ? Json::parse(*packText, nullptr, false) : Json();
    if (const Json* list = Member(packs, "PackConfigList"); list != nullptr && list->is_array()) {
        for (const Json& entry : *list) {
            std::optional<std::string> id = TextOf(entry, "Id");
            std::optional<int> total = WholeOf(entry, "TotalCardCount");
            std::optional<int> unique = WholeOf(entry, "MaxUniqueCardCount");
            if (!id || !total || !unique) {
                Skip("a card pack", entry);
                continue;
            }
            Pack pack{*id, *total, *unique, {}};
            if (const Json* ratios = Member(entry, "DropRatioList");
                ratios != nullptr && ratios->is_array()) {
                for (const Json& row : *ratios) {
                    std::optional<int> rarity = EnumOf(Member(row, "Rarity"), RARITY_NAMES);
                    std::optional<int> ratio = WholeOf(row, "Ratio");
                    // A ratio row names its own rarity, so a bad one can be dropped alone without
                    // changing the meaning of the others.
                    if (rarity && ratio) pack.DropRatios.push_back({*rarity, *ratio});
                }
            }
            rules._packs.push_back(std::move(pack));
        }
    }
    if (const Json* tutorial = Member(packs, "TutorialPackConfig")) {
        rules._tutorialCardId = TextOf(*tutorial, "CardId");
        // The count is read apart from the card id, so an id can be present with a count of 0.
        rules._tutorialCardCount = WholeOf(*tutorial, "TotalCardCount").value_or(0);
    }
    return rules;
}

const CharacterRules::Character* CharacterRules::FindDefault(const std::string& id) const {
    auto it = std::ranges::find(_defaults, id, &Character::Id);
    return it == _defaults.end() ? nullptr : &*it;
}

const CharacterRules::Character* CharacterRules::FindPremium(const std::string& id) const {
    auto it = std::ranges::find(_premiums, id, &Character::Id);
    return it == _premiums.end() ? nullptr : &*it;
}

const CharacterRules::Pack* CharacterRules::FindPack(const std::string& id) const {
    auto it = std::ranges::find(_packs, id, &Pack::Id);
    return it == _packs.end() ? nullptr : &*it;
}

// With a Rookie period (2) of 3 levels, level 1 leads to Rookie 2, priced by Requirements[1];
// level 3 leads to AllStar (3) level 1, priced by that period's first requirement. From None (1),
// which a character normally does not list, the step is Rookie 1.
std::optional<CharacterRules::Step> CharacterRules::NextStep(const Character& character, int period,
                                                             int periodLevel) {
    const Period* active = character.FindPeriod(period);
    if (active == nullptr || periodLevel >= active->TotalLevelAmount) {
        // Only the directly following period is tried. If the character lacks it, or it has no
        // levels or prices, the climb ends here even if a later period is listed.
        const Period* next = character.FindPeriod(CharacterPeriods::Next(period));
        if (next == nullptr || next->TotalLevelAmount < 1 || next->Requirements.empty()) return std::nullopt;
        return Step{next->Requirements.front(), next->Value, 1};
    }
    const auto level = static_cast<std::size_t>(std::max(periodLevel, 0) + 1);
    // The level count and the price list are read separately and may differ in length, so this
    // check guards the index below.
    if (level > active->Requirements.size()) return std::nullopt;
    return Step{active->Requirements[level - 1], period, periodLevel + 1};
}

bool CharacterRules::IsLastLevel(const Character& character, int period, int periodLevel) {
    const Period* active = character.FindPeriod(period);
    // This test has to come before NextStep: HallOfFame is its own successor, so NextStep would
    // offer its level 1 again and the last level would look unfinished.
    if (period == CharacterPeriods::HALL_OF_FAME && active != nullptr &&
        periodLevel >= active->TotalLevelAmount)
        return true;
    return !NextStep(character, period, periodLevel).has_value();
}

// With Rookie of 3 levels listed before AllStar of 4, AllStar level 2 counts as 3 + 2 = 5.
int CharacterRules::TotalLevel(const Character& character, int period, int periodLevel) {
    int before = 0;
    for (const Period& listed : character.Periods) {
        if (listed.Value == period) return before + periodLevel;
        before += listed.TotalLevelAmount;
    }
    // The period is not in the list, so the sum gathered so far does not apply and is dropped.
    return periodLevel;
}

}  // namespace Tessaly::BackendSim
