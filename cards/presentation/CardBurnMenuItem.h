#pragma once

#include <string>

#include "cards/application/data/CardBurnItemData.h"
#include "common/CardId.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

// The card of one cell of the card-burn grid. The cell shows the card-burn manager's
// inventory entry of that card as it stands (looked up by card at each showing, so a rebuilt
// list is never read through a stale entry).
struct CardBurnMenuItemData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId = Common::CardId::CleanShot;
};

// One card of the card-burn grid: the card's burn picture in its rarity frame, the copies
// still free to pick (green while there are some, red at 0), a lock over a card above the
// player's level (without its count) and a dimming over any card that cannot be picked. A tap
// picks one copy through the card-burn manager, redraws the cell and raises
// OnCardBurnItemBtnClickedEvent. Hiding the cell drops every pick (the menu is closing).
//
// Made from TEMPLATE ("CardBurnMenuItem"), named "CardBurnItem_" + card while it is in a grid.
class CardBurnMenuItem : public Core::Behaviours::KBehaviour<CardBurnMenuItemData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardBurnMenuItem"
    static constexpr const char* OBJECT_NAME_PREFIX = "CardBurnItem_";
    static constexpr const char* COUNT_HEX = "#70DE54";
    static constexpr const char* COUNT_DISABLED_HEX = "#E7524C";

    Core::KEventHandler<> OnCardBurnItemBtnClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        BorderedText* TxtCount = nullptr;
        UI::Controls::KButton* BtnCard = nullptr;
        Platform::SceneObject* InfoContainer = nullptr;
        Platform::SceneObject* LockContainer = nullptr;
        Platform::SceneObject* DeactiveContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "CardBurnItem_" + the card's name.
    static std::string ObjectName(Common::CardId cardId);

    // The manager's entry of the card, or nullptr (no data, no manager, or no such entry).
    Data::CardBurnItemData* Entry() const;
    // Images, count, state (written into the entry) and the look of the state.
    void Init();
    void OnBtnCardClicked();
    // The card button as the state allows (the grid unlocks after a burn or a failure).
    void SetInteractableByState();

protected:
    void OnShow() override;
    void OnRefresh() override { Init(); }
    void OnHide() override;

private:
    void SetState(Data::CardBurnItemData& entry);
    void SetContents(const Data::CardBurnItemData& entry);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
