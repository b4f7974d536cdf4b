#pragma once

#include <vector>

#include "common/CardConfigData.h"
#include "common/CardId.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the features below the cards ask of the card manager (`Card` of the app manager
// container): the cards a level unlocks, their configurations and the player's records, and
// cards given to the player (the opponent's generation and the match end in the matchmaking,
// the level-up rewards and menus of the lobby). They reach the slot's manager as this
// interface, `App::NeedAs<App::AppManagerSlot::Card, ICards>(owner, step)`, which writes the
// one skip line naming "CardManager" while the slot is empty.
class ICards {
public:
    virtual ~ICards() = default;

    virtual std::vector<Common::CardId> GetListOfCardsEqualToPlayerLevel() const = 0;
    virtual Data::CardConfigData* GetCardConfigData(Common::CardId cardId) const = 0;
    virtual Data::CardData* GetCardPlayerData(Common::CardId cardId) = 0;
    virtual void AddCardToPlayer(Common::CardId cardId, int amount) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
