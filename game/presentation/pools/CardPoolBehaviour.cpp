/*
 * Listens to each card it hands out and takes it back under the pool when its view raises
 * OnHideEvent.
 */
#include "game/presentation/pools/CardPoolBehaviour.h"

#include "game/presentation/cards/CardView.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {

void CardPoolBehaviour::OnCreatePool() {
    for (Platform::SceneObject* object : PooledObjects()) DeActivateCard(*object);
}

void CardPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    ActivateCard(pooledObject);
}

void CardPoolBehaviour::ActivateCard(Platform::SceneObject& cardObject) {
    CardView* view = cardObject.Get<CardView>();
    if (view == nullptr) {
        // A template without a card view: nothing would ever bring the object back.
        Platform::Log::Error("[CardPoolBehaviour] - ActivateCard: the card has no CardView (Name: {0})",
                             cardObject.Name());
        return;
    }
    // The lookup creates the entry on first use; clearing it keeps a card activated twice from
    // being heard twice.
    Platform::Subscriptions& subscriptions = _cardSubscriptions[view];
    subscriptions.Clear();
    subscriptions.Add(view->OnHideEvent, this, &CardPoolBehaviour::OnCardHide);
}

void CardPoolBehaviour::DeActivateCard(Platform::SceneObject& cardObject) {
    if (CardView* view = cardObject.Get<CardView>()) _cardSubscriptions.erase(view);
    // The object returns under the pool even when it has no CardView and so no subscription to
    // drop.
    cardObject.SetParent(&Object());
}

void CardPoolBehaviour::OnCardHide(Core::KEventSender sender, const Core::KEventArgs&) {
    // The sender tells which card hid; one that is not a CardView is ignored.
    if (auto* view = dynamic_cast<CardView*>(sender)) DeActivateCard(view->Object());
}

}  // namespace Tessaly::Swishvale::Game
