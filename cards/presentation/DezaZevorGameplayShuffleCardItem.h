#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Cards {

struct DezaZevorGameplayShuffleCardItemData : Core::Behaviours::KBehaviourData {
    bool IsFoulCard = false;
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
};

// One of the four cards of the shuffle that opens every round. It is shown face down with its
// record (the prize, the foul card or a filler) already on its face, so the board's shuffle
// animation, whose event calls ShuffleCard, turns it over to show what the round holds and
// back again before the cards are hidden.
class DezaZevorGameplayShuffleCardItem
    : public Core::Behaviours::KBehaviour<DezaZevorGameplayShuffleCardItemData> {
public:
    static constexpr const char* FLIP_STATE = "DezaZevorShuffleCardItemFlipAnimation";

    struct SceneReferences {
        Platform::SceneObject* CardBackContainer = nullptr;
        Platform::SceneObject* RevealedCardContainer = nullptr;
        Platform::SceneObject* CardContainer = nullptr;
        Platform::SceneObject* FoulCardContainer = nullptr;
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    void ShuffleCard();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
