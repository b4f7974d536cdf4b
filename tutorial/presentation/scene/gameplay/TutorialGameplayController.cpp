/*
 * Owns the aim line and the guide line and drives them, together with the waiting ball, from the
 * events of the ball container, the ball module and the state manager. Initialisation builds the
 * lines and the event hook connects the handlers. From then on a prepare request readies the ball
 * and draws the guide, a calculated velocity updates slingshot and aim line, and a shot hides the
 * aim line. The waiting ball is not stored here but looked up through the view for each use, so a
 * missing view, container or ball just means that nothing is moved.
 */
#include "tutorial/presentation/scene/gameplay/TutorialGameplayController.h"

#include "app/Config.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "game/presentation/trajectory/GameplayTrajectoryModel.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "tutorial/application/scene/TutorialConfig.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallContainer.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryController.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryModel.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;
using Data::TutorialScenePartInputType;

constexpr const char* OWNER = "TutorialGameplayController";

// Only an exact zero counts as no velocity; a very small one still gets its line.
bool IsZero(Platform::Vec2 v) {
    return v.x == 0.0f && v.y == 0.0f;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the two
// line controllers, and their unique_ptr members need the complete types to delete them.
TutorialGameplayController::TutorialGameplayController() = default;
TutorialGameplayController::~TutorialGameplayController() = default;

// --- the inner lines ---

void TutorialGameplayController::InitializeInnerMVCs() {
    InitializeTrajectoryMVC();
    InitializeSnapMVC();
}

void TutorialGameplayController::InitializeTrajectoryMVC() {
    // An existing line is taken down first, so a repeated initialisation replaces it instead of
    // destroying it without its DeInit.
    DeInitializeTrajectoryMVC();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<TutorialTrajectoryModel>();
    // This flag tells the two models apart: false for the aim line, true for the guide line built
    // in InitializeSnapMVC.
    model->IsSnapContainer = false;
    model->TrajectoryLength = TutorialConfig::TUTORIAL_TRAJECTORY_LENGTH;
    model->TrajectoryPointDistance = TutorialConfig::TUTORIAL_TRAJECTORY_POINT_DISTANCE;
    model->MaxPointCount = Config::TRAJECTORY_MAX_POINT_COUNT;
    model->TrajectoryPointAnimationSpeed = Config::TRAJECTORY_POINT_ANIMATION_SPEED;
    model->AllowUpdateAlpha = false;
    TutorialGameplayView* field = View();
    _trajectoryController = factory.CreateController<TutorialTrajectoryController>(
        model, field != nullptr ? field->TrajectoryView() : nullptr);
}

void TutorialGameplayController::InitializeSnapMVC() {
    DeInitializeSnapMVC();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<Game::GameplayTrajectoryModel>();
    model->IsSnapContainer = true;
    model->TrajectoryLength = TutorialConfig::TUTORIAL_TRAJECTORY_LENGTH;
    model->TrajectoryPointDistance = TutorialConfig::SNAP_POINT_DISTANCE;
    model->MaxPointCount = TutorialConfig::SNAP_MAX_POINT_COUNT;
    model->TrajectoryPointAnimationSpeed = Config::TRAJECTORY_POINT_ANIMATION_SPEED;
    model->AllowUpdateAlpha = true;
    TutorialGameplayView* field = View();
    _snapController = factory.CreateController<Game::GameplayTrajectoryController>(
        model, field != nullptr ? field->SnapView() : nullptr);
}

void TutorialGameplayController::DeInitializeInnerMVCs() {
    DeInitializeTrajectoryMVC();
    DeInitializeSnapMVC();
}

void TutorialGameplayController::DeInitializeTrajectoryMVC() {
    // DeInit has to run while the controller still exists; after the reset the pointer is null, so
    // a second call does nothing.
    if (_trajectoryController) _trajectoryController->DeInit();
    _trajectoryController.reset();
}

void TutorialGameplayController::DeInitializeSnapMVC() {
    if (_snapController) _snapController->DeInit();
    _snapController.reset();
}

void TutorialGameplayController::OnShow() {
    if (_trajectoryController) _trajectoryController->Show();
    if (_snapController) _snapController->Show();
}

void TutorialGameplayController::OnHide() {
    if (_trajectoryController) _trajectoryController->Hide();
    if (_snapController) _snapController->Hide();
}

// --- events ---

void TutorialGameplayController::OnAddEvents() {
    // Starting from an empty set keeps a second call from connecting the handlers twice, which
    // would run each of them twice per event.
    OnRemoveEvents();
    TutorialGameplayView* field = View();
    if (TutorialBallContainer* balls = field != nullptr ? field->BallContainer() : nullptr)
        _subscriptions.Add(balls->OnBallShotEvent, this, &TutorialGameplayController::OnBallShot);
    // The sources are connected independently: without this module its three events are missing,
    // but those of the state manager are still connected below.
    if (TutorialGameBallModule* ball = App::Need<TutorialManagerSlot::Ball>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(ball->OnBallPrepareRequestedEvent, this,
                           &TutorialGameplayController::OnBallPrepareRequested);
        _subscriptions.Add(ball->OnVelocityCalculatedEvent, this,
                           &TutorialGameplayController::OnVelocityCalculated);
        _subscriptions.Add(ball->OnSnapStateChangedEvent, this,
                           &TutorialGameplayController::OnSnapStateChanged);
    }
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(state->OnTutorialStepStartedEvent, this,
                           &TutorialGameplayController::OnTutorialStepStarted);
        _subscriptions.Add(state->OnTutorialFinishedEvent, this,
                           &TutorialGameplayController::OnTutorialFinished);
    }
}

void TutorialGameplayController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Follows view, container and ball in turn; a gap at any link gives nullptr, which the callers
// read as no ball waiting.
TutorialBall* TutorialGameplayController::WaitingBall() const {
    TutorialGameplayView* field = View();
    TutorialBallContainer* balls = field != nullptr ? field->BallContainer() : nullptr;
    return balls != nullptr ? balls->LastSpawnedBall() : nullptr;
}

bool TutorialGameplayController::AllowUpdateSlingshot() const {
    TutorialBall* ball = WaitingBall();
    // InAir is the one state that refuses; a ball that waits but is not prepared yet passes as
    // well.
    return ball != nullptr && ball->State != Game::BallState::InAir;
}

bool TutorialGameplayController::AllowSetPointPositions() const {
    return AllowUpdateSlingshot();
}

void TutorialGameplayController::UpdateSlingshot(Platform::Vec3 direction, float velocity) {
    if (TutorialBall* ball = WaitingBall()) ball->UpdateSlingshot(direction, velocity);
}

void TutorialGameplayController::SetPointPositions(Platform::Vec2 initialVelocity) {
    TutorialBall* ball = WaitingBall();
    // The dots start from the ball's spawn position, so how far the slingshot is pulled changes
    // the velocity but not the start of the line.
    if (ball != nullptr && _trajectoryController)
        _trajectoryController->SetPointPositions(ball->BallSpawnPosition, initialVelocity);
}

void TutorialGameplayController::DrawGuideLine(Data::TutorialBallPoint point) {
    for (const TutorialSpawnAreaData& area : TutorialConfig::TUTORIAL_BALL_SPAWN_AREAS()) {
        // The first area with this point decides: each way out below it is a return, so a later
        // area with the same point is not tried. With no match at all the line stays as it was.
        if (area.BallPoint != point) continue;
        TutorialGameBallModule* module = App::Need<TutorialManagerSlot::Ball>(OWNER, "DrawGuideLine");
        if (module == nullptr) return;
        const Platform::Vec2 velocity = module->GetSnapVelocity(area.Position);
        if (IsZero(velocity) || !_snapController) return;
        // The hoop side comes from the tutorial's configuration, not from the player's settings,
        // and the area's flat position gets a z of 0.
        _snapController->SetPointPositions(TutorialConfig::TUTORIAL_HOOP_SIDE,
                                           Platform::Vec3{area.Position.x, area.Position.y, 0.0f}, velocity);
        return;
    }
}

void TutorialGameplayController::HideGuideLine() {
    if (_snapController) _snapController->HideTrajectory();
}

void TutorialGameplayController::OnTutorialStepStarted(Core::KEventSender,
                                                       const TutorialScenePartStepStartedEventArgs& e) {
    const Data::TutorialScenePartInputData& input = e.Data.ScenePartInputData;
    // Three outcomes: with snapping allowed and an input type set, the guide is drawn; without
    // snapping it is hidden; with snapping allowed but the type None, it stays as it is.
    if (input.InputType != TutorialScenePartInputType::None && input.AllowSnap)
        DrawGuideLine(e.Data.ScenePartBallData.Point);
    if (!input.AllowSnap) HideGuideLine();
}

void TutorialGameplayController::OnBallPrepareRequested(Core::KEventSender,
                                                        const TutorialGameBallPrepareRequestedEventArgs& e) {
    TutorialGameplayView* field = View();
    if (TutorialBallContainer* balls = field != nullptr ? field->BallContainer() : nullptr)
        balls->PrepareBall();
    // The score value of the request picks the spawn area, and the guide is drawn even when there
    // is no container to prepare a ball.
    DrawGuideLine(e.ScoreValue);
}

void TutorialGameplayController::OnVelocityCalculated(Core::KEventSender,
                                                      const TutorialGameBallVelocityCalculatedEventArgs& e) {
    // The slingshot takes the speed as a single number, the aim line the whole vector: a velocity
    // of (3, 4) gives the slingshot 5 and the dots (3, 4).
    if (AllowUpdateSlingshot()) UpdateSlingshot(e.Direction, e.Velocity.Length());
    if (AllowSetPointPositions()) SetPointPositions(e.Velocity);
}

void TutorialGameplayController::OnSnapStateChanged(Core::KEventSender,
                                                    const TutorialGameBallSnapStateChangedEventArgs& e) {
    // Both lines have to hear of each change, as OnBallShot later asks the guide line's controller
    // whether it is snapped.
    if (_trajectoryController) _trajectoryController->SnapStateChanged(e.IsSnapped);
    if (_snapController) _snapController->SnapStateChanged(e.IsSnapped);
}

void TutorialGameplayController::OnBallShot(Core::KEventSender, const TutorialBallShotEventArgs& e) {
    if (TutorialGameplayView* field = View()) field->BallShot(e.Ball);
    if (_trajectoryController) _trajectoryController->HideTrajectory();
    // A snapped shot leaves its guide line up until the next step start or prepare.
    if (_snapController && !_snapController->IsSnapped()) _snapController->HideTrajectory();
}

void TutorialGameplayController::OnTutorialFinished(Core::KEventSender,
                                                    const TutorialScenePartFinishedEventArgs&) {
    // A snapped last shot leaves the guide line up, and after the end no further step start would
    // hide it.
    HideGuideLine();
}

}  // namespace Tessaly::Swishvale::Tutorial
