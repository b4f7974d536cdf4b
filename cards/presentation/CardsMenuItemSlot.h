#pragma once

#include <string>

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Cards {

struct CardsMenuItemSlotBtnClickedEventArgs : Core::KEventArgs {
    explicit CardsMenuItemSlotBtnClickedEventArgs(Common::CardId cardId) : CardId(cardId) {}
    const Common::CardId CardId;
};

enum class CardsMenuItemSlotState : int { Locked = 0, Unlocked = 1 };

struct CardsMenuItemSlotData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    // The copies owned.
    int CardCount = 0;
    CardsMenuItemSlotState State = CardsMenuItemSlotState::Locked;
    // The caption beside the count.
    std::string CardInfoText;
};

// One card of the Cards tab, "CardSlot_" + the card's id: its small picture in the rarity's
// frame, the owned count ("#E7524C" for none of an unlocked card, else "#70DE54"), the unlock
// level and the caption; a locked card at half alpha with its lock badge instead of the info.
// A tap, locked or not, raises OnItemSlotBtnClickedEvent with the card.
class CardsMenuItemSlot : public Core::Behaviours::KBehaviour<CardsMenuItemSlotData> {
public:
    static constexpr const char* TEMPLATE_NAME = "CardsMenuItemSlot";
    static constexpr const char* NAME_PREFIX = "CardSlot_";
    static constexpr const char* COUNT_NONE_COLOR = "#E7524C";
    static constexpr const char* COUNT_COLOR = "#70DE54";
    static constexpr float LOCKED_ALPHA = 0.5f;
    static void RegisterTemplate();

    Core::KEventHandler<CardsMenuItemSlotBtnClickedEventArgs> OnItemSlotBtnClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Platform::Image* ImgCardFrameWhite = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtLevel = nullptr;
        Components::UI::BorderedTextUIComponent* TxtInfo = nullptr;
        UI::Controls::KButton* BtnCard = nullptr;
        Platform::SceneObject* GoInfoContainer = nullptr;
        Platform::SceneObject* GoLockContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    void AddEvents();
    void RemoveEvents();
    void OnBtnCardClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override { RemoveEvents(); }

private:
    void InitImages();
    void InitTexts();
    void SetCardCount();
    void SetState();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
