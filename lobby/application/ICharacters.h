#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/CardId.h"
#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/application/data/EquippedCharacterUpdatedEventArgs.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
struct CharacterConfigData;
struct PremiumCharacterConfigData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the features below the characters ask of the character manager (`Character` of the app
// manager container): the equipped character and its changes, the characters a level unlocks
// and the store's opening and closing (the lobby); the player's character records, their
// configurations and the duration boosts the characters give the cards (the cards). They reach
// the slot's manager as this interface, `App::NeedAs<App::AppManagerSlot::Character,
// ICharacters>(owner, step)`, which writes the one skip line naming "CharacterManager" while
// the slot is empty. A record handed out stays good only until the next reply of the
// character functions is applied.
class ICharacters {
public:
    virtual ~ICharacters() = default;

    // The equipped character's record; none while nothing is equipped.
    virtual Data::CharacterData* EquippedCharacterData() const = 0;
    // A copy of the equipped record for a model that outlives the next merge; none while
    // nothing is equipped.
    virtual std::shared_ptr<Data::CharacterData> CopyOfEquippedCharacterData() const = 0;
    // The characters that reaching the current level unlocked.
    virtual std::vector<Data::CharacterData*> GetListOfCharactersEqualToPlayerLevel() const = 0;
    // The backend equipped a character.
    virtual Core::KEventHandler<EquippedCharacterUpdatedEventArgs>&
    UpdateEquippedCharacterSucceededEvent() = 0;
    virtual void OnStoreStateChanged(Core::KEventSender sender,
                                     const Lobby::StoreStateChangedEventArgs& e) = 0;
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
