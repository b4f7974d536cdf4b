#pragma once

// Tells the card module's listeners that a card was used or has run out, as the module itself
// does, without running the card's processor: for the parts that follow the card events.

#include "common/UserType.h"
#include "game/application/modules/CardModule.h"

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

}  // namespace Tessaly::Swishvale::Game::Testing
