#include "game/presentation/gameplay/GameplayController.h"

#include <cmath>

#include "framework/core/KMissing.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayBallControllerModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;
namespace Lookups = GameplayLookups;

constexpr const char* OWNER = "GameplayController";
constexpr const char* LINE_VIEW = "GameplayTrajectoryController";

bool Finite(Platform::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// --- the line stand-in ---

void GameplayTrajectoryStandIn::ShowTrajectory() {
    _isShown = true;
    _drawnSinceShow = false;
    Core::Missing(OWNER, _step + ".ShowTrajectory", LINE_VIEW);
}

void GameplayTrajectoryStandIn::HideTrajectory() {
    _isShown = false;
    _isSnapped = false;
    _drawnSinceShow = false;
    Core::Missing(OWNER, _step + ".HideTrajectory", LINE_VIEW);
}

void GameplayTrajectoryStandIn::SetPointPositions(Platform::Vec3, Platform::Vec2 velocity) {
    // A zero velocity leaves the line as it was.
    if (velocity.x == 0.0f && velocity.y == 0.0f) return;
    ++_drawCount;
    _lastVelocity = velocity;
    if (_drawnSinceShow) return;
    _drawnSinceShow = true;
    Core::Missing(OWNER, _step + ".SetPointPositions", LINE_VIEW);
}

void GameplayTrajectoryStandIn::SnapStateChanged(bool isSnapped) {
    // Only a change reaches the line.
    if (isSnapped == _isSnapped) return;
    _isSnapped = isSnapped;
}

// --- controller ---

void GameplayController::InitializeInnerMVCs() {
    _trajectoryController = std::make_unique<GameplayTrajectoryStandIn>("AimLine");
    _snapController = std::make_unique<GameplayTrajectoryStandIn>("SnapLine");
}

void GameplayController::DeInitializeInnerMVCs() {
    if (_trajectoryController) _trajectoryController->DeInit();
    if (_snapController) _snapController->DeInit();
}

void GameplayController::OnShow() {
    if (_trajectoryController) _trajectoryController->ShowTrajectory();
    if (AllowSnapInitialize() && _snapController) _snapController->ShowTrajectory();
}

void GameplayController::OnHide() {
    if (_trajectoryController) _trajectoryController->HideTrajectory();
    if (_snapController) _snapController->HideTrajectory();
}

void GameplayController::OnAddEvents() {
    if (GameplayView* view = View()) {
        view->OnSnapRefreshRequestedEvent.Add(this, &GameplayController::OnSnapRefreshRequested);
        if (GameplayBallControllerModule* balls = view->GetGameplayBallControllerModule())
            balls->OnBallShotEvent.Add(this, &GameplayController::OnBallShot);
    }
    if (GameBallModule* ball = Lookups::Ball()) {
        ball->OnBallPrepareRequestedEvent.Add(this, &GameplayController::OnBallPrepareRequested);
        ball->OnVelocityCalculatedEvent.Add(this, &GameplayController::OnVelocityCalculated);
        ball->OnSnapStateChangedEvent.Add(this, &GameplayController::OnSnapStateChanged);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "GameBallModule");
    }
    if (InputManager* input = Lookups::Input())
        input->OnLeftMouseButtonReleasedEvent.Add(this, &GameplayController::OnLeftMouseButtonReleased);
    else
        Core::Missing(OWNER, "OnAddEvents", "InputManager");
    if (GameStateManager* state = Lookups::StateManager()) {
        state->OnTurnFinishSequenceRequestedEvent.Add(this,
                                                      &GameplayController::OnTurnFinishSequenceRequested);
        state->OnTurnFinishedEvent.Add(this, &GameplayController::OnTurnFinished);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "GameStateManager");
    }
}

void GameplayController::OnRemoveEvents() {
    if (GameplayView* view = View()) {
        view->OnSnapRefreshRequestedEvent.Remove(this, &GameplayController::OnSnapRefreshRequested);
        if (GameplayBallControllerModule* balls = view->GetGameplayBallControllerModule())
            balls->OnBallShotEvent.Remove(this, &GameplayController::OnBallShot);
    }
    if (GameBallModule* ball = Lookups::Ball()) {
        ball->OnBallPrepareRequestedEvent.Remove(this, &GameplayController::OnBallPrepareRequested);
        ball->OnVelocityCalculatedEvent.Remove(this, &GameplayController::OnVelocityCalculated);
        ball->OnSnapStateChangedEvent.Remove(this, &GameplayController::OnSnapStateChanged);
    }
    if (InputManager* input = Lookups::Input())
        input->OnLeftMouseButtonReleasedEvent.Remove(this, &GameplayController::OnLeftMouseButtonReleased);
    if (GameStateManager* state = Lookups::StateManager()) {
        state->OnTurnFinishSequenceRequestedEvent.Remove(this,
                                                         &GameplayController::OnTurnFinishSequenceRequested);
        state->OnTurnFinishedEvent.Remove(this, &GameplayController::OnTurnFinished);
    }
}

bool GameplayController::AllowUpdateSlingshot() const {
    GameplayView* view = View();
    GameplayBallControllerModule* balls = view ? view->GetGameplayBallControllerModule() : nullptr;
    return balls != nullptr && balls->LastSpawnedBall(UserType::Player) != nullptr;
}

void GameplayController::SetPointPositions(Platform::Vec2 initialVelocity) {
    GameplayView* view = View();
    GameplayBallControllerModule* balls = view ? view->GetGameplayBallControllerModule() : nullptr;
    BallController* ball = balls ? balls->LastSpawnedBall(UserType::Player) : nullptr;
    if (ball == nullptr || !_trajectoryController) return;
    _trajectoryController->SetPointPositions(ball->BallSpawnPosition, initialVelocity);
}

void GameplayController::UpdateSlingshot(Platform::Vec3 direction, float velocityLength) {
    GameplayView* view = View();
    if (GameplayBallControllerModule* balls = view ? view->GetGameplayBallControllerModule() : nullptr)
        balls->UpdateSlingshot(direction, velocityLength);
}

void GameplayController::OnBallPrepareRequested(Core::KEventSender,
                                                const GameBallPrepareRequestedEventArgs& e) {
    GameplayView* view = View();
    if (GameplayBallControllerModule* balls = view ? view->GetGameplayBallControllerModule() : nullptr)
        balls->PrepareBall(e.UserType);
    if (e.UserType != UserType::Player || !AllowSnapInitialize() || !_snapController) return;
    _snapController->HideTrajectory();
    GameBallModule* ballModule = Lookups::Ball();
    if (ballModule == nullptr || !ballModule->AllowSnap()) return;
    const Platform::Vec2 snapVelocity = ballModule->GetSnapVelocity();
    // An assisted shot that cannot be computed has no line to show.
    if (!Finite(snapVelocity)) {
        Platform::Log::Warning(
            "[GameplayController] - OnBallPrepareRequested: the assisted velocity is not "
            "finite, no snap line");
        return;
    }
    auto it = ballModule->LastSpawnedBallPositionDictionary().find(UserType::Player);
    const Platform::Vec3 start =
        it != ballModule->LastSpawnedBallPositionDictionary().end() ? it->second : Platform::Vec3{};
    _snapController->SetPointPositions(start, snapVelocity);
}

void GameplayController::OnVelocityCalculated(Core::KEventSender,
                                              const GameBallVelocityCalculatedEventArgs& e) {
    if (!AllowUpdateSlingshot()) return;
    UpdateSlingshot(e.Direction, std::sqrt(e.Velocity.x * e.Velocity.x + e.Velocity.y * e.Velocity.y));
    SetPointPositions(e.Velocity);
}

void GameplayController::OnSnapStateChanged(Core::KEventSender, const GameBallSnapStateChangedEventArgs& e) {
    if (_trajectoryController) _trajectoryController->SnapStateChanged(e.IsSnapped);
    if (AllowSnapInitialize() && _snapController) _snapController->SnapStateChanged(e.IsSnapped);
}

void GameplayController::OnLeftMouseButtonReleased(Core::KEventSender,
                                                   const LeftMouseButtonReleasedEventArgs&) {
    if (GameplayView* view = View()) {
        view->HideShootLine();
        view->HideFreeZoneShootLine();
    }
    if (_trajectoryController) _trajectoryController->HideTrajectory();
}

void GameplayController::OnBallShot(Core::KEventSender, const BallShotEventArgs& e) {
    if (GameplayView* view = View()) view->AddToUsersActiveBallList(e.BallController, e.UserType);
    if (e.UserType == UserType::Player && AllowSnapInitialize() && _snapController &&
        !_snapController->IsSnapped())
        _snapController->HideTrajectory();
}

void GameplayController::OnSnapRefreshRequested(Core::KEventSender, const Core::KEventArgs&) {
    if (!AllowSnapInitialize() || !_snapController) return;
    GameBallModule* ballModule = Lookups::Ball();
    if (ballModule != nullptr && !ballModule->AllowSnap()) _snapController->HideTrajectory();
}

void GameplayController::OnTurnFinishSequenceRequested(Core::KEventSender,
                                                       const RequestTurnFinishSequenceEventArgs&) {
    Lookups::PlayClip(OWNER, END_HORN_CLIP);
    GameplayModule* gameplay = Lookups::Gameplay();
    if (gameplay == nullptr) {
        Core::Missing(OWNER, "OnTurnFinishSequenceRequested", "GameplayModule");
        return;
    }
    GameplayView* view = View();
    static const GameplayView::UsersActiveBalls none;
    const GameplayView::UsersActiveBalls& balls = view ? view->UsersActiveBallsDictionary() : none;
    if (GameplayModule::IsAnyBallInTheAir(balls)) {
        // The slow motion is for the player's own ball in flight.
        auto player = balls.find(UserType::Player);
        gameplay->ActivateBuzzerBeaterSequence(player != balls.end() && !player->second.empty());
    } else {
        gameplay->TurnFinishSequence(false);
    }
}

void GameplayController::OnTurnFinished(Core::KEventSender, const TurnFinishedEventArgs&) {
    if (_trajectoryController) _trajectoryController->HideTrajectory();
    if (AllowSnapInitialize() && _snapController) _snapController->HideTrajectory();
}

}  // namespace Tessaly::Swishvale::Game
