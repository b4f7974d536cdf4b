/*
 * Passes the two clip-end events of the reward animator on as events of the view. The hooks hold a
 * weak reference, so a clip that ends after the view is gone raises nothing.
 */
#include "passes/presentation/DailyPassPopupAnimView.h"

#include "framework/core/KEventArgs.h"
#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Passes {

void DailyPassPopupAnimView::SetRewardAnimator(Platform::AnimationPlayer* animator) {
    SetAnimator(animator);
    if (animator == nullptr) return;
    // Drops the hooks of an earlier call first; otherwise a second call with the same player would
    // raise the event twice for one clip.
    animator->RemoveHooks(&_rewardHooks);
    Platform::Weak<DailyPassPopupAnimView> self(this);
    animator->AddHook(&_rewardHooks, GEM_FINISHED_EVENT, [self] {
        if (DailyPassPopupAnimView* view = self.Get()) view->OnRewardGemAnimationFinished();
    });
    animator->AddHook(&_rewardHooks, GOLD_FINISHED_EVENT, [self] {
        if (DailyPassPopupAnimView* view = self.Get()) view->OnRewardGoldAnimationFinished();
    });
}

void DailyPassPopupAnimView::OnRewardGemAnimationFinished() {
    if (OnRewardGemAnimationFinishedEvent.Count() > 0)
        OnRewardGemAnimationFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

void DailyPassPopupAnimView::OnRewardGoldAnimationFinished() {
    if (OnRewardGoldAnimationFinishedEvent.Count() > 0)
        OnRewardGoldAnimationFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Passes
