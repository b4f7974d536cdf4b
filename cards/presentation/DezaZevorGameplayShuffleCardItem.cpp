/*
 * Puts the record on the card's hidden face and, when ShuffleCard is called, plays the flip.
 */
#include "cards/presentation/DezaZevorGameplayShuffleCardItem.h"

#include "cards/presentation/DezaZevorCardLook.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Cards {

void DezaZevorGameplayShuffleCardItem::Init() {
    if (Platform::SceneObject* back = _references.CardBackContainer) back->SetActive(true);
    if (Platform::SceneObject* face = _references.RevealedCardContainer) face->SetActive(false);
    // Without a record foul is false and the card container goes off as well, so neither face is
    // switched on.
    const bool foul = Data() && Data()->IsFoulCard;
    if (Platform::SceneObject* foulFace = _references.FoulCardContainer) foulFace->SetActive(foul);
    if (Platform::SceneObject* card = _references.CardContainer) card->SetActive(Data() && !foul);
    if (Data() && !foul)
        DezaZevorCardLook::SetCard(_references.ImgCard, _references.ImgCardFrame, Data()->CardId,
                                   Data()->CardRarity);
}

void DezaZevorGameplayShuffleCardItem::ShuffleCard() {
    // Play is reached only with an animator that is present, active and enabled; otherwise the
    // call does nothing.
    if (Platform::AnimationPlayer* animator = _references.Animator;
        animator != nullptr && animator->IsActiveAndEnabled())
        animator->Play(FLIP_STATE);
}

}  // namespace Tessaly::Swishvale::Cards
