/*
 * Runs the tweens that the end screens share and prepares the elements for them. Init must come
 * before the show, because a bounce expects its element at scale 0 and inactive, and the fade
 * expects the rewards group at alpha 0. A derived controller then calls PlayScoreFadeAndFinish and
 * adds its own bounces with their delays. The steps do not wait for each other: each is timed from
 * the start of the show, and the finishing event comes from a separate timer.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenAnimationController.h"

#include "app/Feedback.h"
#include "framework/core/KExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Ease;
using Platform::RotateMode;
using Platform::Tweens;

constexpr const char* OWNER = "GameEndScreenAnimationController";

Platform::TweenPtr ScaleTo(Platform::SceneObject* element, float scale, float duration, Ease ease) {
    Platform::TweenPtr tween = Tweens::Scale(element, scale, duration);
    tween->SetEase(ease);
    return tween;
}

Platform::TweenPtr TiltTo(Platform::SceneObject* element, float degrees, float duration, Ease ease) {
    Platform::TweenPtr tween = Tweens::RotateLocal(element, degrees, duration, RotateMode::Shortest);
    tween->SetEase(ease);
    return tween;
}

}  // namespace

void GameEndScreenAnimationController::Init(Common::UserType winner) {
    // A won match's score block bounces in; a lost one's stays as it is and shakes.
    if (winner == Common::UserType::Player) HideAtScaleZero(_references.ScoreContainer);
    HideAtScaleZero(_references.RewardsTitleContainer);
    HideAtScaleZero(_references.RewardsBackground);
    HideAtScaleZero(_references.RewardsXpContainer);
    // Switching off interaction as well as alpha keeps invisible rewards from being tapped before
    // the fade has ended.
    if (Platform::CanvasGroup* group = _references.CanvasGroupRewardsContainer) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
    }
    // Called last, so a derived controller can hide further elements of its own.
    OnInit();
}

// A null element is skipped, so a screen without one of the blocks can leave its reference empty.
void GameEndScreenAnimationController::HideAtScaleZero(Element* element) {
    if (element == nullptr) return;
    element->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    element->SetActive(false);
}

void GameEndScreenAnimationController::PlayBounceAnimation(Element* container, float delay) {
    if (container == nullptr) return;
    // Worked out now and captured by value, so the start callback does not need the controller.
    const bool withClip =
        container == _references.ScoreContainer || container == _references.RewardsTitleContainer;
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    sequence->SetDelay(delay);
    Platform::TweenPtr grow = ScaleTo(container, 1.4f, 0.1f, Ease::OutExpo);
    // The element is activated by the first tween's start and not by this call, so it stays hidden
    // through the delay.
    grow->OnStart([container, withClip] {
        container->SetActive(true);
        if (withClip) App::Feedback::PlayClip(OWNER, SFX_REWARD);
    });
    sequence->Append(grow);
    sequence->Append(ScaleTo(container, 1.0f, 0.15f, Ease::InExpo));
    sequence->Append(ScaleTo(container, 1.1f, 0.1f, Ease::OutExpo));
    sequence->Append(ScaleTo(container, 1.0f, 0.1f, Ease::InExpo));
}

// Nothing is activated here, since Init leaves a lost match's score block visible. The swings
// shrink from 6 to 3 degrees, and the last step returns to 0 so that the block does not stay
// tilted.
void GameEndScreenAnimationController::PlayShakeAnimation(Element* container) {
    if (container == nullptr) return;
    if (container == _references.ScoreContainer) App::Feedback::PlayClip(OWNER, SFX_REWARD);
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    sequence->Append(TiltTo(container, -6.0f, 0.05f, Ease::OutCubic));
    sequence->Append(TiltTo(container, 6.0f, 0.1f, Ease::InOutCubic));
    sequence->Append(TiltTo(container, -3.0f, 0.1f, Ease::InOutCubic));
    sequence->Append(TiltTo(container, 3.0f, 0.1f, Ease::InOutCubic));
    sequence->Append(TiltTo(container, 0.0f, 0.05f, Ease::InCubic));
}

void GameEndScreenAnimationController::PlayStarSpinAnimation() {
    SpinStar(_references.RtRewardsXpStar);
}

void GameEndScreenAnimationController::SpinStar(Element* star) {
    if (star == nullptr) return;
    // One full turn from wherever it stands: the shortest way to -360 from 0 would not move
    // at all, and a second spin must turn again. No ease of its own: the library's default.
    Tweens::RotateLocal(star, -360.0f, 1.0f, RotateMode::Beyond360)->SetRelative();
}

void GameEndScreenAnimationController::PlayScoreFadeAndFinish(Common::UserType winner) {
    if (winner == Common::UserType::Enemy)
        PlayShakeAnimation(_references.ScoreContainer);
    else
        PlayBounceAnimation(_references.ScoreContainer, 0.0f);
    if (Platform::CanvasGroup* group = _references.CanvasGroupRewardsContainer) {
        Platform::TweenPtr fade = Tweens::To(
            Platform::WeakAny(group), [group] { return group->Alpha(); },
            [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, 0.3f);
        fade->SetDelay(0.8f);
        fade->OnComplete([group] { group->SetInteractable(true); });
    }
    // This timer does not watch the tweens. The latest bounce in the normal mode starts at 1.1 s
    // and takes 0.45 s, so it ends at 1.55 s. A step that ran past 2.0 s would still be moving
    // when the event is raised.
    Invoke(ANIMATIONS_FINISHED, ANIMATIONS_FINISHED_DELAY);
}

void GameEndScreenAnimationController::AnimationsFinished() {
    Extensions::KExtensions::Raise(OnAnimationsFinishedEvent, this);
}

// Turns the name given to Invoke back into a call. Another name returns false, so a further
// delayed method needs its own branch here.
bool GameEndScreenAnimationController::InvokeMethod(std::string_view method) {
    if (method != ANIMATIONS_FINISHED) return false;
    AnimationsFinished();
    return true;
}

}  // namespace Tessaly::Swishvale::Matchmaking
