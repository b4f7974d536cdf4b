#pragma once

#include <string>

#include "common/CardId.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
struct CharacterConfigData;
struct PremiumCharacterConfigData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the cards ask of the character manager (`Character` of the app manager container),
// which lives in the characters above them: the player's character records, their
// configurations and the duration boosts the characters give the cards. The cards reach the
// slot's manager as this interface, `App::NeedAs<App::AppManagerSlot::Character,
// ICardCharacters>(owner, step)`, which writes the one skip line naming "CharacterManager"
// while the slot is empty. A record handed out stays good only until the next reply of the
// character functions is applied.
class ICardCharacters {
public:
    virtual ~ICardCharacters() = default;

    // The equipped character's record; none before one is equipped.
    virtual Data::CharacterData* EquippedCharacterData() const = 0;
    // The player's record of that character; none for an unknown id.
    virtual Data::CharacterData* GetCharacterData(const std::string& characterId) const = 0;
    virtual const Data::CharacterConfigData* GetCharacterConfigData(const std::string& characterId) const = 0;
    virtual const Data::PremiumCharacterConfigData* GetPremiumCharacterConfigData(
        const std::string& characterId) const = 0;

    // The seconds the character adds to the card's duration; 0 while the character is locked
    // at the player's level.
    virtual float GetCharacterCurrentDurationBoostValue(const Data::CharacterData& characterData,
                                                        Common::CardId cardId) const = 0;
    virtual float GetEquippedCharacterCurrentDurationBoostValue(Common::CardId cardId) const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
