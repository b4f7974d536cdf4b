/*
 * Shows one item per won card and a banner if all rounds were finished, and closes on the claim
 * button. Items live from OnShow to OnHide: showing builds them from the data, hiding takes off
 * the listener and clears them.
 */
#include "cards/presentation/DezaZevorYouWonPopup.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/DezaZevorYouWonItem.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Cards {

TESSALY_POPUP(DezaZevorYouWonPopup, Lobby);

namespace {

constexpr const char* OWNER = "DezaZevorYouWonPopup";

}  // namespace

void DezaZevorYouWonPopup::OnShow() {
    // Without data an empty set stands in, so the code below can read Data() without a check.
    if (!Data()) SetData(std::make_shared<Data::DezaZevorYouWonPopupData>());
    if (Platform::SceneObject* banner = _references.AllSlotsFilledContainer)
        banner->SetActive(Data()->IsAllRoundsFinished);
    InitItems();
    AddEvents();
}

void DezaZevorYouWonPopup::OnHide() {
    RemoveEvents();
    ClearItems();
}

void DezaZevorYouWonPopup::OnAddEvents() {
    // Removing first keeps a repeated call from adding a second listener.
    OnRemoveEvents();
    // The weak handle makes a click do nothing once the popup is gone.
    if (Tessaly::UI::Controls::KButton* button = _references.BtnClaim)
        button->AddOnClickListener([self = Platform::Weak<DezaZevorYouWonPopup>(this)] {
            if (DezaZevorYouWonPopup* popup = self.Get()) popup->OnBtnClaimClicked();
        });
}

void DezaZevorYouWonPopup::OnRemoveEvents() {
    if (Tessaly::UI::Controls::KButton* button = _references.BtnClaim) button->RemoveOnClickListener();
}

void DezaZevorYouWonPopup::InitItems() {
    ClearItems();
    Platform::SceneObject* container = _references.CardRewardItemContainer;
    const Tessaly::Mvc::KViewTemplate* prefab = _references.PrefabYouWonItem;
    if (container == nullptr || prefab == nullptr) return;
    // Instantiate finds the template by name, so it has to be registered before the loop.
    prefab->Register();
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InitItems");
    for (const Data::CardData& card : Data()->CardDataList) {
        Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(prefab->Name, container);
        auto* item = object != nullptr ? object->Get<DezaZevorYouWonItem>() : nullptr;
        if (item == nullptr) continue;
        auto data = std::make_shared<DezaZevorYouWonItemData>();
        data->CardId = card.CardId;
        // With no card manager the rarity falls back to Common instead of dropping the item.
        data->CardRarity = cards != nullptr ? cards->GetCardRarity(card.CardId) : Common::CardRarity::Common;
        data->CardCount = card.Count;
        // Data first: the item's OnShow returns at once when it has none.
        item->SetData(std::move(data));
        item->Show();
        _youWonItemList.push_back(item);
    }
}

void DezaZevorYouWonPopup::ClearItems() {
    // Each item is hidden while it still exists, so that its OnHide can drop its listener; the
    // list holds plain pointers and is emptied before the objects are cleared.
    for (DezaZevorYouWonItem* item : _youWonItemList) item->Hide();
    _youWonItemList.clear();
    if (Platform::SceneObject* container = _references.CardRewardItemContainer) {
        // Their destruction waits for the end of the frame: switched off now.
        for (const auto& child : container->Children()) child->SetActive(false);
        Extensions::KExtensions::Clear(container->GetTransform());
    }
}

void DezaZevorYouWonPopup::OnBtnClaimClicked() {
    Hide();
}

}  // namespace Tessaly::Swishvale::Cards
