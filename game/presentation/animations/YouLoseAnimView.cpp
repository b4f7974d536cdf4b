#include "game/presentation/animations/YouLoseAnimView.h"

#include "app/Feedback.h"
#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Game {

void YouLoseAnimView::SetSceneReferences(Platform::AnimationPlayer* animator) {
    SetAnimator(animator);
    BindSfxHook();
}

void YouLoseAnimView::OnCreate() {
    AnimViewController::OnCreate();
    BindSfxHook();
}

// After the base's binding, which takes every hook of this view off the player first.
void YouLoseAnimView::BindSfxHook() {
    Platform::AnimationPlayer* animator = Animator();
    if (animator == nullptr) return;
    Platform::Weak<YouLoseAnimView> self(this);
    animator->AddHook(this, PLAY_YOU_LOSE_SFX_EVENT, [self] {
        if (YouLoseAnimView* live = self.Get()) live->PlayYouLoseSfx();
    });
}

void YouLoseAnimView::PlayYouLoseSfx() {
    App::Feedback::PlayClip("YouLoseAnimView", BIRD_BLINK_CLIP);
}

}  // namespace Tessaly::Swishvale::Game
