#pragma once

#include <memory>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/application/data/EquippedCharacterUpdatedEventArgs.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the character manager (`Character` of the app manager container), in
// the characters feature above it: the equipped character and its changes, the characters a
// level unlocks, and the store's opening and closing, after which its popups come back. Reached
// as `App::NeedAs<App::AppManagerSlot::Character, ILobbyCharacters>`, which writes the one skip
// line naming "CharacterManager" while the slot is empty.
class ILobbyCharacters {
public:
    virtual ~ILobbyCharacters() = default;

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
};

}  // namespace Tessaly::Swishvale::Application::Managers
