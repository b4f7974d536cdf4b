#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backendsim/CloudFunction.h"

namespace Tessaly::BackendSim {

// The periods a character passes through, by the game's numbers: Default 0, None 1 (not owned
// yet), Rookie 2, AllStar 3, Prime 4, HallOfFame 5. The game writes them by name.
struct CharacterPeriods {
    CharacterPeriods() = delete;
    static constexpr int NONE = 1;
    static constexpr int ROOKIE = 2;
    static constexpr int HALL_OF_FAME = 5;

    // "Rookie" for 2, ...; "None" for a number out of range.
    static const char* Name(int period);
    // A period given by name (exact case) or number; nothing for anything else.
    static std::optional<int> Read(const Json& value);
    // The period after another in the game's order; HallOfFame is its own successor.
    static int Next(int period) { return period >= HALL_OF_FAME ? HALL_OF_FAME : period + 1; }
};

// The characters and card packs as the server configures them, read from its own title data
// "CharacterConfig_v4" and "CharacterCardPackConfig_v2" at each call. Entries that do not read
// (no id, a level count below 0, ...) are left out and logged; a missing or unreadable record
// reads as nothing, and the function asking answers a server error.
class CharacterRules {
public:
    struct Requirement {
        int CardAmount = 0;
        int GoldAmount = 0;
    };
    struct Period {
        int Value = CharacterPeriods::NONE;
        int TotalLevelAmount = 0;
        bool HasCardBoosts = false;
        // Element n-1 is the price of reaching level n of the period.
        std::vector<Requirement> Requirements;
    };
    struct Character {
        std::string Id;
        std::string CardId;
        bool Premium = false;
        // Default characters: a price (currency code and amount) or none for a free one.
        std::optional<std::string> PriceCurrency;
        int PriceAmount = 0;
        // Premium characters: Default 0, Common 1, Rare 2, Epic 3, Legendary 4.
        int Rarity = 0;
        std::vector<Period> Periods;

        const Period* FindPeriod(int period) const;
        // A default character whose Rookie period boosts no card cannot be levelled.
        bool IsLevelable() const;
    };
    // Where a level-up leads: the requirement, the period and level reached.
    struct Step {
        Requirement Price;
        int Period = CharacterPeriods::NONE;
        int PeriodLevel = 0;
    };
    struct DropRatio {
        int Rarity = 0;
        int Ratio = 0;
    };
    struct Pack {
        std::string Id;
        int TotalCardCount = 0;
        int MaxUniqueCardCount = 0;
        std::vector<DropRatio> DropRatios;
    };

    // Nothing when "CharacterConfig_v4" is missing or no JSON object. The packs are read too;
    // without "CharacterCardPackConfig_v2" there are none and no tutorial pack.
    static std::optional<CharacterRules> Read(const CloudFunctionContext& context);

    const std::vector<Character>& Defaults() const { return _defaults; }
    const std::vector<Character>& Premiums() const { return _premiums; }
    const Character* FindDefault(const std::string& id) const;
    const Character* FindPremium(const std::string& id) const;
    const Pack* FindPack(const std::string& id) const;
    // The tutorial pack's card id and card count; nothing when not configured.
    const std::optional<std::string>& TutorialCardId() const { return _tutorialCardId; }
    int TutorialCardCount() const { return _tutorialCardCount; }

    // The next level after `period`, `periodLevel` as the game computes it for its level-up
    // badge: the next level of the period, or level 1 of the following period once the
    // period's last level (or a period the character lacks) is reached. Nothing when that
    // level has no requirement. At HallOfFame's last level this answers HallOfFame level 1
    // again; IsLastLevel tells that case apart.
    static std::optional<Step> NextStep(const Character& character, int period, int periodLevel);
    // No level lies beyond: no next step, or the last level of HallOfFame.
    static bool IsLastLevel(const Character& character, int period, int periodLevel);
    // The level counted over the periods in list order: 1 at the first period's level 1.
    static int TotalLevel(const Character& character, int period, int periodLevel);

private:
    std::vector<Character> _defaults;
    std::vector<Character> _premiums;
    std::vector<Pack> _packs;
    std::optional<std::string> _tutorialCardId;
    int _tutorialCardCount = 0;
};

}  // namespace Tessaly::BackendSim
