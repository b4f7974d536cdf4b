#pragma once

#include "cards/presentation/CardSelectionEventArgs.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotData.h"
#include "framework/core/KBehaviour.h"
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

// One cell of the card selection's inventory grid: the card, the copies left, and its
// state's look (half alpha when it has no copy or is locked, the selected marker, the unlock
// level when locked, the equipped character's synergy glow). Its card button reports every
// click with the slot itself; the container decides what the click means.
//
// The object is made from TEMPLATE ("CardSelectionMenuInventoryItemSlot"), named after the
// card while it belongs to a grid ("CardSelectionMenuInventoryItemSlot_" + card name), so
// the grid's cells can be found by card.
class CardSelectionMenuInventoryItemSlot
    : public Core::Behaviours::KBehaviour<CardSelectionMenuInventoryItemSlotData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardSelectionMenuInventoryItemSlot"
    static constexpr const char* COUNT_HEX = "#70DE54";
    static constexpr const char* COUNT_DISABLED_HEX = "#E7524C";
    // Card, frame and shadow of a slot that cannot be clicked.
    static constexpr float DIMMED_ALPHA = 0.5f;

    Core::KEventHandler<InventoryItemSlotBtnClickedEventArgs> OnInventoryItemSlotBtnClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgRarityFrame = nullptr;
        Platform::Image* ImgShadow = nullptr;
        Platform::Image* ImgSynergyGlow = nullptr;
        Platform::Image* ImgCharacter = nullptr;
        BorderedText* TxtCount = nullptr;
        BorderedText* TxtUnlockLevel = nullptr;
        UI::Controls::KButton* BtnCard = nullptr;
        Platform::SceneObject* InfoContainer = nullptr;
        Platform::SceneObject* SelectedMarker = nullptr;
        Platform::SceneObject* LockContainer = nullptr;
        Platform::SceneObject* SynergyGlowContainer = nullptr;
        Platform::SceneObject* CharacterContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The object's name while it shows `cardId` in a grid.
    static std::string ObjectName(Common::CardId cardId);

    // The look of the data, without binding the button.
    void Init();
    void OnBtnCardClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void InitImages();
    void SetCardCount();
    void SetState();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
