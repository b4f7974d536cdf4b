#pragma once

#include <map>
#include <memory>

#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/application/scene/TutorialStateManagerEventArgs.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {
class InputManager;
struct LeftMouseButtonClickedEventArgs;
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::Tutorial {

// The tutorial scene's step machine, `State` of the scene's manager container. It walks the
// step table by id from step 9, starts and finishes steps, sends the step analytics, handles
// the skip and, at the end, marks the Scene part complete in the saved tutorial progress.
// It completes two kinds of step itself: Time steps when its timer runs out, Input steps on
// the first accepted touch; the ball module and the screens complete the others, each only
// for a step of its own kind and while the part is not Complete.
//
// Main thread only; completions nest: CompleteTutorialStep finishes the old step and starts
// the next one, with all their handlers, before it returns.
class TutorialStateManager : public Core::Managers::KManager {
public:
    // Id of the Time steps' timer in the timer service.
    static constexpr const char* TIMER_ID = "TutorialStateManager";
    // The first step of the scene.
    static constexpr int FIRST_STEP_ID = 9;

    TutorialStateManager();
    ~TutorialStateManager() override;

    Core::KEventHandler<TutorialScenePartStartedEventArgs> OnTutorialStartedEvent;
    Core::KEventHandler<TutorialScenePartFinishedEventArgs> OnTutorialFinishedEvent;
    Core::KEventHandler<TutorialScenePartStepStartedEventArgs> OnTutorialStepStartedEvent;
    // Not raised for the step a skip ends.
    Core::KEventHandler<TutorialScenePartStepFinishedEventArgs> OnTutorialStepFinishedEvent;

    // Wait when made, InProgress once started, Complete once finished; in memory only.
    Data::TutorialPartState PartState() const { return _partState; }
    // 0 before the start.
    int CurrentScenePartStepId() const { return _currentScenePartStepId; }

    // Starts the part at its first step.
    void StartTutorial();
    // Makes `id` the current step, starts its timer when it is a Time step and announces it;
    // refused after a skip.
    void StartTutorialStep(int id);
    // Finishes the current step and starts the next one, or finishes the part after the last.
    // Does nothing unless the part is in progress.
    void CompleteTutorialStep();
    // The current step's analytics and finished event.
    void FinishTutorialStep();
    // Ends the part (the skip button passes true); a second call does nothing.
    void FinishTutorial(bool skipped);

    bool AllowCompleteTutorialStep() const { return _partState != Data::TutorialPartState::Complete; }
    // The current step's record; nullptr before the start.
    const Data::TutorialScenePartData* GetCurrentStepConfig() const;
    bool IsTutorialActive() const { return _partState == Data::TutorialPartState::InProgress; }
    bool IsStepActive(int id) const { return IsTutorialActive() && id == _currentScenePartStepId; }

    // The step-table copy the manager walks (filled when it begins).
    const std::map<int, Data::TutorialScenePartData>& TutorialStepConfigDictionary() const {
        return _tutorialStepConfigDictionary;
    }

    // The step ends that the manager itself owns: the timer ran out, a touch went down.
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnLeftMouseButtonClicked(Core::KEventSender sender, const Game::LeftMouseButtonClickedEventArgs& e);

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { _subscriptions.Clear(); }
    void OnEnd() override;

private:
    void Init();
    void AddEvents();
    bool CurrentActionIs(Data::TutorialScenePartActionType action) const;
    // The "tutorial_step" step a skip in `stepId` reports; 0 for none.
    static int SkippedAnalyticStepId(int stepId);

    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
    std::map<int, Data::TutorialScenePartData> _tutorialStepConfigDictionary;
    Data::TutorialPartState _partState = Data::TutorialPartState::Wait;
    int _currentScenePartStepId = 0;
    bool _skipped = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
