/*
 * Asks the card manager for a card's duration when a processor is constructed.
 */
#include "game/application/cards/CardProcessor.h"

#include "app/AppManagerSlot.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"

namespace Tessaly::Swishvale::Game {

float CardDuration(Common::CardId id, Common::UserType userType, std::string_view className) {
    if (auto* cards = App::Need<App::AppManagerSlot::Card>(className, "Constructor"))
        return cards->GetCardDuration(id, userType);
    // With a duration of 0 the card completes on its first Update, as 0 <= elapsed already holds.
    return 0.0f;
}

}  // namespace Tessaly::Swishvale::Game
