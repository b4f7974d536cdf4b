#pragma once

// Tells the card module's listeners that a card was used or has run out, as the module itself
// does, without running the card's processor: for the parts that follow the card events. And a
// match container that makes only the card module.

#include <memory>

#include "common/UserType.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/CardModule.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"

namespace Tessaly::Swishvale::Game::Testing {

inline void RaiseCardUsed(CardModule& cards, const Data::CardConfigData& record, Common::UserType user) {
    CardUsedEventArgs e;
    e.CardConfigData = &record;
    e.UserType = user;
    cards.OnCardUsedEvent.Raise(&cards, e);
}

inline void RaiseCardUseCompleted(CardModule& cards, const Data::CardConfigData& record,
                                  Common::UserType user) {
    CardUseCompletedEventArgs e;
    e.CardConfigData = &record;
    e.UserType = user;
    cards.OnCardUseCompletedEvent.Raise(&cards, e);
}

// A match container whose game manager has only its card module, for tests of the card module
// and its listeners.
class CardsOnlyContainer : public GameManagerContainer {
protected:
    std::unique_ptr<GameManager> CreateGameManager() override {
        return GameManagerWithOnly<GameModuleSlot::Card>();
    }
    std::unique_ptr<Application::Managers::GameEndMenuManager> CreateGameEndMenuManager() override {
        return nullptr;
    }
};

}  // namespace Tessaly::Swishvale::Game::Testing
