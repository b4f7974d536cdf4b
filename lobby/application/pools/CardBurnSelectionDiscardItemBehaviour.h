#pragma once

#include "lobby/application/pools/ListItemPoolBehaviour.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby's pool of card-burn discard items (the pile of copies picked for burning). Its template, size and growth are the lobby scene's settings;
// an item goes back by hiding.
class CardBurnSelectionDiscardItemBehaviour : public ListItemPoolBehaviour {
public:
    using ListItemPoolBehaviour::ListItemPoolBehaviour;
};

}  // namespace Tessaly::Swishvale::Lobby
