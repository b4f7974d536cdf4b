#pragma once

#include <string>
#include <vector>

#include "cards/presentation/CardsMenuItemSlot.h"
#include "cards/presentation/CardsMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Cards {

class CardBurnMenuView;
class CardConfigMenuView;
class DezaZevorMenuView;
class CardsMenuCardBurnButtonView;
class CardsMenuDezaZevorButtonView;

// The lobby's Cards tab: its main screen holds the collection, one slot per card grouped by
// rarity (common, rare, epic) and ordered by unlock level, with the card-burn and DezaZevor
// entry buttons under it; the card-burn and DezaZevor screens lie over the whole tab, hidden
// until the tab's sub-menu is theirs. The collection is rebuilt on every show and refresh and
// after every completed purchase. A slot's tap is raised as OnCardItemSlotBtnClickedEvent, the
// card-burn button's as OnBtnCardBurnClickedEvent. A developer build also shows the config
// button ("Btn_CardsMenu_Config", raised as OnBtnConfigClickedEvent) that opens the card tuning
// editor, which lies over the whole tab, hidden.
//
// The object is made from TEMPLATE ("CardsMenuView").
class CardsMenuView : public Tessaly::Mvc::KView<CardsMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardsMenuView"
    static constexpr const char* CARD_INFO_TEXT = "YOU\nHAVE";

    Core::KEventHandler<> OnBtnCardBurnClickedEvent;
    Core::KEventHandler<> OnBtnConfigClickedEvent;
    Core::KEventHandler<CardsMenuItemSlotBtnClickedEventArgs> OnCardItemSlotBtnClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* MainContainer = nullptr;
        Cards::CardBurnMenuView* CardBurnMenuView = nullptr;
        Cards::DezaZevorMenuView* DezaZevorMenuView = nullptr;
        Cards::CardConfigMenuView* CardConfigMenuView = nullptr;
        // Hidden unless the debug switch is on.
        Platform::SceneObject* ConfigButtonContainer = nullptr;
        UI::Controls::KButton* BtnConfig = nullptr;
        CardsMenuCardBurnButtonView* CardBurnButtonView = nullptr;
        CardsMenuDezaZevorButtonView* DezaZevorButtonView = nullptr;
        Platform::SceneObject* CardSlotContainer = nullptr;
        // The slot's object template.
        std::string SlotTemplate;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Platform::SceneObject* MainContainer() const { return _references.MainContainer; }
    Cards::CardBurnMenuView* CardBurnMenuView() const { return _references.CardBurnMenuView; }
    Cards::DezaZevorMenuView* DezaZevorMenuView() const { return _references.DezaZevorMenuView; }
    Cards::CardConfigMenuView* CardConfigMenuView() const { return _references.CardConfigMenuView; }
    Platform::SceneObject* ConfigButtonContainer() const { return _references.ConfigButtonContainer; }
    UI::Controls::KButton* BtnConfig() const { return _references.BtnConfig; }
    CardsMenuCardBurnButtonView* CardBurnButtonView() const { return _references.CardBurnButtonView; }
    CardsMenuDezaZevorButtonView* DezaZevorButtonView() const { return _references.DezaZevorButtonView; }
    // The slots of the last build, in display order.
    const std::vector<CardsMenuItemSlot*>& ItemSlotList() const { return _itemSlotList; }

    // Every card's config in display order: common, rare, epic, each by unlock level (equal
    // levels in card order); a config of another rarity is left out.
    static std::vector<const Data::CardConfigData*> GetOrderedCardConfigDataList();

    void Init() { InitCardSlots(); }
    void InitCardSlots();

protected:
    void OnShow() override { InitCardSlots(); }
    void OnRefresh() override { InitCardSlots(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnItemSlotBtnClicked(Core::KEventSender sender, const CardsMenuItemSlotBtnClickedEventArgs& e);

    SceneReferences _references;
    std::vector<CardsMenuItemSlot*> _itemSlotList;
    Platform::Subscriptions _subscriptions;
    Platform::Subscriptions _slotSubscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
