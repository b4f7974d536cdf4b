/*
 * Connects match events to what the player sees while aiming and shooting, and to the end of the
 * turn. Init builds two line controllers, one for the aim and one for the snap; handlers then draw
 * or hide them while the subscriptions are held. Handlers fetch the view, its ball holder and the
 * player's waiting ball at the moment of use and do nothing when one of them is absent. A launched
 * ball is announced by the ball holder and passed on to the view's active lists, and the horn
 * handler reads those lists to choose between the buzzer beater and the plain finish.
 */
#include "game/presentation/gameplay/GameplayController.h"

#include <cmath>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayBallControllerModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::UserType;
namespace Lookups = GameplayLookups;

constexpr const char* OWNER = "GameplayController";

// One bad component rejects the whole vector: (3, NaN) fails just as (infinity, 0) does.
bool Finite(Platform::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// --- the lines ---

void GameplayController::InitializeInnerMVCs() {
    // Any earlier lines go first. Overwriting the two pointers alone would free the controllers
    // but leave their view objects under the play field.
    DeInitializeInnerMVCs();
    GameplayView* field = View();
    if (field == nullptr) return;
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    // Both lines need the record's trajectory length, so it is checked before anything is made.
    // After this return both pointers are empty, which is why the other methods test them before
    // use.
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) {
        Core::Missing(OWNER, "InitializeInnerMVCs", "GameplayModeConfigData");
        return;
    }
    const float trajectoryLength = appState->CurrentGameplayModeConfigData()->TrajectoryLength;
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // The two lines share this recipe and differ only in view template, snap flag, point distance
    // and point limit. The model is filled before the controller is created from it.
    auto make = [&](const Tessaly::Mvc::KViewTemplate& view, bool snapLine, float distance, int count) {
        auto model = factory.CreateModel<GameplayTrajectoryModel>();
        model->IsSnapContainer = snapLine;
        model->TrajectoryLength = trajectoryLength;
        model->TrajectoryPointDistance = distance;
        model->MaxPointCount = count;
        model->TrajectoryPointAnimationSpeed = Config::TRAJECTORY_POINT_ANIMATION_SPEED;
        model->AllowUpdateAlpha = false;
        // At the play field's origin: the dots are placed there from world positions.
        GameplayTrajectoryView* line = factory.PlaceView<GameplayTrajectoryView>(field->Object(), view);
        // The line starts inactive, so placing it shows nothing yet. When no view could be placed,
        // the controller is still made with a null view, and DeInitializeInnerMVCs allows for
        // that.
        if (line != nullptr) line->Object().SetActive(false);
        return factory.CreateController<GameplayTrajectoryController>(model, line);
    };
    _trajectoryController = make(GameplayTrajectoryView::AIM_TEMPLATE, false,
                                 Config::TRAJECTORY_POINT_DISTANCE, Config::TRAJECTORY_MAX_POINT_COUNT);
    _snapController = make(GameplayTrajectoryView::SNAP_TEMPLATE, true, Config::SNAP_POINT_DISTANCE,
                           Config::SNAP_MAX_POINT_COUNT);
}

void GameplayController::DeInitializeInnerMVCs() {
    // The loop goes over the addresses of the members, so the reset at its end empties the members
    // themselves and a second call finds nothing to do.
    for (std::unique_ptr<GameplayTrajectoryController>* line : {&_trajectoryController, &_snapController}) {
        if (!*line) continue;
        // The views were made here, not by the court's asset: they go with their controller.
        GameplayTrajectoryView* view = (*line)->View();
        (*line)->DeInit();
        // The view pointer is taken before DeInit and its object destroyed after it, so the
        // controller de-initialises while its view still exists. The controller itself is released
        // last.
        if (view != nullptr) Platform::SceneObject::Destroy(&view->Object());
        line->reset();
    }
}

Common::HoopSide GameplayController::PlayerHoopSide(const char* step) {
    if (GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, step)) return gameplay->HoopSideOf(UserType::Player);
    return Common::HoopSide::Left;
}

void GameplayController::OnShow() {
    if (_trajectoryController) _trajectoryController->Show();
    // The aim line is shown in every match, the snap line only when the model allowed it.
    if (AllowSnapInitialize() && _snapController) _snapController->Show();
}

void GameplayController::OnHide() {
    if (_trajectoryController) _trajectoryController->Hide();
    // Unlike OnShow this does not ask the model's flag, so a snap line is hidden whatever the flag
    // says.
    if (_snapController) _snapController->Hide();
}

void GameplayController::OnAddEvents() {
    // Each event source is looked up on its own, so an absent one costs only its own handlers. All
    // of them land in one subscription set, which lets OnRemoveEvents drop everything with a
    // single clear.
    if (GameplayView* view = View()) {
        _subscriptions.Add(view->OnSnapRefreshRequestedEvent, this,
                           &GameplayController::OnSnapRefreshRequested);
        if (GameplayBallControllerModule* balls = view->GetGameplayBallControllerModule())
            _subscriptions.Add(balls->OnBallShotEvent, this, &GameplayController::OnBallShot);
    }
    if (GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(ball->OnBallPrepareRequestedEvent, this,
                           &GameplayController::OnBallPrepareRequested);
        _subscriptions.Add(ball->OnVelocityCalculatedEvent, this, &GameplayController::OnVelocityCalculated);
        _subscriptions.Add(ball->OnSnapStateChangedEvent, this, &GameplayController::OnSnapStateChanged);
    }
    if (InputManager* input = App::Need<MatchManagerSlot::Input>(OWNER, "OnAddEvents"))
        _subscriptions.Add(input->OnLeftMouseButtonReleasedEvent, this,
                           &GameplayController::OnLeftMouseButtonReleased);
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(state->OnTurnFinishSequenceRequestedEvent, this,
                           &GameplayController::OnTurnFinishSequenceRequested);
        _subscriptions.Add(state->OnTurnFinishedEvent, this, &GameplayController::OnTurnFinished);
    }
}

void GameplayController::OnRemoveEvents() {
    _subscriptions.Clear();
}

bool GameplayController::AllowUpdateSlingshot() const {
    GameplayView* view = View();
    GameplayBallControllerModule* balls = view ? view->GetGameplayBallControllerModule() : nullptr;
    // The ball holder gives no ball once the waiting one is thrown, so this turns false between a
    // throw and the next spawn.
    return balls != nullptr && balls->LastSpawnedBall(UserType::Player) != nullptr;
}

void GameplayController::SetPointPositions(Platform::Vec2 initialVelocity) {
    GameplayView* view = View();
    GameplayBallControllerModule* balls = view ? view->GetGameplayBallControllerModule() : nullptr;
    BallController* ball = balls ? balls->LastSpawnedBall(UserType::Player) : nullptr;
    if (ball == nullptr || !_trajectoryController) return;
    // The line starts at the ball's recorded spawn position, not at the place its transform has at
    // this moment.
    _trajectoryController->SetPointPositions(PlayerHoopSide("SetPointPositions"), ball->BallSpawnPosition,
                                             initialVelocity);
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
    // The ball above is prepared for either user. From here on it is about the snap line, which is
    // drawn for the player only.
    if (e.UserType != UserType::Player || !AllowSnapInitialize() || !_snapController) return;
    // The old line is hidden before the remaining checks, so each early return below leaves no
    // line on screen instead of the one from the previous shot.
    _snapController->HideTrajectory();
    GameBallModule* ballModule = GameManagerContainer::FindModule<GameModuleSlot::Ball>();
    if (ballModule == nullptr || !ballModule->AllowSnap()) return;
    const Platform::Vec2 snapVelocity = ballModule->GetSnapVelocity();
    // An assisted shot that cannot be computed has no line to show.
    if (!Finite(snapVelocity)) {
        Platform::Log::Warning(
            "[GameplayController] - OnBallPrepareRequested: the assisted velocity is not "
            "finite, no snap line");
        return;
    }
    // When no position is recorded for the player, the line is still drawn, from a default Vec3.
    auto it = ballModule->LastSpawnedBallPositionDictionary().find(UserType::Player);
    const Platform::Vec3 start =
        it != ballModule->LastSpawnedBallPositionDictionary().end() ? it->second : Platform::Vec3{};
    _snapController->SetPointPositions(PlayerHoopSide("OnBallPrepareRequested"), start, snapVelocity);
}

void GameplayController::OnVelocityCalculated(Core::KEventSender,
                                              const GameBallVelocityCalculatedEventArgs& e) {
    // This check covers the aim line as well as the slingshot: without a waiting ball neither
    // follows the drag.
    if (!AllowUpdateSlingshot()) return;
    // The slingshot takes the direction and the speed apart, the speed being the length of the
    // velocity: (3, 4) gives 5. The aim line below takes the velocity vector as it is.
    UpdateSlingshot(e.Direction, std::sqrt(e.Velocity.x * e.Velocity.x + e.Velocity.y * e.Velocity.y));
    SetPointPositions(e.Velocity);
}

void GameplayController::OnSnapStateChanged(Core::KEventSender, const GameBallSnapStateChangedEventArgs& e) {
    if (_trajectoryController) _trajectoryController->SnapStateChanged(e.IsSnapped);
    if (AllowSnapInitialize() && _snapController) _snapController->SnapStateChanged(e.IsSnapped);
}

void GameplayController::OnLeftMouseButtonReleased(Core::KEventSender,
                                                   const LeftMouseButtonReleasedEventArgs&) {
    // Releasing the button ends the aiming, so both kinds of shoot line and the aim line go. The
    // snap line is left alone here; OnBallShot decides about it once a ball has really been
    // launched.
    if (GameplayView* view = View()) {
        view->HideShootLine();
        view->HideFreeZoneShootLine();
    }
    if (_trajectoryController) _trajectoryController->HideTrajectory();
}

void GameplayController::OnBallShot(Core::KEventSender, const BallShotEventArgs& e) {
    // Balls of both users enter the active lists here, and the view ignores a null or already
    // listed ball. The snap line below concerns the player alone. It goes at once after a shot
    // that was not snapped; after a snapped one it stays until the next prepare, the end of the
    // turn, or a refresh that finds assistance no longer allowed.
    if (GameplayView* view = View()) view->AddToUsersActiveBallList(e.BallController, e.UserType);
    if (e.UserType == UserType::Player && AllowSnapInitialize() && _snapController &&
        !_snapController->IsSnapped())
        _snapController->HideTrajectory();
}

void GameplayController::OnSnapRefreshRequested(Core::KEventSender, const Core::KEventArgs&) {
    if (!AllowSnapInitialize() || !_snapController) return;
    GameBallModule* ballModule = GameManagerContainer::FindModule<GameModuleSlot::Ball>();
    // The view raises this after a player's ball has left its list and, for a basket, after the
    // missed-shot count was reset, so AllowSnap is asked with that already done. This handler only
    // hides; a new line is drawn in OnBallPrepareRequested.
    if (ballModule != nullptr && !ballModule->AllowSnap()) _snapController->HideTrajectory();
}

void GameplayController::OnTurnFinishSequenceRequested(Core::KEventSender,
                                                       const RequestTurnFinishSequenceEventArgs&) {
    // The horn comes before the module lookup, so it is requested even when the rest of the
    // sequence cannot run.
    App::Feedback::PlayClip(OWNER, END_HORN_CLIP);
    GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, "OnTurnFinishSequenceRequested");
    if (gameplay == nullptr) return;
    GameplayView* view = View();
    // An empty map for the case without a view. It is static so that the reference below can refer
    // to it without building a new map at each horn.
    static const GameplayView::UsersActiveBalls none;
    const GameplayView::UsersActiveBalls& balls = view ? view->UsersActiveBallsDictionary() : none;
    if (GameplayModule::IsAnyBallInTheAir(balls)) {
        // The slow motion is for the player's own ball in flight.
        auto player = balls.find(UserType::Player);
        // Finding the entry is not enough, because the view enters an empty list for each user
        // when it is shown. With only the opponent's ball in flight the sequence starts with
        // false; with the player's ball among them it starts with true.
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
