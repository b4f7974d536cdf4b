#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Cards {

class CardBurnMenuItem;

// The card-burn grid's own record: it shows nothing of its own.
struct CardBurnSelectionMenuItemContainerUIData : Core::Behaviours::KBehaviourData {};

// The card-burn grid: one cell per entry of the card-burn manager's inventory list, in its
// order. Each showing builds the grid anew from cells of the lobby's pool (outside the lobby
// from copies of the cell's template, destroyed when it hides) and gives them back when it
// hides. While shown it redraws every cell after a confirmed burn.
class CardBurnSelectionMenuItemContainerUI
    : public Core::Behaviours::KBehaviour<CardBurnSelectionMenuItemContainerUIData> {
public:
    void SetSceneReferences(Platform::SceneObject* cardContainer) {
        _cardContainer = Platform::Weak<Platform::SceneObject>(cardContainer);
    }
    Platform::SceneObject* CardContainer() const { return _cardContainer.Get(); }

    // The cells of the current showing in grid order; empty while hidden.
    const std::vector<CardBurnMenuItem*>& CardBurnMenuItemList() const { return _cardBurnMenuItemList; }

    // Every cell untappable; back to what each cell's state allows.
    void SetMenuItemInteractableDisable();
    void SetMenuItemInteractableEnable();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    Platform::SceneObject* TakeItemObject();
    void OnCardBurnSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::Weak<Platform::SceneObject> _cardContainer;
    std::vector<CardBurnMenuItem*> _cardBurnMenuItemList;
    std::vector<Platform::Weak<Platform::SceneObject>> _madeItemObjects;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
