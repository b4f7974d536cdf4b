#include "cards/presentation/CardSelectionAvatarLook.h"

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Cards {

using Common::CharacterPeriod;

CardSelectionAvatarLook CardSelectionAvatarLook::Of(const Data::CharacterData& character) {
    CardSelectionAvatarLook look;
    const Data::CharacterConfigDataRepository* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
    const auto* configs = repository != nullptr ? repository->DataCollection() : nullptr;
    if (character.Type == Data::CharacterType::Premium) {
        // Default, None and Rookie all show the Rookie card.
        look.Period = character.ActivePeriod < CharacterPeriod::AllStar ? CharacterPeriod::Rookie
                                                                        : character.ActivePeriod;
        if (configs != nullptr)
            for (const auto& config : configs->PremiumCharacterConfigDataList)
                if (config.Id == character.Id) {
                    look.AvatarName = config.Name;
                    look.Rarity = config.Rarity;
                }
        return look;
    }
    if (configs != nullptr)
        for (const auto& config : configs->DefaultCharacterConfigDataList)
            if (config.Id == character.Id) look.AvatarName = config.Name;
    return look;
}

}  // namespace Tessaly::Swishvale::Cards
