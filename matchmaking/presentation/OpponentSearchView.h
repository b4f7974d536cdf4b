#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Matchmaking {

// What both search screens do alike: shown, they fill their panels (`InitContent`, the
// screen's own) and start the animation controller; while shown they listen for the end of
// its part, when the screen plays its stakes (`OnAnimationsFinished`, the screen's own) and
// schedules the hand-over, OnMenuAnimationsFinishedEvent. The members are defined, and the two
// screens' instances made, in OpponentSearchViews.cpp.
template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
class OpponentSearchView : public Tessaly::Mvc::KView<TModel> {
public:
    // From the end of the controller's part to the counter starting to count.
    static constexpr float REWARDS_DELAY = 0.5f;

    Core::KEventHandler<> OnMenuAnimationsFinishedEvent;

    struct SceneReferences {
        TPlayerInfo* PlayerInfoUI = nullptr;
        TPlayerInfo* OpponentInfoUI = nullptr;
        TRewards* RewardsUI = nullptr;
        TAnimation* AnimationController = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Both panels (and the screen's stakes) from the model; nothing without one.
    virtual void InitContent() = 0;
    // The controller's start state, then its menu show.
    void InitAnimations();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // The controller's part is over: the screen plays its stakes and calls
    // ScheduleAllAnimationsFinished with its own delay.
    virtual void OnAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e) = 0;
    // AllAnimationsFinished after `delay` seconds of frame time, unless the view is gone by then.
    void ScheduleAllAnimationsFinished(float delay);

    SceneReferences _references;

private:
    void AllAnimationsFinished();
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
