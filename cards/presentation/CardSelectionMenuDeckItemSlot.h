#pragma once

#include "cards/presentation/CardSelectionEventArgs.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

// One place of the card selection's deck row: the chosen card with its rarity frame, or the
// empty-place look. Its unselect button takes the card out again; it is interactable only
// while the place is full.
class CardSelectionMenuDeckItemSlot : public Core::Behaviours::KBehaviour<CardSelectionMenuDeckItemSlotData> {
public:
    Core::KEventHandler<DeckItemSlotBtnUnselectClickedEventArgs> OnBtnUnselectClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgRarityFrame = nullptr;
        Platform::Image* ImgWhiteFrame = nullptr;
        Platform::Image* ImgShadow = nullptr;
        Platform::SceneObject* EmptySlot = nullptr;
        UI::Controls::KButton* BtnUnselect = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnUnselectClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void Draw();
    void SetCardImage();
    void SetState();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
