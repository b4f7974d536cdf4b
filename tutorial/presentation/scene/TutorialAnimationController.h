#pragma once

#include <string_view>

#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialGameBallModule;
class TutorialHandAnimationController;
class TutorialStateManager;
struct TutorialGameBallPrepareRequestedEventArgs;
struct TutorialGameBallShotRequestedEventArgs;
struct TutorialScenePartFinishedEventArgs;
struct TutorialScenePartStepFinishedEventArgs;
struct TutorialScenePartStepStartedEventArgs;

// The tutorial scene's full-screen animations (the call to start shooting, the call that it
// is the player's turn, the clean-shot celebration) and its hand. One per scene, reached
// through Instance. It follows the step machine and the ball module from AddEvents (the
// scene's start) to RemoveEvents (the scene's end): an Animation step plays its animation
// and completes when that animation ends; the hand loops in the steps that ask for it and
// goes when a ball is shot or the tutorial ends. The end of the clean-shot animation is
// passed on to the scene screen, which grants the gems then.
class TutorialAnimationController : public Platform::Behaviour {
public:
    // The scene object "TutorialAnimationController" with its three animations and the hand.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    // Game seconds from a NowYourTurn step's start to its animation.
    static constexpr float NOW_YOUR_TURN_DELAY = 1.0f;
    // The method name the delayed call uses.
    static constexpr std::string_view PLAY_NOW_YOUR_TURN_METHOD = "PlayNowYourTurnAnimation";

    // The clean-shot animation has ended.
    Core::KEventHandler<> OnTutorialCleanShotAnimationFinishedEvent;

    // The controller of the loaded tutorial scene, nullptr outside it.
    static TutorialAnimationController* Instance() { return _instance.Get(); }

    void Init() { AddEvents(); }
    void DeInit() { RemoveEvents(); }
    // Subscribes the three animations' ends, the ball module's prepare and shot requests and
    // the step machine's step started, step finished and part finished; once, however often.
    void AddEvents();
    void RemoveEvents();

    // Each shows its animation's object, which plays the animation from its start.
    void PlayLetsMakesSomeShotsAnimation();
    void PlayNowYourTurnAnimation();
    void PlayCleanShotAnimation();
    void PlayHandPressAnimation();
    void PlayHandDragAnimation(Platform::Vec2 targetPositionDifference);
    void PlayHandReleaseAnimation();

    struct SceneReferences {
        UI::Views::AnimViewController* CleanShot = nullptr;
        UI::Views::AnimViewController* LetsMakesSomeShot = nullptr;
        UI::Views::AnimViewController* NowYourTurn = nullptr;
        TutorialHandAnimationController* Hand = nullptr;
    };
    // --- scene references, set by the template ---
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool InvokeMethod(std::string_view method) override;

private:
    void OnCleanShotAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLetsMakesSomeShotAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnNowYourTurnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBallPrepareRequested(Core::KEventSender sender,
                                const TutorialGameBallPrepareRequestedEventArgs& e);
    void OnBallShotRequested(Core::KEventSender sender, const TutorialGameBallShotRequestedEventArgs& e);
    void OnTutorialStepStarted(Core::KEventSender sender, const TutorialScenePartStepStartedEventArgs& e);
    void OnTutorialStepFinished(Core::KEventSender sender, const TutorialScenePartStepFinishedEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);
    // An Animation step of `animation` is current while the part runs: it completes.
    void CompleteAnimationStep(Data::TutorialScenePartAnimationType animation);

    static inline Platform::Weak<TutorialAnimationController> _instance;
    SceneReferences _references;
    bool _isInstance = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
