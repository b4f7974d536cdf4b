/*
 * Turns a named clip event into an event that listeners can subscribe to. The hook is added on
 * creation and removed on destruction, under an owner of its own.
 */
#include "game/presentation/hoop/animations/CleanShotAnimView.h"

#include "framework/core/KEventArgs.h"
#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Game {

void CleanShotAnimView::OnCreate() {
    AnimViewController::OnCreate();
    BindAmountContainerHook();
}

void CleanShotAnimView::OnDestroy() {
    if (Platform::AnimationPlayer* animator = Animator()) animator->RemoveHooks(&_amountContainerHookOwner);
    AnimViewController::OnDestroy();
}

void CleanShotAnimView::BindAmountContainerHook() {
    Platform::AnimationPlayer* animator = Animator();
    if (animator == nullptr) return;
    // Binding again first drops the earlier hook, so one clip event never raises the event twice.
    // The callback holds the view weakly and does nothing once it is gone.
    animator->RemoveHooks(&_amountContainerHookOwner);
    Platform::Weak<CleanShotAnimView> self(this);
    animator->AddHook(&_amountContainerHookOwner, AMOUNT_CONTAINER_ACTIVATED_EVENT, [self] {
        if (CleanShotAnimView* live = self.Get()) live->OnAmountContainerActivated();
    });
}

void CleanShotAnimView::OnAmountContainerActivated() {
    if (OnAmountContainerActivatedEvent.Count() > 0)
        OnAmountContainerActivatedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Game
