#include "game/application/cards/CardProcessor.h"

#include "app/AppManagerContainer.h"
#include "cards/application/CardManager.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Game {

float CardDuration(Common::CardId id, Common::UserType userType, std::string_view className) {
    if (auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>())
        return cards->GetCardDuration(id, userType);
    Core::Missing(className, "Constructor", "CardManager");
    return 0.0f;
}

}  // namespace Tessaly::Swishvale::Game
