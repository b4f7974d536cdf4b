/*
 * Builds the lobby's item pools under one scene object and hands out free items from them. Build
 * puts the container on the root, makes a child for each pool that has a template and stores weak
 * references to the pool behaviours. Place does the same on a fresh root and then adds it to the
 * scene. The getters for items resolve those references at each call, so a pool that was not made
 * or has been destroyed ends in nullptr.
 */
#include "lobby/application/LobbyPoolContainer.h"

#include <memory>

#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "lobby/application/pools/CardBurnSelectionDiscardItemBehaviour.h"
#include "lobby/application/pools/CardBurnSelectionInventoryItemBehaviour.h"
#include "lobby/application/pools/CardSelectionInventoryItemSlotBehaviour.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyPoolContainer";

// The pool of `data` on a new child `name`, or nullptr when no template is set.
template <typename TPool>
TPool* MakePool(Platform::SceneObject& root, const char* name, const ObjectPool::ObjectPoolData& data) {
    // Checked before CreateChild, so a pool without a template leaves no empty child behind. Its
    // reference stays null, and GetFrom reports that at each request.
    if (data.objectToPool.empty()) return nullptr;
    return root.CreateChild(name)->AddBehaviour<TPool>(data);
}

// A free object of the pool, or nullptr (with one skip line without the pool).
template <typename TPool>
Platform::SceneObject* GetFrom(TPool* pool, const char* step, const char* what) {
    // Two cases give the caller nullptr: a missing pool, which is reported here, and a pool that
    // has no object to give, whose result is passed on without a report from here.
    if (pool == nullptr) {
        Core::Missing(OWNER, step, what);
        return nullptr;
    }
    return pool->GetObject();
}

}  // namespace

LobbyPoolContainer* LobbyPoolContainer::Build(Platform::SceneObject& root, const PoolSettings& settings) {
    auto* container = root.AddBehaviour<LobbyPoolContainer>();
    // C++ leaves the order of evaluating arguments open, so the three children may be created in
    // any order. Find them by name or through the getters, not by sibling index.
    container->SetSceneReferences(
        MakePool<CardSelectionInventoryItemSlotBehaviour>(root, CARD_SELECTION_INVENTORY_ITEM_SLOT_POOL_NAME,
                                                          settings.CardSelectionInventoryItemSlot),
        MakePool<CardBurnSelectionInventoryItemBehaviour>(root, CARD_BURN_SELECTION_INVENTORY_ITEM_POOL_NAME,
                                                          settings.CardBurnSelectionInventoryItem),
        MakePool<CardBurnSelectionDiscardItemBehaviour>(root, CARD_BURN_SELECTION_DISCARD_ITEM_POOL_NAME,
                                                        settings.CardBurnSelectionDiscardItem));
    return container;
}

LobbyPoolContainer* LobbyPoolContainer::Place(Platform::Scene& scene, const PoolSettings& settings) {
    auto root = std::make_unique<Platform::SceneObject>(OBJECT_NAME);
    LobbyPoolContainer* container = Build(*root, settings);
    // The root joins the scene after Build has finished, since the pools fill on attachment. The
    // move passes on ownership and leaves the object where it is, so `container` stays valid.
    scene.AddRoot(std::move(root));
    return container;
}

void LobbyPoolContainer::SetSceneReferences(
    CardSelectionInventoryItemSlotBehaviour* cardSelectionInventoryItemSlot,
    CardBurnSelectionInventoryItemBehaviour* cardBurnSelectionInventoryItem,
    CardBurnSelectionDiscardItemBehaviour* cardBurnSelectionDiscardItem) {
    // Kept as weak references: the pools belong to their child objects, and the getters return
    // nullptr after a child is destroyed.
    _cardSelectionInventoryItemSlot = cardSelectionInventoryItemSlot;
    _cardBurnSelectionInventoryItem = cardBurnSelectionInventoryItem;
    _cardBurnSelectionDiscardItem = cardBurnSelectionDiscardItem;
}

void LobbyPoolContainer::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

CardSelectionInventoryItemSlotBehaviour* LobbyPoolContainer::CardSelectionInventoryItemSlot() const {
    return _cardSelectionInventoryItemSlot.Get();
}

CardBurnSelectionInventoryItemBehaviour* LobbyPoolContainer::CardBurnSelectionInventoryItem() const {
    return _cardBurnSelectionInventoryItem.Get();
}

CardBurnSelectionDiscardItemBehaviour* LobbyPoolContainer::CardBurnSelectionDiscardItem() const {
    return _cardBurnSelectionDiscardItem.Get();
}

Platform::SceneObject* LobbyPoolContainer::GetCardSelectionMenuInventoryItem() {
    return GetFrom(CardSelectionInventoryItemSlot(), "GetCardSelectionMenuInventoryItem",
                   "CardSelectionInventoryItemSlotBehaviour");
}

Platform::SceneObject* LobbyPoolContainer::GetCardBurnMenuInventoryItem() {
    return GetFrom(CardBurnSelectionInventoryItem(), "GetCardBurnMenuInventoryItem",
                   "CardBurnSelectionInventoryItemBehaviour");
}

Platform::SceneObject* LobbyPoolContainer::GetCardBurnMenuDiscardItem() {
    return GetFrom(CardBurnSelectionDiscardItem(), "GetCardBurnMenuDiscardItem",
                   "CardBurnSelectionDiscardItemBehaviour");
}

}  // namespace Tessaly::Swishvale::Lobby
