#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

class CardBurnDiscardMenuItem;

struct CardBurnDiscardMenuItemData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
};

// The copy of the pile that was tapped.
struct CardBurnDiscardMenuItemClickedEventArgs : Core::KEventArgs {
    explicit CardBurnDiscardMenuItemClickedEventArgs(CardBurnDiscardMenuItem& item) : Item(item) {}
    CardBurnDiscardMenuItem& Item;
};

// One picked copy on the card-burn pile: the small card in a frame tinted by its rarity, laid
// at a random offset and angle (each up to 30 either way) so the pile looks thrown together.
// A tap reports the copy once and makes it untappable; the pile puts it back.
//
// Made from TEMPLATE ("CardBurnDiscardMenuItem").
class CardBurnDiscardMenuItem : public Core::Behaviours::KBehaviour<CardBurnDiscardMenuItemData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardBurnDiscardMenuItem"
    static constexpr float SCATTER = 30.0f;

    Core::KEventHandler<CardBurnDiscardMenuItemClickedEventArgs> OnCardBurnDiscardMenuItemClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        UI::Controls::KButton* BtnCard = nullptr;
        // Carries the random offset and angle.
        Platform::SceneObject* ClickArea = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void SetInteractable(bool interactable);
    void OnBtnCardClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
