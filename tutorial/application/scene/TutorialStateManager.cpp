/*
 * Runs the tutorial as numbered steps, one after another, until the table has no next id.
 * StartTutorialStep makes a step current and announces it; the step then ends by the timer, by a
 * click, or by a call to CompleteTutorialStep from the scene. CompleteTutorialStep closes the step
 * and starts the next or ends the part. FinishTutorial ends the part once, for a full run and a
 * skip alike. The part state, the current id and the skip flag are set before the events go out,
 * because listeners read them back.
 */
#include "tutorial/application/scene/TutorialStateManager.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/input/InputManager.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/scene/TutorialConfig.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"

namespace Tessaly::Swishvale::Tutorial {

using Data::TutorialPartState;
using Data::TutorialScenePartActionType;
using Extensions::KExtensions;
using Infrastructure::Services::Analytics::AnalyticService;
using Infrastructure::Services::Analytics::FirebaseAnalyticHelper;

namespace {

constexpr const char* OWNER = "TutorialStateManager";

}  // namespace

TutorialStateManager::TutorialStateManager() = default;
TutorialStateManager::~TutorialStateManager() = default;

// --- life cycle ---

void TutorialStateManager::Init() {
    if (Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "Init"))
        _timer = timers->CreateTimer(TIMER_ID);
    // Has to be filled before StartTutorial, or no step is found. Pointers from
    // GetCurrentStepConfig lead into this table, so filling it again can leave them dangling.
    _tutorialStepConfigDictionary = TutorialConfig::TUTORIAL_SCENE_PART_STEP_CONFIG_DICTIONARY();
}

void TutorialStateManager::AddEvents() {
    _subscriptions.Clear();
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &TutorialStateManager::OnTimerStop);
    Game::InputManager* input = App::Need<TutorialManagerSlot::Input>(OWNER, "AddEvents");
    // The timer subscription above stays, so Time steps still end without an input manager, but
    // clicks complete nothing.
    if (input == nullptr) return;
    _subscriptions.Add(input->OnLeftMouseButtonClickedEvent, this,
                       &TutorialStateManager::OnLeftMouseButtonClicked);
}

void TutorialStateManager::OnEnd() {
    // Taken out without its stop event: a Time step cut short by the scene's end completes nothing.
    if (Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnEnd"))
        timers->ClearTimer(TIMER_ID, false);
    _timer.reset();
}

// --- the steps ---

const Data::TutorialScenePartData* TutorialStateManager::GetCurrentStepConfig() const {
    auto it = _tutorialStepConfigDictionary.find(_currentScenePartStepId);
    return it != _tutorialStepConfigDictionary.end() ? &it->second : nullptr;
}

bool TutorialStateManager::CurrentActionIs(TutorialScenePartActionType action) const {
    const Data::TutorialScenePartData* step = GetCurrentStepConfig();
    // An id without an entry matches no action, so the timer and click handlers then do nothing.
    return step != nullptr && step->ScenePartActionType == action;
}

void TutorialStateManager::StartTutorial() {
    // Set before the first step is announced: the module manager's gates see a step only while the
    // part is InProgress, and would otherwise spawn no ball for it.
    _partState = TutorialPartState::InProgress;
    if (auto* adjust = AnalyticService::Adjust(OWNER, "StartTutorial")) adjust->TutorialBegin();
    KExtensions::Raise(OnTutorialStartedEvent, this, TutorialScenePartStartedEventArgs{});
    StartTutorialStep(FIRST_STEP_ID);
}

void TutorialStateManager::StartTutorialStep(int id) {
    // Nothing started before a skip may open a new step after it.
    if (_skipped) return;
    auto it = _tutorialStepConfigDictionary.find(id);
    if (it == _tutorialStepConfigDictionary.end()) {
        Platform::Log::Error("[TutorialStateManager] - StartTutorialStep: no step {0} in the step table", id);
        return;
    }
    // Must precede the timer and the event, since OnTimerStop and the module manager's gates look
    // the step up by this id.
    _currentScenePartStepId = id;
    const Data::TutorialScenePartData& step = it->second;
    if (step.ScenePartActionType == TutorialScenePartActionType::Time) {
        if (_timer)
            _timer->StartTimer(step.ScenePartTimerData.Time, step.ScenePartTimerData.Time, false);
        else
            Core::Missing(OWNER, "StartTutorialStep", "TimerService");
    }
    TutorialScenePartStepStartedEventArgs args;
    args.ScenePartStepId = id;
    // Listeners get the started step's own data, even if the current step has moved on by the time
    // they use it.
    args.Data = step;
    KExtensions::Raise(OnTutorialStepStartedEvent, this, args);
}

void TutorialStateManager::CompleteTutorialStep() {
    // Before the start there is no step to finish, and after the end none may follow.
    if (!IsTutorialActive()) return;
    FinishTutorialStep();
    // Step ids must be consecutive, because a gap ends the tutorial. If the table stops at 19,
    // completing 19 looks for 20, finds nothing and finishes the part as not skipped.
    const int next = _currentScenePartStepId + 1;
    if (_tutorialStepConfigDictionary.contains(next))
        StartTutorialStep(next);
    else
        FinishTutorial(false);
}

void TutorialStateManager::FinishTutorialStep() {
    // Zero means nothing to report. Only steps 9, 12, 15 and 19 close a stage for analytics;
    // finishing step 10, for instance, raises the event below and sends nothing.
    int analyticStepId = 0;
    switch (_currentScenePartStepId) {
        case 9:
            analyticStepId = FirebaseAnalyticHelper::Tutorial_Step_1;
            break;
        case 12:
            analyticStepId = FirebaseAnalyticHelper::Tutorial_Step_2;
            break;
        case 15:
            analyticStepId = FirebaseAnalyticHelper::Tutorial_Step_3;
            break;
        case 19:
            analyticStepId = FirebaseAnalyticHelper::Tutorial_Step_4;
            break;
        default:
            break;
    }
    if (analyticStepId != 0) AnalyticService::SendTutorialStep(OWNER, "FinishTutorialStep", analyticStepId);

    TutorialScenePartStepFinishedEventArgs args;
    args.ScenePartStepId = _currentScenePartStepId;
    // Without an entry for the id, the listeners get default data.
    if (const Data::TutorialScenePartData* step = GetCurrentStepConfig()) args.Data = *step;
    KExtensions::Raise(OnTutorialStepFinishedEvent, this, args);
}

// Maps the step at which the player skipped to the analytics stage it belongs to. A skip at 11
// gives Tutorial_Step_2, which a full run reports on finishing 12; a skip at 8 gives 0, so no step
// report is sent.
int TutorialStateManager::SkippedAnalyticStepId(int stepId) {
    if (stepId >= 10 && stepId <= 12) return FirebaseAnalyticHelper::Tutorial_Step_2;
    if (stepId >= 13 && stepId <= 16) return FirebaseAnalyticHelper::Tutorial_Step_3;
    if (stepId >= 17 && stepId <= 19) return FirebaseAnalyticHelper::Tutorial_Step_4;
    return 0;
}

void TutorialStateManager::FinishTutorial(bool skipped) {
    // A second end (a late skip click) would save and announce the end again.
    if (_partState == TutorialPartState::Complete) return;
    // Set before the event, so that a CompleteTutorialStep already under way cannot open another
    // step once a listener has skipped.
    _skipped = skipped;
    _partState = TutorialPartState::Complete;
    if (auto* adjust = AnalyticService::Adjust(OWNER, "FinishTutorial")) adjust->TutorialEnd();
    if (skipped) {
        // The current id is never changed by finishing, so it still names the step the skip
        // happened in.
        if (const int analyticStepId = SkippedAnalyticStepId(_currentScenePartStepId); analyticStepId != 0)
            AnalyticService::SendTutorialStep(OWNER, "FinishTutorial", analyticStepId, "True");
    }

    TutorialScenePartFinishedEventArgs args;
    args.Skipped = skipped;
    KExtensions::Raise(OnTutorialFinishedEvent, this, args);

    // Comes last, after the scene's listeners have heard of the end. If the app's tutorial manager
    // is absent, the part is still over for the scene, but its completion is not passed on.
    if (auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "FinishTutorial"))
        tutorial->SetScenePartCompleted();
}

// --- the ends the manager owns ---

void TutorialStateManager::OnTimerStop(Services::Timer::KTimer&, float) {
    // The action is checked again because the step may have changed since the timer was started; a
    // stop during another kind of step completes nothing.
    if (CurrentActionIs(TutorialScenePartActionType::Time) && AllowCompleteTutorialStep())
        CompleteTutorialStep();
}

void TutorialStateManager::OnLeftMouseButtonClicked(Core::KEventSender,
                                                    const Game::LeftMouseButtonClickedEventArgs&) {
    // Clicks count only in Input steps, so tapping through a Time step does not shorten it.
    if (CurrentActionIs(TutorialScenePartActionType::Input) && AllowCompleteTutorialStep())
        CompleteTutorialStep();
}

}  // namespace Tessaly::Swishvale::Tutorial
