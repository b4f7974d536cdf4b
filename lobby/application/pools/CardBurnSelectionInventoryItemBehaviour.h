#pragma once

#include "lobby/application/pools/ListItemPoolBehaviour.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby's pool of card-burn inventory items (the card grid of the card-burn screen). Its template, size and growth are the lobby scene's settings;
// an item goes back by hiding.
class CardBurnSelectionInventoryItemBehaviour : public ListItemPoolBehaviour {
public:
    using ListItemPoolBehaviour::ListItemPoolBehaviour;
};

}  // namespace Tessaly::Swishvale::Lobby
