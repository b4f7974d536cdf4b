#pragma once

#include <vector>

#include "common/CardId.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the matchmaking asks of the card manager (`Card` of the app manager container), which
// lives in the cards above it: the card configs the opponent's hand is drawn from, and the
// gift cards of a level-up at the match end. It reaches the slot's manager as this interface,
// `App::NeedAs<App::AppManagerSlot::Card, IMatchmakingCards>(owner, step)`, which writes the
// one skip line naming "CardManager" while the slot is empty.
class IMatchmakingCards {
public:
    virtual ~IMatchmakingCards() = default;

    // The config in use; nullptr for a card without a config.
    virtual Data::CardConfigData* GetCardConfigData(Common::CardId cardId) const = 0;
    // The cards that reaching the current level unlocked, in config order.
    virtual std::vector<Common::CardId> GetListOfCardsEqualToPlayerLevel() const = 0;
    // Adds copies to the player's stack of the card and saves.
    virtual void AddCardToPlayer(Common::CardId cardId, int amount) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
