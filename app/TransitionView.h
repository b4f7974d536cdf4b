#pragma once

#include <functional>

#include "framework/core/KViewTemplate.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Routine;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::App {

// Covers the screen while the app changes scene. A feature about to leave its scene starts
// the transition with a callback (usually the scene change); the covering clip calls back
// when the screen is covered, and the scene that comes up ends the transition, which plays
// the uncovering clip. The clips show and hide the overlay's objects; no code shows them.
// It survives scene loads; a later copy destroys its own object.
//
// States: idle (hidden, not active) -> covering (StartTransition) -> covered (the appear
// clip's end: callback, event) -> uncovering (EndTransition, two frames later) -> idle (the
// disappear clip's end).
class TransitionView : public Platform::Behaviour {
public:
    static constexpr const char* APPEAR_STATE = "TransitionScreenAppearAnim";
    static constexpr const char* DISAPPEAR_STATE = "TransitionScreenDisappearAnim";

    // The live view, or nullptr.
    static TransitionView* Instance() { return _instance.Get(); }

    // The app-wide overlay "TransitionView": a full-screen canvas over everything, its
    // appear and disappear art, and the two clips with their hooks.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    // Raised after the callback once the screen is covered.
    Platform::Event<> OnTransitionCompleteEvent;

    // The scene builder's stand-in for the references set in the editor. The animation
    // player is on an object that stays active (the view's own), so it can always play.
    void SetSceneReferences(Platform::SceneObject* content, Platform::SceneObject* appear,
                            Platform::SceneObject* disappear, Platform::AnimationPlayer* animator);

    // Marks the transition active, keeps the callback (replacing an earlier one; it may be
    // empty) and plays the covering clip from the player's default state.
    void StartTransition(std::function<void()> onTransitionCompleteAction);
    // The covering clip's end: runs the kept callback, then raises the event. The callback
    // stays kept.
    void OnAppearAnimationFinished();
    // The overlay is shown and a transition is active.
    bool AllowEndTransition() const;
    // Plays the uncovering clip two frames from now, whether a transition runs or not
    // (callers guard it with AllowEndTransition).
    void EndTransition();
    // The uncovering clip's end: hides the overlay and its art, ends the transition.
    void OnDisappearAnimationFinished();

    bool IsTransitionActive() const { return _isTransitionActive; }

protected:
    void OnCreate() override;

private:
    Platform::Routine EndTransitionRoutine();
    void HideAll();

    static inline Platform::Weak<TransitionView> _instance;

    Platform::Weak<Platform::SceneObject> _goContent;
    Platform::Weak<Platform::SceneObject> _goAppear;
    Platform::Weak<Platform::SceneObject> _goDisappear;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    std::function<void()> _onTransitionCompleteAction;
    bool _isTransitionActive = false;
};

}  // namespace Tessaly::Swishvale::App
