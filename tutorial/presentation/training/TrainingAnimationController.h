#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::UI::Views {
class AnimViewController;
class HandAnimationController;
}  // namespace Tessaly::UI::Views

namespace Tessaly::Swishvale::Tutorial {

struct RoundStartedEventArgs;
struct TrainingBallPrepareRequestedEventArgs;
struct TrainingBallShotRequestedEventArgs;

// The training scene's introduction ("let's make some shots", whose end starts training) and
// the hand that shows beginners the shot gesture before their first two shots. One per
// scene, reached through Instance; it listens from Init (the scene's start) to DeInit.
// The introduction has no time-out: while its end is not heard, training stays Starting.
class TrainingAnimationController : public Platform::Behaviour {
public:
    // The scene object "TrainingAnimationController" with the introduction and the hand.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    static TrainingAnimationController* Instance() { return _instance.Get(); }

    struct SceneReferences {
        UI::Views::AnimViewController* LetsMakesSomeShot = nullptr;
        UI::Views::HandAnimationController* Hand = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    void DeInit();
    void AddEvents();
    void RemoveEvents() { _subscriptions.Clear(); }
    void PlayLetsMakesSomeShotsAnimation();

    void OnRoundStarted(Core::KEventSender sender, const RoundStartedEventArgs& e);
    void OnBallPrepareRequested(Core::KEventSender sender, const TrainingBallPrepareRequestedEventArgs& e);
    void OnBallShotRequested(Core::KEventSender sender, const TrainingBallShotRequestedEventArgs& e);
    void OnLetsMakesSomeShotAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnCreate() override;

private:
    static inline Platform::Weak<TrainingAnimationController> _instance;
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
