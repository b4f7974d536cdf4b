/*
 * Turns two named clip events of an animation player into C++ events that views can subscribe to.
 * The player comes from SetAnimator or from a lookup on the controller's own object, and BindHooks
 * registers two hooks on it with this controller as their owner. OnCreate, OnStart and SetAnimator
 * can each lead to a bind, and OnDestroy takes the hooks off again.
 */
#include "ui/views/AnimViewController.h"

#include "framework/core/KEventArgs.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::UI::Views {

Platform::AnimationPlayer* AnimViewController::Animator() {
    if (!_lookedUp) {
        if (auto* found = Object().Get<Platform::AnimationPlayer>()) {
            _animator = Platform::Weak<Platform::AnimationPlayer>(found);
            // Set on success alone, so a failed lookup is tried again at the next call; OnStart
            // relies on that.
            _lookedUp = true;
        }
    }
    return _animator.Get();
}

void AnimViewController::SetAnimator(Platform::AnimationPlayer* animator) {
    if (Platform::AnimationPlayer* old = _animator.Get()) old->RemoveHooks(this);
    _animator = Platform::Weak<Platform::AnimationPlayer>(animator);
    // Holds for nullptr too: after SetAnimator(nullptr), Animator() returns nullptr and no longer
    // searches the object.
    _lookedUp = true;
    BindHooks();
}

void AnimViewController::OnCreate() {
    BindHooks();
}

void AnimViewController::OnStart() {
    // A player added to the object after this controller is found here.
    if (!_bound) BindHooks();
}

void AnimViewController::OnDestroy() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->RemoveHooks(this);
}

void AnimViewController::BindHooks() {
    Platform::AnimationPlayer* animator = Animator();
    if (animator == nullptr) return;
    // A player may be bound twice, by SetAnimator and by OnCreate; without this removal each clip
    // event would be raised twice.
    animator->RemoveHooks(this);
    _bound = true;
    // The hooks hold the controller weakly, so a hook that runs after its destruction does
    // nothing.
    Platform::Weak<AnimViewController> self(this);
    animator->AddHook(this, START_EVENT, [self] {
        if (AnimViewController* live = self.Get()) live->OnAnimationStart();
    });
    animator->AddHook(this, END_EVENT, [self] {
        if (AnimViewController* live = self.Get()) live->OnAnimationEnd();
    });
}

void AnimViewController::OnAnimationStart() {
    if (AnimationStartedEvent.Count() > 0) AnimationStartedEvent.Raise(this, Core::KEventArgs::Empty());
}

void AnimViewController::OnAnimationEnd() {
    if (AnimationFinishedEvent.Count() > 0) AnimationFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::UI::Views
