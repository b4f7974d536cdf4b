/*
 * Sets the start state of a search screen's elements and plays the pieces of motion that the
 * derived controllers combine. A show runs from Init through the derived PlayMenuShowAnimation to
 * PlayOpponentSearchAnimation, whose delayed call enters the derived PlayOpponentFoundAnimation.
 * The steps share no progress flag: each tween starts from the position, scale and visibility the
 * earlier steps left, so their order matters. Missing elements are skipped, so a screen may leave
 * references null.
 */
#include "matchmaking/presentation/OpponentSearchAnimationController.h"

#include <utility>

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "services/infrastructure/AudioService.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Ease;
using Platform::Tweens;
using Platform::Vec2;
using Platform::Vec3;

constexpr const char* OWNER = "OpponentSearchAnimationController";

void SetScale(Platform::SceneObject* element, Vec3 scale) {
    if (element != nullptr) element->GetTransform().SetLocalScale(scale);
}

void SetUniformScale(Platform::SceneObject* element, float scale) {
    SetScale(element, {scale, scale, scale});
}

void Translate(Platform::SceneObject* element, Vec3 offset) {
    if (element == nullptr) return;
    Platform::Transform& transform = element->GetTransform();
    transform.SetPosition(transform.Position() + offset);
}

// Neither this helper nor AnchoredTo checks for null, so callers test the element first.
Platform::TweenPtr ScaleTo(Platform::SceneObject* element, float scale, float duration, Ease ease) {
    auto tween = Tweens::Scale(element, scale, duration);
    tween->SetEase(ease);
    return tween;
}

// The tween reads and writes the anchored position through the captured raw pointer; the same rect
// is passed as the tween's weak target.
Platform::TweenPtr AnchoredTo(Platform::SceneObject* element, Vec2 end, float duration) {
    Platform::RectTransform* rect = &Platform::RectTransform::Of(*element);
    return Tweens::To(
        Platform::WeakAny(rect), [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 v) { rect->SetAnchoredPosition(v); }, end, duration);
}

}  // namespace

void OpponentSearchAnimationController::Init() {
    // The canvas lays out its subtree now, so the scene positions read below are where the
    // elements are drawn even before the first frame.
    if (_references.PlayerContainer != nullptr)
        if (Platform::Canvas* canvas = Platform::RectTransform::Of(*_references.PlayerContainer).RootCanvas())
            canvas->Refresh();
    // On a 1920 x 1080 screen `sideways` is 9.6 units, or 960 pixels at 100 pixels a unit: half
    // the screen's width.
    const Vec2 screen = Platform::Camera::ScreenSize();
    const float sideways = screen.x / 200.0f;
    // Translate adds to the current position. A second Init before the slides have brought the
    // blocks home would push them out twice as far.
    Translate(_references.PlayerContainer, Vec3{-1.0f, 0.0f, 0.0f} * sideways);
    Translate(_references.OpponentContainer, Vec3{1.0f, 0.0f, 0.0f} * sideways);
    for (Element* plate : {_references.PlayerNameContainer, _references.OpponentNameContainer}) {
        if (plate == nullptr) continue;
        const float y = plate->GetTransform().Position().y;
        Translate(plate, Vec3{0.0f, 1.0f, 0.0f} * ((2.0f * screen.y - y) / 200.0f));
    }
    // The label waits hidden at ten times its size, because PlayLabelBounceAnimation sets no start
    // scale: its first tween shrinks the label from whatever is set here.
    if (Element* vs = _references.VsContainer) {
        SetUniformScale(vs, 10.0f);
        vs->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        vs->SetActive(false);
    }
    UI::Controls::SetShown(_references.OpponentCharacterContainer, false);
    // Scale 0 is the start PlayBounceAnimation grows from. Every stat is hidden, but
    // PlayOpponentStatAnimation brings back only the first ANIMATED_STAT_COUNT of them.
    for (Element* stat : _references.OpponentStatContainers) {
        SetUniformScale(stat, 0.0f);
        UI::Controls::SetShown(stat, false);
    }
    for (Element* element : {_references.RewardsContainer, _references.TotalRewardPoolContainer}) {
        SetUniformScale(element, 0.0f);
        UI::Controls::SetShown(element, false);
    }
    // The derived hook runs last, after the shared elements have their start state.
    OnInit();
}

void OpponentSearchAnimationController::AnimationsFinished() {
    Extensions::KExtensions::Raise(OnAnimationsFinishedEvent, this);
}

// Returns the tween so that a caller can append it to a sequence or hang a callback on it; such a
// caller must rule out a null container first.
Platform::TweenPtr OpponentSearchAnimationController::SlideHome(Element* container, float duration) {
    if (container == nullptr) return nullptr;
    auto tween = AnchoredTo(container, {0.0f, 0.0f}, duration);
    tween->SetEase(Ease::OutQuart);
    return tween;
}

// Takes 0.7 s: 0.5 s to reach the resting place, then a hop of 20 up and back, 0.1 s each way.
void OpponentSearchAnimationController::PlayNameAnimation(Element* nameContainer) {
    if (nameContainer == nullptr) return;
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(AnchoredTo(nameContainer, {0.0f, 0.0f}, 0.5f));
    auto up = AnchoredTo(nameContainer, {0.0f, 20.0f}, 0.1f);
    up->SetEase(Ease::OutQuart);
    sequence->Append(up);
    auto down = AnchoredTo(nameContainer, {0.0f, 0.0f}, 0.1f);
    down->SetEase(Ease::InQuart);
    sequence->Append(down);
}

void OpponentSearchAnimationController::PlayLabelBounceAnimation(Element* container, float delay) {
    if (container == nullptr) return;
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetDelay(delay);
    auto drop = Tweens::Scale(container, 1.0f, 0.2f);
    // Activation waits for the first tween to start. Done at the call instead, it would show the
    // label at its large start scale for the whole delay.
    drop->OnStart([container] { container->SetActive(true); });
    sequence->Append(drop);
    sequence->Append(ScaleTo(container, 1.1f, 0.1f, Ease::OutQuart));
    sequence->Append(ScaleTo(container, 1.0f, 0.1f, Ease::InQuart));
}

// Overshoots twice, to 1.4 and then to 1.1, and ends at scale 1 after 0.45 s plus the delay. The
// total-reward pool, delayed by 0.2 s, therefore settles at 0.65 s.
void OpponentSearchAnimationController::PlayBounceAnimation(Element* container, float delay) {
    if (container == nullptr) return;
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetDelay(delay);
    auto grow = ScaleTo(container, 1.4f, 0.1f, Ease::OutExpo);
    grow->OnStart([container] { container->SetActive(true); });
    sequence->Append(grow);
    sequence->Append(ScaleTo(container, 1.0f, 0.15f, Ease::InExpo));
    sequence->Append(ScaleTo(container, 1.1f, 0.1f, Ease::OutExpo));
    sequence->Append(ScaleTo(container, 1.0f, 0.1f, Ease::InExpo));
}

void OpponentSearchAnimationController::PlayOpponentCharacterAnimation() {
    Element* character = _references.OpponentCharacterContainer;
    if (character == nullptr) return;
    Platform::SequencePtr sequence = Tweens::NewSequence();
    // Init hides the character but leaves its scale alone, so this growth starts from the scale
    // the element already has. The whole reveal takes 0.9 s.
    auto grow = ScaleTo(character, 1.5f, 0.4f, Ease::OutExpo);
    grow->OnStart([character] { character->SetActive(true); });
    sequence->Append(grow);
    sequence->Append(Tweens::Scale(character, 1.0f, 0.3f));
    sequence->Append(Tweens::Scale(character, 1.1f, 0.1f));
    sequence->Append(Tweens::Scale(character, 1.0f, 0.1f));
}

void OpponentSearchAnimationController::PlayOpponentStatAnimation() {
    const auto& stats = _references.OpponentStatContainers;
    // The stats overlap in a quick ripple, with delays of 0, 0.05 and 0.1 s. A shorter list
    // animates just what it holds.
    for (std::size_t i = 0; i < stats.size() && i < ANIMATED_STAT_COUNT; ++i)
        PlayBounceAnimation(stats[i], 0.05f * static_cast<float>(i));
}

void OpponentSearchAnimationController::PlayRewardsShowAnimation() {
    PlayBounceAnimation(_references.RewardsContainer, 0.0f);
    PlayBounceAnimation(_references.TotalRewardPoolContainer, 0.2f);
}

void OpponentSearchAnimationController::PlayBlocksShowAnimation() {
    // Init does not touch these two scales. They must be 0 before PlayOpponentSearchAnimation and
    // PlayOpponentFoundStart scale the elements up to 1, so this method comes first in a show.
    SetUniformScale(_references.OpponentWinStreakContainer, 0.0f);
    SetUniformScale(_references.OpponentSearchingContainer, 0.0f);
    SlideHome(_references.PlayerContainer, 0.4f);
    SlideHome(_references.OpponentContainer, 0.4f);
    // Only the player's plate drops in now; the opponent's stays above the screen until the found
    // moment.
    PlayNameAnimation(_references.PlayerNameContainer);
}

void OpponentSearchAnimationController::PlayOpponentSearchAnimation() {
    PlaySfx(SFX_OPPONENT_SEARCH);
    UI::Controls::SetShown(_references.OpponentSearchingContainer, true);
    UI::Controls::SetShown(_references.OpponentSearchBallContainer, true);
    if (Element* searching = _references.OpponentSearchingContainer)
        ScaleTo(searching, 1.0f, 0.2f, Ease::OutExpo);
    const float wait = Platform::Random::Shared().Range(MIN_SEARCH_SECONDS, MAX_SEARCH_SECONDS);
    // The call is virtual, so the derived screen's reveal runs. Capturing `this` relies on
    // CallLater, which ties the action to this controller's lifetime.
    CallLater(wait, [this] { PlayOpponentFoundAnimation(); });
}

void OpponentSearchAnimationController::PlayOpponentFoundStart() {
    StopSfx(SFX_OPPONENT_SEARCH);
    PlaySfx(SFX_OPPONENT_FOUND);
    // Hiding leaves the indicator's scale as it is; the next show's PlayBlocksShowAnimation sets
    // it back to 0.
    UI::Controls::SetShown(_references.OpponentSearchingContainer, false);
    UI::Controls::SetShown(_references.OpponentSearchBallContainer, false);
    if (Element* badge = _references.OpponentWinStreakContainer) ScaleTo(badge, 1.0f, 0.2f, Ease::OutExpo);
}

void OpponentSearchAnimationController::CallLater(float seconds, std::function<void()> action) {
    Platform::Engine::Current().CallLater(Platform::WeakAny(this), seconds, std::move(action));
}

void OpponentSearchAnimationController::PlaySfx(const char* key) {
    // When Need yields no audio service the sound is skipped and the animation carries on.
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "PlaySfx")) audio->PlayAudioClip(key);
}

void OpponentSearchAnimationController::StopSfx(const char* key) {
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "StopSfx")) audio->StopAudioClip(key);
}

}  // namespace Tessaly::Swishvale::Matchmaking
