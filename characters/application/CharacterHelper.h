#pragma once

#include <string>

#include "common/CharacterConfigData.h"
#include "common/CharacterPeriod.h"
#include "common/CharacterRarity.h"

namespace Tessaly::Swishvale::Application::Helpers {

// Colours and level ranges of the characters; stateless.
class CharacterHelper {
public:
    CharacterHelper() = delete;

    // "#RRGGBB"; any value that is no rarity gives "#FFFFFF".
    static std::string GetCharacterRarityColorHEX(Common::CharacterRarity rarity);
    // "#RRGGBB"; Default, None and any other value give "#FFFFFF".
    static std::string GetCharacterPeriodColorHEX(Common::CharacterPeriod period);

    // The character's levels counted across its periods in list order: a period runs from its
    // start level to its end level inclusive. A period the config does not list starts after
    // the last level and ends at it.
    static int GetCharacterPeriodStartLevel(const Data::PremiumCharacterConfigData& config,
                                            Common::CharacterPeriod period);
    static int GetCharacterPeriodEndLevel(const Data::PremiumCharacterConfigData& config,
                                          Common::CharacterPeriod period);

    // Premium: true. Default: its config's Rookie period boosts at least one card.
    static bool HasCharacterPowerUpCard(Data::CharacterType characterType, const std::string& characterId);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
