#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Passes {

// The reward animation of a daily-pass popup item: the clips at the end of the gem and of the
// coin reward animation call the two hooks below by their own names, and each raises its
// event so the item clears the matching flag.
class DailyPassPopupAnimView : public Tessaly::UI::Views::AnimViewController {
public:
    // The clip event names that call the two hooks.
    static constexpr const char* GEM_FINISHED_EVENT = "OnRewardGemAnimationFinished";
    static constexpr const char* GOLD_FINISHED_EVENT = "OnRewardGoldAnimationFinished";

    Core::KEventHandler<> OnRewardGemAnimationFinishedEvent;
    Core::KEventHandler<> OnRewardGoldAnimationFinishedEvent;

    // The reward animation's player, set by the item's builder; binds the two hooks too.
    void SetRewardAnimator(Platform::AnimationPlayer* animator);

    void OnRewardGemAnimationFinished();
    void OnRewardGoldAnimationFinished();

private:
    // The receiver of the two reward hooks: the base binds its own hooks again when the view
    // is created (after its builder), and that clears every hook of the view itself.
    Platform::Trackable _rewardHooks;
};

}  // namespace Tessaly::Swishvale::Passes
