#pragma once

#include "framework/core/ObjectPoolData.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Lobby {

class CardBurnSelectionDiscardItemBehaviour;
class CardBurnSelectionInventoryItemBehaviour;
class CardSelectionInventoryItemSlotBehaviour;

// The lobby scene's holder of the list-item pools of the card selection and the card-burn
// screen, so their items are made once per lobby load and reused at every opening. The first
// container becomes the instance; a later one destroys its own object and Instance stays the
// first. Lives as long as "03-Lobby".
class LobbyPoolContainer : public Platform::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "LobbyPoolContainer";
    static constexpr const char* CARD_SELECTION_INVENTORY_ITEM_SLOT_POOL_NAME =
        "CardSelectionInventoryItemSlot";
    static constexpr const char* CARD_BURN_SELECTION_INVENTORY_ITEM_POOL_NAME =
        "CardBurnSelectionInventoryItem";
    static constexpr const char* CARD_BURN_SELECTION_DISCARD_ITEM_POOL_NAME = "CardBurnSelectionDiscardItem";

    // The pools' settings, as the scene sets them: the template each copies, how many copies
    // it makes up front and whether it grows. A pool without a template is not made.
    struct PoolSettings {
        ObjectPool::ObjectPoolData CardSelectionInventoryItemSlot;
        ObjectPool::ObjectPoolData CardBurnSelectionInventoryItem;
        ObjectPool::ObjectPoolData CardBurnSelectionDiscardItem;
    };

    // The registered container, or nullptr.
    static LobbyPoolContainer* Instance() { return _instance.Get(); }

    // Builds the container on `root` with each pool on its own child. `root` must be detached
    // (a template's root): the pools fill once it is attached.
    static LobbyPoolContainer* Build(Platform::SceneObject& root, const PoolSettings& settings);
    // The container built whole as the root OBJECT_NAME of `scene`.
    static LobbyPoolContainer* Place(Platform::Scene& scene, const PoolSettings& settings);

    // A free object of the pool (the first inactive one, else a new one when the pool may
    // grow), or nullptr: callers must handle none. Also nullptr without the pool.
    Platform::SceneObject* GetCardSelectionMenuInventoryItem();
    Platform::SceneObject* GetCardBurnMenuInventoryItem();
    Platform::SceneObject* GetCardBurnMenuDiscardItem();

    CardSelectionInventoryItemSlotBehaviour* CardSelectionInventoryItemSlot() const;
    CardBurnSelectionInventoryItemBehaviour* CardBurnSelectionInventoryItem() const;
    CardBurnSelectionDiscardItemBehaviour* CardBurnSelectionDiscardItem() const;
    // --- scene references, set by the scene builder ---
    void SetSceneReferences(CardSelectionInventoryItemSlotBehaviour* cardSelectionInventoryItemSlot,
                            CardBurnSelectionInventoryItemBehaviour* cardBurnSelectionInventoryItem,
                            CardBurnSelectionDiscardItemBehaviour* cardBurnSelectionDiscardItem);

protected:
    void OnCreate() override;

private:
    static inline Platform::Weak<LobbyPoolContainer> _instance;

    Platform::Weak<CardSelectionInventoryItemSlotBehaviour> _cardSelectionInventoryItemSlot;
    Platform::Weak<CardBurnSelectionInventoryItemBehaviour> _cardBurnSelectionInventoryItem;
    Platform::Weak<CardBurnSelectionDiscardItemBehaviour> _cardBurnSelectionDiscardItem;
};

}  // namespace Tessaly::Swishvale::Lobby
