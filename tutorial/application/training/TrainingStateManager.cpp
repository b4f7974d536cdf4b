/*
 * Holds the training state and announces its changes. StartTraining and FinishTraining write the
 * state before they raise their events, so a handler already reads the new one; StartRound only
 * raises.
 */
#include "tutorial/application/training/TrainingStateManager.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "platform/time/Engine.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Extensions::KExtensions;

namespace {
constexpr const char* OWNER = "TrainingStateManager";
}

void TrainingStateManager::Init() {
    _gamePauseMenuState = Game::GamePauseMenuState::Disabled;
    // Time scale and physics step belong to the whole engine, so values set elsewhere would
    // otherwise carry over into training.
    Platform::Time::SetTimeScale(App::Config::DEFAULT_TIME_SCALE);
    Platform::Time::SetFixedDeltaTime(App::Config::DEFAULT_FIXED_DELTA_TIME);
    InitState();
}

void TrainingStateManager::StartRound() {
    KExtensions::Raise(OnRoundStartedEvent, this, RoundStartedEventArgs{});
}

void TrainingStateManager::StartTraining() {
    _state = Game::GameState::Playing;
    KExtensions::Raise(OnTrainingStartedEvent, this, TrainingStartedEventArgs{});
}

void TrainingStateManager::FinishTraining() {
    _state = Game::GameState::Ended;
    // Without a popup manager only the hiding is skipped; the finished event still goes out.
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "FinishTraining")) popups->HideAll();
    KExtensions::Raise(OnTrainingFinishedEvent, this, TrainingFinishedEventArgs{});
}

}  // namespace Tessaly::Swishvale::Tutorial
