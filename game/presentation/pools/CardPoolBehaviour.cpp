#include "game/presentation/pools/CardPoolBehaviour.h"

#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "CardPoolBehaviour";

}  // namespace

void CardPoolBehaviour::OnCreatePool() {
    for (Platform::SceneObject* object : PooledObjects()) DeActivateCard(*object);
}

void CardPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    ActivateCard(pooledObject);
}

void CardPoolBehaviour::ActivateCard(Platform::SceneObject&) {
    // A card comes back when its in-match card view hides; without that view nothing tells
    // the pool, and the card stays with whoever took it.
    Core::Missing(OWNER, "ActivateCard", "CardView");
}

void CardPoolBehaviour::DeActivateCard(Platform::SceneObject& cardObject) {
    cardObject.SetParent(&Object());
}

}  // namespace Tessaly::Swishvale::Game
