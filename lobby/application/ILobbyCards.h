#pragma once

#include <vector>

#include "common/CardConfigData.h"
#include "common/CardId.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the card manager (`Card` of the app manager container), which lives
// in the cards feature above it: the cards a level unlocks, a card's config, and the owned
// stacks a reward adds to. The lobby reaches the slot's manager as this interface
// (`App::NeedAs<App::AppManagerSlot::Card, ILobbyCards>`), which writes the one skip line naming
// "CardManager" while the slot is empty.
class ILobbyCards {
public:
    virtual ~ILobbyCards() = default;

    // The cards that reaching the current level unlocked.
    virtual std::vector<Common::CardId> GetListOfCardsEqualToPlayerLevel() const = 0;
    // The config in use, or its published copy; nullptr for a card without a config.
    virtual Data::CardConfigData* GetCardConfigData(Common::CardId cardId) const = 0;
    // The owned stack of the card, or nullptr.
    virtual Data::CardData* GetCardPlayerData(Common::CardId cardId) = 0;
    // Adds copies of the card to the player's stack (a new stack when none is owned).
    virtual void AddCardToPlayer(Common::CardId cardId, int amount) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
