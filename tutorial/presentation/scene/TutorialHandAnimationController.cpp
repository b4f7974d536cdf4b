/*
 * Drives the tutorial's hand through a weak reference to its animation player: the four animation
 * methods each pass a fixed state name to Play, which turns the hand's object on and then starts
 * that state. Showing and hiding switch the same object without choosing a state.
 * SetSceneReferences has to come first; until then, or once the player is gone, these calls do
 * nothing.
 */
#include "tutorial/presentation/scene/TutorialHandAnimationController.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialHandAnimationController::SetSceneReferences(
    Platform::RectTransform* handContainer, Platform::AnimationPlayer* handAnimator,
    UI::Views::AnimViewController* handAnimViewController) {
    _rtHandContainer = Platform::Weak<Platform::RectTransform>(handContainer);
    _handAnimator = Platform::Weak<Platform::AnimationPlayer>(handAnimator);
    _handAnimViewController = Platform::Weak<UI::Views::AnimViewController>(handAnimViewController);
}

// The object is switched on before the state starts, so a hand put away by HideHandAnimation comes
// back with the next play call and needs no ShowHandAnimation.
void TutorialHandAnimationController::Play(std::string_view state) {
    Platform::AnimationPlayer* animator = _handAnimator.Get();
    if (animator == nullptr) return;
    animator->Object().SetActive(true);
    animator->Play(state);
}

void TutorialHandAnimationController::PlayHandPressAnimation() {
    Play(PRESS_STATE);
}

void TutorialHandAnimationController::PlayHandDragAnimation(Platform::Vec2) {
    Play(IDLE_STATE);
}

void TutorialHandAnimationController::PlayHandReleaseAnimation() {
    Play(RELEASE_STATE);
}

void TutorialHandAnimationController::PlayHandLoopAnimation() {
    Play(LOOP_STATE);
}

void TutorialHandAnimationController::ShowHandAnimation() {
    if (Platform::AnimationPlayer* animator = _handAnimator.Get()) animator->Object().SetActive(true);
}

void TutorialHandAnimationController::HideHandAnimation() {
    if (Platform::AnimationPlayer* animator = _handAnimator.Get()) animator->Object().SetActive(false);
}

}  // namespace Tessaly::Swishvale::Tutorial
