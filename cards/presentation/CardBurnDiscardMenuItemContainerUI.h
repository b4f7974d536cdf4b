#pragma once

#include <map>
#include <vector>

#include "cards/application/data/CardBurnItemData.h"
#include "cards/presentation/CardBurnDiscardMenuItem.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Cards {

// The card-burn pile's own record: it shows nothing of its own.
struct CardBurnDiscardMenuItemContainerUIData : Core::Behaviours::KBehaviourData {};

// The card-burn pile: while shown, one copy per pick of the card-burn manager, laid over the
// ones before; a tapped copy is put back through the manager, once, and leaves the pile
// (OnCardBurnDiscardMenuItemClickedRefreshUIEvent tells the menu). Copies come from the
// lobby's pool (outside the lobby from the template) and go back when they leave.
class CardBurnDiscardMenuItemContainerUI
    : public Core::Behaviours::KBehaviour<CardBurnDiscardMenuItemContainerUIData> {
public:
    Core::KEventHandler<> OnCardBurnDiscardMenuItemClickedRefreshUIEvent;

    void SetSceneReferences(Platform::SceneObject* cardContainer) {
        _cardContainer = Platform::Weak<Platform::SceneObject>(cardContainer);
    }
    Platform::SceneObject* CardContainer() const { return _cardContainer.Get(); }

    // The copies on the pile, in pick order.
    const std::vector<CardBurnDiscardMenuItem*>& CardBurnDiscardItemList() const {
        return _cardBurnDiscardItemList;
    }

    // Hides every copy and empties the pile.
    void HideCardBurnDiscardMenuItem();
    void SetDiscardItemInteractableDisable();
    void SetDiscardItemInteractableEnable();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Platform::SceneObject* TakeItemObject();
    void OnCardBurnItemSelected(Core::KEventSender sender, const Data::CardBurnItemSelectedEventArgs& e);
    void InitCardDiscardItems(Common::CardId cardId, Common::CardRarity rarity);
    void OnCardBurnDiscardMenuItemClicked(Core::KEventSender sender,
                                          const CardBurnDiscardMenuItemClickedEventArgs& e);
    void GiveBack(CardBurnDiscardMenuItem& item);

    Platform::Weak<Platform::SceneObject> _cardContainer;
    Platform::Weak<CardBurnDiscardMenuItem> _cardBurnDiscardItem;
    std::vector<CardBurnDiscardMenuItem*> _cardBurnDiscardItemList;
    std::vector<Platform::Weak<Platform::SceneObject>> _madeItemObjects;
    // The manager's pick event.
    Platform::Subscriptions _subscriptions;
    // One per copy on the pile, so a copy is heard once.
    std::map<const CardBurnDiscardMenuItem*, Platform::Subscriptions> _itemSubscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
