#pragma once

#include <memory>
#include <optional>
#include <string>

#include "boxes/application/ITutorialBoxPart.h"
#include "boxes/application/data/TutorialManagerEventArgs.h"
#include "common/TutorialPartId.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Data {
struct SceneTutorialScoreRewardData;
struct TimedBoxData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

struct DurationManagerEntityCompletedEventArgs;
struct GrantVirtualCurrencyRequestEventArgs;

// The lobby side of the first-run tutorial; `Tutorial` of the app manager container. After
// the tutorial scene marked its part complete, it grants the coins and gems the scene
// collected, then walks the player through the PlayNormalMode part (the menu bar's Play button
// to the first match) and the Box part (the first box, from tapping it to opening it). The
// progress lives in the Tutorial repository; the manager reads and changes it in place on
// every call and keeps no copy. The lobby and match views report what the player did; the
// manager walks the states, raises the events the lobby overlay follows and saves.
//
// Main thread only; every event is raised synchronously, so a handler sees the data exactly as
// the operation left it at that point.
class TutorialManager : public Core::Managers::KManager, public ITutorialBoxPart {
public:
    // Settings key: 1 once "tutorial_begin" was sent for this installation.
    static constexpr const char* TUTORIAL_BEGIN_PREFS_KEY = "Tutorial_Begin";
    // Id of the step timer in the timer service.
    static constexpr const char* TIMER_ID = "TutorialManager";

    TutorialManager();
    ~TutorialManager() override;

    // --- events; raised with the manager as sender, only while someone listens ---
    Core::KEventHandler<TutorialPartStartedEventArgs> OnTutorialPartStartedEvent;
    Core::KEventHandler<TutorialPartFinishedEventArgs> OnTutorialPartFinishedEvent;
    Core::KEventHandler<TutorialBoxPartStepStartedEventArgs> OnTutorialBoxPartStepStartedEvent;
    Core::KEventHandler<TutorialBoxPartStepFinishedEventArgs> OnTutorialBoxPartStepFinishedEvent;
    Core::KEventHandler<TutorialPlayNormalModePartStepStartedEventArgs>
        OnTutorialPlayNormalModePartStepStartedEvent;
    Core::KEventHandler<TutorialPlayNormalModePartStepFinishedEventArgs>
        OnTutorialPlayNormalModePartStepFinishedEvent;
    // The scene part's rewards were granted.
    Core::KEventHandler<> OnTutorialBoxInitialRewardsGivenEvent;
    Core::KEventHandler<TutorialPartStartedEventArgs>& TutorialPartStartedEvent() override {
        return OnTutorialPartStartedEvent;
    }
    Core::KEventHandler<TutorialBoxPartStepFinishedEventArgs>& TutorialBoxPartStepFinishedEvent() override {
        return OnTutorialBoxPartStepFinishedEvent;
    }
    Core::KEventHandler<>& TutorialBoxInitialRewardsGivenEvent() override {
        return OnTutorialBoxInitialRewardsGivenEvent;
    }

    // --- the live records, read through the containers on every call; null while the
    // owning repository is not loaded ---
    Data::TutorialData* TutorialData() const;
    Data::SceneTutorialRewardData* SceneTutorialRewardData() const;
    const Data::SceneTutorialScoreRewardData* SceneTutorialScoreRewardData() const;
    // The Box repository's tutorial box; null when none exists.
    Data::TimedBoxData* TutorialBoxData() const override;

    // --- the PlayNormalMode part ---
    bool AllowStartPlayNormalModePartTutorial();
    void StartPlayNormalModePartTutorial();
    // Finishes the running step and starts the next one not yet Complete, or finishes the part.
    void CompletePlayNormalModePartTutorialStep();
    // While the part is InProgress: its first InProgress step (the one the lobby shows), and
    // its first step not yet Complete; none otherwise.
    const Data::TutorialPlayNormalModePartStepData* RunningPlayNormalModePartStep() const;
    const Data::TutorialPlayNormalModePartStepData* NextPlayNormalModePartStep() const;

    // --- the scene part ---
    // Called when the tutorial scene ends: the Scene part Complete, saved.
    void SetScenePartCompleted();
    // Adds `value` to what the scene collected of `currencyType` ("GO", "GM"), saved.
    void IncreaseSceneTutorialCurrencyRewardValue(const std::string& currencyType, int value);
    bool AllowOpenTutorialRewardPopup() const;
    void OpenTutorialRewardPopup();
    bool AllowGiveTutorialScenePartRewards() const;
    void RequestTutorialScenePartRewards();
    // The ticket of the scene-reward grant sent last and not yet granted, so a caller can tell
    // this grant's failure from another feature's; none before the first request and after
    // the grant.
    std::optional<int> TutorialScenePartRewardsTicket() const { return _rewardGrantTicket; }

    // --- the Box part: the tutorial box from its first tap to its opening. The box views call
    // each operation after its Allow check; the Allow checks answer false once the box is gone
    // or while the step is not running ---
    bool AllowStartBoxPartTutorial();
    void StartBoxPartTutorial();
    void CompleteBoxPartTutorialStep() override;
    bool AllowStartUnlockProcessTutorialBox() override;
    void StartUnlockProcessTutorialBox() override;
    bool AllowSkipUnlockProcessTutorialBox() override;
    void SkipUnlockProcessTutorialBox() override;
    bool AllowOpenTutorialBox() override;
    void OpenTutorialBox() override;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    // At begin: a part left InProgress restarts as Ready, resuming right after its last
    // Complete save point (the final step, the first match, is never replayed).
    void VerifyPlayNormalModeTutorialDataIntegrity();
    // At begin: a Box part left InProgress restarts as Ready, back at the last save point at or
    // before its running step.
    void VerifyBoxTutorialDataIntegrity();
    // A final step still Ready or InProgress is Complete; all Complete finishes the part.
    void CheckPlayNormalModeTutorialStepIntegrity();
    void StartPlayNormalModePartTutorialStep(int id);
    void FinishPlayNormalModePartTutorialStep();
    Data::TutorialPlayNormalModePartStepData* GetPlayNormalModePartStepData(int stepId) const;
    void FinishPlayNormalModePartTutorial();
    void SetPlayNormalModePartCompleted();
    void GiveTutorialScenePartRewards();
    // Brings the Box steps in line with the tutorial box and "BoxInfoPopup" (no step events);
    // finishes the part when the box is gone before its last step. Saves.
    void CheckBoxTutorialStepStateIntegrity();
    // At part start only: Ready steps whose goal the box already shows are passed. Saves.
    void CheckBoxTutorialStepIntegrity();
    void StartBoxPartTutorialStep(int id);
    void FinishBoxPartTutorialStep();
    Data::TutorialBoxPartStepData* GetBoxPartStepData(int stepId) const;
    // The first Box step of that id is in `state`; false without one.
    bool IsBoxStep(int stepId, Data::TutorialStepState state) const;
    // Step `stepId` (its first record) takes `state`; nothing without such a step.
    void SetBoxStepState(int stepId, Data::TutorialStepState state);
    void FinishBoxPartTutorial();
    void SetBoxPartCompleted();
    // The live timer service's timer of TIMER_ID, or none (logged).
    void TakeTimer();

    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnGrantVirtualCurrencyRequestSucceeded(Core::KEventSender sender,
                                                const GrantVirtualCurrencyRequestEventArgs& e);
    void OnDurationManagerEntityCompleted(Core::KEventSender sender,
                                          const DurationManagerEntityCompletedEventArgs& e);

    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
    // The ticket of the scene-reward grant waiting for its answer: only its success grants the
    // reward, so another feature's grant answered meanwhile does not take its place.
    std::optional<int> _rewardGrantTicket;
};

}  // namespace Tessaly::Swishvale::Application::Managers
