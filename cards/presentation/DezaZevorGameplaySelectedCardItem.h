#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Cards {

struct DezaZevorGameplaySelectedCardItemData : Core::Behaviours::KBehaviourData {
    // The round, 1 to TotalRoundCount.
    int SlotNumber = 0;
    bool IsGuarantee = false;
    // No card won in this round yet.
    bool IsEmpty = true;
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
};

// One round's slot in the board's strip: the round number (black on a guarantee round), the
// guarantee mark while the slot is empty, and the won card, which fades in 0.2 s after the
// slot is filled, over 0.5 s.
//
// Made from TEMPLATE ("DezaZevorGameplaySelectedCardItem"), named "DezaZevorSlot_" + round in
// the strip.
class DezaZevorGameplaySelectedCardItem
    : public Core::Behaviours::KBehaviour<DezaZevorGameplaySelectedCardItemData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorGameplaySelectedCardItem"
    static constexpr const char* OBJECT_NAME_PREFIX = "DezaZevorSlot_";
    static constexpr float FADE_DELAY = 0.2f;
    static constexpr float FADE_SECONDS = 0.5f;

    struct SceneReferences {
        Platform::Text* TxtSlotNumber = nullptr;
        Platform::SceneObject* GuaranteeContainer = nullptr;
        Platform::SceneObject* CardContainer = nullptr;
        Platform::CanvasGroup* CardContainerGroup = nullptr;
        Platform::SceneObject* SlotContainer = nullptr;
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();

protected:
    void OnShow() override;
    void OnRefresh() override { Init(); }
    void OnHide() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
