/*
 * Runs one face-down card of the board, from its reset to its reveal. Each show resets it to an
 * upright, full-size and untappable back, and it takes taps only after ActivateCard. A tap does
 * not turn the card; it raises an event with the slot number, and the owner calls RevealCard
 * later. The reveal starts the flip and prepares the face, and an event in the card's animation
 * then starts the right or foul effect on the selected card. The card's data must be set before
 * the reveal, or the flip has no face to show.
 */
#include "cards/presentation/DezaZevorGameplayHiddenCardItem.h"

#include "app/Feedback.h"
#include "cards/presentation/DezaZevorCardLook.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "DezaZevorGameplayHiddenCardItem";

// An animator that is missing, inactive or disabled is skipped, so the state is not played later
// when it becomes active.
void PlayState(Platform::AnimationPlayer* animator, const char* state) {
    if (animator != nullptr && animator->IsActiveAndEnabled()) animator->Play(state);
}

}  // namespace

void DezaZevorGameplayHiddenCardItem::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    // The animation calls back through a weak handle, so an event that fires after the card is
    // gone is ignored.
    if (Platform::AnimationPlayer* animator = _references.CardAnimator)
        animator->AddHook(this, PLAY_SELECTED_CARD_EVENT,
                          [self = Platform::Weak<DezaZevorGameplayHiddenCardItem>(this)] {
                              if (auto* card = self.Get()) card->PlaySelectedCardAnimation();
                          });
}

void DezaZevorGameplayHiddenCardItem::OnShow() {
    Init();
    AddEvents();
}

void DezaZevorGameplayHiddenCardItem::OnHide() {
    RemoveEvents();
}

void DezaZevorGameplayHiddenCardItem::Init() {
    PlayState(_references.CardAnimator, IDLE_STATE);
    // A shrink or a grow of the last round must not finish over the new face-down card.
    Platform::Tweens::Kill(&Object());
    Platform::Transform& transform = Object().GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(0.0f);
    // Cleared so that an animation event in the new round cannot replay the last pick's effect.
    _isSelected = false;
    UI::Controls::SetShown(_references.CardBackContainer, true);
    UI::Controls::SetShown(_references.RevealedCardContainer, false);
    UI::Controls::SetShown(_references.CardContainer, false);
    UI::Controls::SetShown(_references.FoulCardContainer, false);
    UI::Controls::SetShown(_references.HandAnimationContainer, false);
    DeactivateCard();
}

void DezaZevorGameplayHiddenCardItem::AddEvents() {
    // Makes a repeated call harmless: one tap raises one event, however often the card was shown
    // without a hide.
    RemoveEvents();
    if (Platform::Button* button = _references.BtnCard)
        _subscriptions.Add(button->Clicked, this, [this] { OnBtnCardClicked(); });
}

void DezaZevorGameplayHiddenCardItem::RemoveEvents() {
    _subscriptions.Clear();
}

void DezaZevorGameplayHiddenCardItem::ActivateCard() {
    if (Platform::Button* button = _references.BtnCard) button->SetInteractable(true);
}

void DezaZevorGameplayHiddenCardItem::DeactivateCard() {
    if (Platform::Button* button = _references.BtnCard) button->SetInteractable(false);
}

bool DezaZevorGameplayHiddenCardItem::IsTappable() const {
    return _references.BtnCard != nullptr && _references.BtnCard->Interactable();
}

// Tilts the picked card according to its slot, mirrored about the middle of the four: slot 1 gives
// 6, slot 2 gives 3, slot 3 gives -3 and slot 4 gives -6. Any other number, such as the 0 used
// without data, leaves it straight.
float DezaZevorGameplayHiddenCardItem::GetRevealAnimationTargetRotation(int slotNumber) {
    switch (slotNumber) {
        case 1:
            return 6.0f;
        case 2:
            return 3.0f;
        case 3:
            return -3.0f;
        case 4:
            return -6.0f;
        default:
            return 0.0f;
    }
}

void DezaZevorGameplayHiddenCardItem::RevealCard(bool isSelected) {
    // Set before the flip starts, since the animation event reads it to tell the picked card from
    // the others.
    _isSelected = isSelected;
    PlayState(_references.CardAnimator, FLIP_STATE);
    // Only the picked card is scaled and tilted; the others flip in place.
    if (isSelected) {
        Platform::Tweens::Scale(&Object(), SELECTED_SCALE, SCALE_SECONDS);
        const int slot = Data() ? Data()->SlotNumber : 0;
        Platform::Tweens::RotateLocal(&Object(), GetRevealAnimationTargetRotation(slot), SCALE_SECONDS);
    }
    if (!Data()) return;
    if (Data()->IsFoulCard) {
        UI::Controls::SetShown(_references.FoulCardContainer, true);
        // A foul card has no picture to load, so its card container stays hidden as Init left it.
        return;
    }
    DezaZevorCardLook::SetCard(_references.ImgCard, _references.ImgCardFrame, Data()->CardId,
                               Data()->CardRarity);
    UI::Controls::SetShown(_references.CardContainer, true);
}

void DezaZevorGameplayHiddenCardItem::ShrinkCard() {
    Platform::Tweens::Scale(&Object(), SHRUNK_SCALE, SCALE_SECONDS);
}

// Restores only the size, over time. The tilt, the open face and the selected flag stay until Init
// clears them.
void DezaZevorGameplayHiddenCardItem::ResetCard() {
    Platform::Tweens::Scale(&Object(), 1.0f, SCALE_SECONDS);
}

void DezaZevorGameplayHiddenCardItem::PlaySelectedCardAnimation() {
    // Every flipped card can reach this through its animation, so the flag limits the effect to
    // the picked one.
    if (!_isSelected || !Data()) return;
    if (Data()->IsFoulCard)
        PlayState(_references.WrongCardAnimator, FOUL_CARD_STATE);
    else
        PlayState(_references.RightCardAnimator, RIGHT_CARD_STATE);
}

void DezaZevorGameplayHiddenCardItem::ShowHandAnimation() {
    UI::Controls::SetShown(_references.HandAnimationContainer, true);
}

void DezaZevorGameplayHiddenCardItem::HideHandAnimation() {
    UI::Controls::SetShown(_references.HandAnimationContainer, false);
}

bool DezaZevorGameplayHiddenCardItem::IsHandAnimationShown() const {
    return _references.HandAnimationContainer != nullptr && _references.HandAnimationContainer->ActiveSelf();
}

void DezaZevorGameplayHiddenCardItem::OnBtnCardClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnCardClicked");
    // Without data the event carries slot 0, which lies outside the slots 1 to 4 that have a tilt.
    const int slot = Data() ? Data()->SlotNumber : 0;
    Extensions::KExtensions::Raise(OnCardItemClickedEvent, this,
                                   DezaZevorGameplayHiddenCardItemClickedEventArgs(slot));
}

}  // namespace Tessaly::Swishvale::Cards
