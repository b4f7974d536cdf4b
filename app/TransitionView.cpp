/*
 * Builds a full-screen overlay in code and drives it with two animation clips. StartTransition
 * plays the appear clip, whose end event comes back through a hook on the player to
 * OnAppearAnimationFinished; EndTransition later plays the disappear clip, whose end event hides
 * the overlay and clears the active flag. Clips and methods meet only in the hook names, so the
 * name given to AddEvent must be the one given to AddHook. The view holds its scene objects and
 * its player weakly, and looks them up again at each use.
 */
#include "app/TransitionView.h"

#include <memory>
#include <utility>

#include "framework/core/KSceneSingleton.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::App {
namespace {

constexpr const char* IDLE_STATE = "TransitionScreenIdleAnim";
constexpr const char* APPEAR_HOOK = "OnAppearAnimationFinished";
constexpr const char* DISAPPEAR_HOOK = "OnDisappearAnimationFinished";
// Both clips last this long and carry their end event at this same time, so the callback of
// StartTransition waits for the whole appear clip.
constexpr float CLIP_SECONDS = 0.4f;
// Above the loading overlay, below nothing.
constexpr int SORTING_ORDER = 100;

void BuildTransitionView(Platform::SceneObject& root) {
    using Screen = UI::Controls::ScreenBuilder;
    Screen::Canvas(root, "AppFront", SORTING_ORDER);
    // Full-screen images that take every tap while they show.
    Platform::SceneObject& content =
        Screen::Cover(root, {.name = "Content", .color = {0.05f, 0.07f, 0.12f, 1.0f}})->Object();
    Platform::SceneObject& appear =
        Screen::Cover(content, {.name = "Appear", .color = {0.95f, 0.45f, 0.1f, 1.0f}})->Object();
    Platform::SceneObject& disappear =
        Screen::Cover(content, {.name = "Disappear", .color = {0.1f, 0.1f, 0.1f, 1.0f}})->Object();

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // The default state does nothing, so enabling the player never covers the screen.
    animator->AddState(IDLE_STATE, std::make_shared<Platform::AnimationClip>(IDLE_STATE, 0.0f));
    auto appearClip = std::make_shared<Platform::AnimationClip>(TransitionView::APPEAR_STATE, CLIP_SECONDS);
    // The keys sit at time 0, so the cover shows as soon as the clip starts and the rest of the
    // clip only holds it. Content is the parent of both art objects and has to be on for either to
    // be seen.
    appearClip->AddActiveKeys("Content", {{0.0f, true}})
        .AddActiveKeys("Content/Appear", {{0.0f, true}})
        .AddActiveKeys("Content/Disappear", {{0.0f, false}})
        .AddEvent(CLIP_SECONDS, APPEAR_HOOK);
    animator->AddState(TransitionView::APPEAR_STATE, appearClip);
    auto disappearClip =
        std::make_shared<Platform::AnimationClip>(TransitionView::DISAPPEAR_STATE, CLIP_SECONDS);
    // Content has no key here: it stays as the appear clip left it until the end event leads to
    // HideAll.
    disappearClip->AddActiveKeys("Content/Appear", {{0.0f, false}})
        .AddActiveKeys("Content/Disappear", {{0.0f, true}})
        .AddEvent(CLIP_SECONDS, DISAPPEAR_HOOK);
    animator->AddState(TransitionView::DISAPPEAR_STATE, disappearClip);

    auto* view = root.AddBehaviour<TransitionView>();
    // This call also registers the hooks on the player; without it the clips would play but their
    // end events would not reach the view.
    view->SetSceneReferences(&content, &appear, &disappear, animator);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TransitionView::TEMPLATE{"TransitionView", &BuildTransitionView};

void TransitionView::SetSceneReferences(Platform::SceneObject* content, Platform::SceneObject* appear,
                                        Platform::SceneObject* disappear,
                                        Platform::AnimationPlayer* animator) {
    _goContent = Platform::Weak<Platform::SceneObject>(content);
    _goAppear = Platform::Weak<Platform::SceneObject>(appear);
    _goDisappear = Platform::Weak<Platform::SceneObject>(disappear);
    // The hooks capture this view, so they must leave the old player before its reference is
    // overwritten. It also keeps a second call with the same player from registering them twice.
    if (Platform::AnimationPlayer* old = _animator.Get()) old->RemoveHooks(this);
    _animator = Platform::Weak<Platform::AnimationPlayer>(animator);
    if (animator == nullptr) return;
    animator->AddHook(this, APPEAR_HOOK, [this] { OnAppearAnimationFinished(); });
    animator->AddHook(this, DISAPPEAR_HOOK, [this] { OnDisappearAnimationFinished(); });
}

void TransitionView::OnCreate() {
    // A copy that loses the claim leaves before HideAll and does not touch its overlay.
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
    HideAll();
}

void TransitionView::HideAll() {
    for (const auto* object : {&_goContent, &_goAppear, &_goDisappear})
        if (Platform::SceneObject* live = object->Get()) live->SetActive(false);
}

void TransitionView::StartTransition(std::function<void()> onTransitionCompleteAction) {
    _isTransitionActive = true;
    _onTransitionCompleteAction = std::move(onTransitionCompleteAction);
    Platform::AnimationPlayer* animator = _animator.Get();
    if (animator == nullptr) {
        Platform::Log::Error("[TransitionView] - StartTransition: no animation player");
        return;
    }
    animator->Rebind();
    animator->Play(APPEAR_STATE);
}

void TransitionView::OnAppearAnimationFinished() {
    // Calling an empty std::function throws, and StartTransition accepts an empty one, hence the
    // check.
    if (_onTransitionCompleteAction) _onTransitionCompleteAction();
    if (OnTransitionCompleteEvent.HasHandlers()) OnTransitionCompleteEvent.Raise();
}

bool TransitionView::AllowEndTransition() const {
    Platform::SceneObject* content = _goContent.Get();
    // Content turns on with the first key of the appear clip, so this answers false before that
    // key and true from then on, not only once the screen is covered.
    return content != nullptr && content->ActiveSelf() && _isTransitionActive;
}

void TransitionView::EndTransition() {
    StartRoutine(EndTransitionRoutine());
}

Platform::Routine TransitionView::EndTransitionRoutine() {
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    // The player is looked up after the two frames, not before, because it may be destroyed while
    // the routine waits.
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(DISAPPEAR_STATE);
}

void TransitionView::OnDisappearAnimationFinished() {
    HideAll();
    _isTransitionActive = false;
}

}  // namespace Tessaly::Swishvale::App
