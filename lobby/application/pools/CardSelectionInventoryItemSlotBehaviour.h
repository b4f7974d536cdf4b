#pragma once

#include "framework/core/ObjectPoolBehaviour.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby's pool of card-selection inventory slots (the card selection's grid). Its template, size
// and growth are the lobby scene's settings; an item is free while inactive and goes back by
// being deactivated when its list hides.
class CardSelectionInventoryItemSlotBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

protected:
    void OnCreatePool() override {}
    // The list that takes the item places and activates it.
    void OnGetObject(Platform::SceneObject&) override {}
};

}  // namespace Tessaly::Swishvale::Lobby
