#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Button;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Cards {

struct DezaZevorGameplayHiddenCardItemClickedEventArgs : Core::KEventArgs {
    explicit DezaZevorGameplayHiddenCardItemClickedEventArgs(int slotNumber) : SlotNumber(slotNumber) {}
    int SlotNumber = 0;
};

struct DezaZevorGameplayHiddenCardItemData : Core::Behaviours::KBehaviourData {
    // 1 to 4: the card's place in the board's list of hidden cards.
    int SlotNumber = 0;
    bool IsFoulCard = false;
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
};

// One of the four face-down cards of the DezaZevor board. Every show starts face down, upright,
// at scale 1 and untappable; the board makes it tappable, and a tap (click sound and haptic at
// once) reports its slot. The board sets the record before RevealCard: the flip swaps the back
// for the face (the foul face, or the card's picture in its rarity's colour); the player's pick
// also grows to 1.2 and tilts by its slot, and at the flip's end plays the won-card or the
// foul-card effect.
class DezaZevorGameplayHiddenCardItem
    : public Core::Behaviours::KBehaviour<DezaZevorGameplayHiddenCardItemData> {
public:
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* FLIP_STATE = "DezaZevorHiddenCardItemFlipAnimation";
    static constexpr const char* RIGHT_CARD_STATE = "DezaZevorRightCardAnimation";
    static constexpr const char* FOUL_CARD_STATE = "DezaZevorFoulCardAnimation";
    // The flip clip's event at its end.
    static constexpr const char* PLAY_SELECTED_CARD_EVENT = "PlaySelectedCardAnimation";
    static constexpr float SELECTED_SCALE = 1.2f;
    static constexpr float SHRUNK_SCALE = 0.8f;
    static constexpr float SCALE_SECONDS = 0.3f;

    Core::KEventHandler<DezaZevorGameplayHiddenCardItemClickedEventArgs> OnCardItemClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* CardBackContainer = nullptr;
        Platform::SceneObject* RevealedCardContainer = nullptr;
        Platform::SceneObject* CardContainer = nullptr;
        Platform::SceneObject* FoulCardContainer = nullptr;
        Platform::SceneObject* HandAnimationContainer = nullptr;
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        // Answers at once, not after a press animation.
        Platform::Button* BtnCard = nullptr;
        Platform::AnimationPlayer* CardAnimator = nullptr;
        Platform::AnimationPlayer* RightCardAnimator = nullptr;
        Platform::AnimationPlayer* WrongCardAnimator = nullptr;
    };
    // Also hooks the flip's end event.
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    void Init();
    void AddEvents();
    void RemoveEvents();
    void ActivateCard();
    void DeactivateCard();
    bool IsTappable() const;
    void RevealCard(bool isSelected);
    // The pick's tilt by slot: 6, 3, -3, -6 degrees for slots 1 to 4, else 0.
    static float GetRevealAnimationTargetRotation(int slotNumber);
    void ShrinkCard();
    void ResetCard();
    // The flip's end: the pick plays its effect; any other card nothing.
    void PlaySelectedCardAnimation();
    void ShowHandAnimation();
    void HideHandAnimation();
    bool IsHandAnimationShown() const;
    void OnBtnCardClicked();
    bool IsSelected() const { return _isSelected; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
    bool _isSelected = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
