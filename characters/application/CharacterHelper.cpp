/*
 * Maps rarities and periods to colour strings, turns a premium character's list of periods into
 * level ranges, and tells whether a character boosts a card. The level methods add up period
 * lengths in list order, so that order decides the ranges; the card test reads the character
 * repository.
 */
#include "characters/application/CharacterHelper.h"

#include "app/RepositoryContainer.h"
#include "characters/application/data/CharacterDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

using Common::CharacterPeriod;
using Common::CharacterRarity;

std::string CharacterHelper::GetCharacterRarityColorHEX(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::Default:
            return "#D8D8D8";
        case CharacterRarity::Common:
            return "#7BE8AF";
        case CharacterRarity::Rare:
            return "#986CE7";
        case CharacterRarity::Epic:
            return "#D92A87";
        case CharacterRarity::Legendary:
            return "#FF6A00";
    }
    // Reached only by a value outside the listed rarities. With no default case, a compiler can
    // warn when a new rarity is left out of the switch.
    return "#FFFFFF";
}

std::string CharacterHelper::GetCharacterPeriodColorHEX(CharacterPeriod period) {
    switch (period) {
        case CharacterPeriod::Rookie:
            return "#1D94E4";
        case CharacterPeriod::AllStar:
            return "#A26FEA";
        case CharacterPeriod::Prime:
            return "#A1D946";
        case CharacterPeriod::HallOfFame:
            return "#E6B049";
        default:
            return "#FFFFFF";
    }
}

int CharacterHelper::GetCharacterPeriodStartLevel(const Data::PremiumCharacterConfigData& config,
                                                  CharacterPeriod period) {
    int before = 0;
    for (const Data::CharacterPeriodConfigData& entry : config.CharacterPeriodConfigDataList) {
        // Stops before adding the period's own levels. With periods of 10, 15 and 20 levels the
        // second starts at 10 + 1 = 11; an unlisted one gets 45 + 1 = 46.
        if (entry.Period == period) break;
        before += entry.TotalLevelAmount;
    }
    return before + 1;
}

int CharacterHelper::GetCharacterPeriodEndLevel(const Data::PremiumCharacterConfigData& config,
                                                CharacterPeriod period) {
    int upTo = 0;
    for (const Data::CharacterPeriodConfigData& entry : config.CharacterPeriodConfigDataList) {
        upTo += entry.TotalLevelAmount;
        // Stops after adding the period's own levels, so the second period of 10, 15 and 20 ends
        // at 25, and the third starts at 26.
        if (entry.Period == period) break;
    }
    return upTo;
}

bool CharacterHelper::HasCharacterPowerUpCard(Data::CharacterType characterType,
                                              const std::string& characterId) {
    if (characterType == Data::CharacterType::Premium) return true;
    // Each step gives nullptr when the one before it did, so a missing repository, record, config
    // or Rookie period ends as false.
    Data::CharacterDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Character>();
    const Data::DefaultCharacterData* record =
        repository != nullptr ? repository->GetDefaultCharacterData(characterId) : nullptr;
    const Data::CharacterConfigData* config = record != nullptr ? record->ConfigData() : nullptr;
    const Data::CharacterPeriodConfigData* rookie =
        config != nullptr ? config->GetCharacterPeriodConfigData(CharacterPeriod::Rookie) : nullptr;
    return rookie != nullptr && !rookie->CharacterPowerUpCardBoostConfigDataList.empty();
}

}  // namespace Tessaly::Swishvale::Application::Helpers
