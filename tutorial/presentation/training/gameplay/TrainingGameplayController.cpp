/*
 * Runs two trajectory controllers of the same type over the training field, one for the aim line
 * and one for the snap line, and decides from events when each is drawn or hidden. Both are built
 * on init and taken down on deinit, and one subscription set, filled in OnAddEvents, brings in the
 * events. A drag result goes from the velocity event through the last spawned ball to the
 * slingshot and the aim line, while the snap line takes its velocity straight from the ball
 * module. The view, its ball controller module and both line controllers can be null, so methods
 * check them before use.
 */
#include "tutorial/presentation/training/gameplay/TrainingGameplayController.h"

#include <cmath>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "common/CourtConfigData.h"
#include "game/application/input/InputManager.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "game/presentation/trajectory/GameplayTrajectoryModel.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "lobby/application/CourtManager.h"
#include "tutorial/application/data/TrainingConfig.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/application/training/TrainingStateManager.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerModule.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;

constexpr const char* OWNER = "TrainingGameplayController";

// Both lines take their length from the training court's config. With no court manager or no such
// court the length is 0, and the models are still built.
float TrajectoryLength() {
    auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "InitializeInnerMVCs");
    const Data::CourtConfigInfoData* court =
        courts != nullptr ? courts->GetCourtConfigInfoData(Data::TrainingConfig::TRAINING_COURT_ID) : nullptr;
    return court != nullptr ? court->TrajectoryLength : 0.0f;
}

// Both parts must be finite and at least one must differ from zero: (0, 0) and (NaN, 5) fail,
// while (0, 5) passes.
bool IsShot(Platform::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && (v.x != 0.0f || v.y != 0.0f);
}

}  // namespace

// Defined here rather than in the header, which only forward-declares
// GameplayTrajectoryController: unique_ptr needs the complete type wherever it may destroy one.
TrainingGameplayController::TrainingGameplayController() = default;
TrainingGameplayController::~TrainingGameplayController() = default;

// --- the two lines ---

void TrainingGameplayController::InitializeInnerMVCs() {
    InitializeTrajectoryMVC();
    InitializeSnapMVC();
}

void TrainingGameplayController::InitializeTrajectoryMVC() {
    // An earlier controller is taken down first, so calling this again replaces the line instead
    // of dropping the old controller without its DeInit.
    DeInitializeTrajectoryMVC();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<Game::GameplayTrajectoryModel>();
    // This flag, the dot spacing and the dot count set the aim model apart from the snap model;
    // length, animation speed and the alpha setting are the same in both.
    model->IsSnapContainer = false;
    model->TrajectoryLength = TrajectoryLength();
    model->TrajectoryPointDistance = Config::TRAJECTORY_POINT_DISTANCE;
    model->MaxPointCount = Config::TRAJECTORY_MAX_POINT_COUNT;
    model->TrajectoryPointAnimationSpeed = Config::TRAJECTORY_POINT_ANIMATION_SPEED;
    model->AllowUpdateAlpha = false;
    TrainingGameplayView* field = View();
    // The model is filled in before this call, so the controller receives it complete. Without a
    // field the controller is still created, with a null view.
    _trajectoryController = factory.CreateController<Game::GameplayTrajectoryController>(
        model, field != nullptr ? field->TrajectoryView() : nullptr);
}

void TrainingGameplayController::InitializeSnapMVC() {
    DeInitializeSnapMVC();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<Game::GameplayTrajectoryModel>();
    // Marks the model as the snap line's, which has its own dot spacing and maximum count.
    model->IsSnapContainer = true;
    model->TrajectoryLength = TrajectoryLength();
    model->TrajectoryPointDistance = Config::SNAP_POINT_DISTANCE;
    model->MaxPointCount = Config::SNAP_MAX_POINT_COUNT;
    model->TrajectoryPointAnimationSpeed = Config::TRAJECTORY_POINT_ANIMATION_SPEED;
    model->AllowUpdateAlpha = false;
    TrainingGameplayView* field = View();
    _snapController = factory.CreateController<Game::GameplayTrajectoryController>(
        model, field != nullptr ? field->SnapView() : nullptr);
}

void TrainingGameplayController::DeInitializeInnerMVCs() {
    DeInitializeTrajectoryMVC();
    DeInitializeSnapMVC();
}

void TrainingGameplayController::DeInitializeTrajectoryMVC() {
    // DeInit has to run while the controller is still owned. The reset then leaves null, so a
    // second call does nothing and the null checks elsewhere skip this line.
    if (_trajectoryController) _trajectoryController->DeInit();
    _trajectoryController.reset();
}

void TrainingGameplayController::DeInitializeSnapMVC() {
    if (_snapController) _snapController->DeInit();
    _snapController.reset();
}

void TrainingGameplayController::OnShow() {
    if (_trajectoryController) _trajectoryController->Show();
    if (_snapController) _snapController->Show();
}

void TrainingGameplayController::OnHide() {
    if (_trajectoryController) _trajectoryController->Hide();
    if (_snapController) _snapController->Hide();
}

// --- events ---

void TrainingGameplayController::OnAddEvents() {
    // Clearing first keeps a repeated call from running each handler twice per event.
    _subscriptions.Clear();
    TrainingGameplayView* field = View();
    if (field != nullptr)
        _subscriptions.Add(field->OnSnapRefreshRequestedEvent, this,
                           &TrainingGameplayController::OnSnapRefreshRequested);
    // Every source is looked up on its own, so a missing one costs just its own events: without
    // the ball module, a mouse release still hides the aim line.
    if (TrainingBallControllerModule* balls = field != nullptr ? field->BallControllerModule() : nullptr)
        _subscriptions.Add(balls->OnBallShotEvent, this, &TrainingGameplayController::OnBallShot);
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(ball->OnBallPrepareRequestedEvent, this,
                           &TrainingGameplayController::OnBallPrepareRequested);
        _subscriptions.Add(ball->OnVelocityCalculatedEvent, this,
                           &TrainingGameplayController::OnVelocityCalculated);
        _subscriptions.Add(ball->OnSnapStateChangedEvent, this,
                           &TrainingGameplayController::OnSnapStateChanged);
        _subscriptions.Add(ball->OnAllowSnapChangedEvent, this,
                           &TrainingGameplayController::OnAllowSnapChanged);
    }
    if (Game::InputManager* input = App::Need<TrainingManagerSlot::Input>(OWNER, "OnAddEvents"))
        _subscriptions.Add(input->OnLeftMouseButtonReleasedEvent, this,
                           &TrainingGameplayController::OnLeftMouseButtonReleased);
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "OnAddEvents"))
        _subscriptions.Add(state->OnTrainingFinishedEvent, this,
                           &TrainingGameplayController::OnTrainingFinished);
}

bool TrainingGameplayController::AllowUpdateSlingshot() const {
    TrainingGameplayView* field = View();
    TrainingBallControllerModule* balls = field != nullptr ? field->BallControllerModule() : nullptr;
    // The last spawned ball stands for the waiting one. A missing view, module or ball gives
    // false.
    return balls != nullptr && balls->LastSpawnedBall() != nullptr;
}

void TrainingGameplayController::UpdateSlingshot(Platform::Vec3 direction, float velocity) {
    TrainingGameplayView* field = View();
    if (TrainingBallControllerModule* balls = field != nullptr ? field->BallControllerModule() : nullptr)
        balls->UpdateSlingshot(direction, velocity);
}

void TrainingGameplayController::SetPointPositions(Platform::Vec2 initialVelocity) {
    TrainingGameplayView* field = View();
    TrainingBallControllerModule* balls = field != nullptr ? field->BallControllerModule() : nullptr;
    TrainingBallController* ball = balls != nullptr ? balls->LastSpawnedBall() : nullptr;
    // Needs a spawned ball as well as the line, because the start point is read from that ball.
    if (ball == nullptr || !_trajectoryController) return;
    _trajectoryController->SetPointPositions(TutorialFieldLookups::PlayerHoopSide(), ball->BallSpawnPosition,
                                             initialVelocity);
}

void TrainingGameplayController::DrawSnapLine() {
    TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "DrawSnapLine");
    if (ball == nullptr || !_snapController) return;
    const Platform::Vec2 velocity = ball->GetSnapVelocity();
    // No arc from this spot (or a broken one): no line, rather than one that goes nowhere.
    if (!IsShot(velocity)) return;
    // Unlike the aim line, the start point comes from the ball module and not from a ball
    // controller, so this path depends on neither the view nor a spawned ball object.
    _snapController->SetPointPositions(TutorialFieldLookups::PlayerHoopSide(),
                                       ball->LastSpawnedBallPosition(), velocity);
}

void TrainingGameplayController::HideSnapLine() {
    if (_snapController) _snapController->HideTrajectory();
}

// --- handlers ---

void TrainingGameplayController::OnBallPrepareRequested(Core::KEventSender,
                                                        const TrainingBallPrepareRequestedEventArgs&) {
    TrainingGameplayView* field = View();
    if (TrainingBallControllerModule* balls = field != nullptr ? field->BallControllerModule() : nullptr)
        balls->PrepareBall();
    // The old line goes before a new one is tried. DrawSnapLine returns without touching the line
    // when the velocity is no shot, so without this step the previous ball's line would stay.
    HideSnapLine();
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    if (ball != nullptr && ball->AllowSnap()) DrawSnapLine();
}

void TrainingGameplayController::OnVelocityCalculated(Core::KEventSender,
                                                      const TrainingBallVelocityCalculatedEventArgs& e) {
    if (!AllowUpdateSlingshot()) return;
    // The slingshot takes the pull's strength as one number, so a velocity of (3, 4) arrives as 5;
    // the aim line gets the whole vector.
    UpdateSlingshot(e.Direction, e.Velocity.Length());
    SetPointPositions(e.Velocity);
}

void TrainingGameplayController::OnSnapStateChanged(Core::KEventSender,
                                                    const TrainingBallSnapStateChangedEventArgs& e) {
    if (_trajectoryController) _trajectoryController->SnapStateChanged(e.IsSnapped);
    // The snap controller has to hear of changes because OnBallShot asks it whether it is snapped.
    if (_snapController) _snapController->SnapStateChanged(e.IsSnapped);
}

void TrainingGameplayController::OnAllowSnapChanged(Core::KEventSender, const Core::KEventArgs&) {
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    if (ball == nullptr) return;
    // Switching snapping off hides the line in every ball state; switching it on draws only while
    // the ball is in the Shooting state. Otherwise the line waits for the next prepare request.
    if (!ball->AllowSnap())
        HideSnapLine();
    else if (ball->UserBallState() == TrainingBallModule::BallState::Shooting)
        DrawSnapLine();
}

void TrainingGameplayController::OnBallShot(Core::KEventSender, const TrainingBallShotEventArgs& e) {
    if (TrainingGameplayView* field = View()) field->AddToUsersActiveBallList(e.BallController);
    // A shot that is not snapped loses its snap line at once. A snapped one keeps it until another
    // handler hides it, such as the next prepare request.
    if (_snapController && !_snapController->IsSnapped()) HideSnapLine();
}

void TrainingGameplayController::OnSnapRefreshRequested(Core::KEventSender, const Core::KEventArgs&) {
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    // A refresh can only hide: while snapping is allowed the line stays as it is.
    if (ball != nullptr && !ball->AllowSnap()) HideSnapLine();
}

void TrainingGameplayController::OnLeftMouseButtonReleased(Core::KEventSender,
                                                           const Game::LeftMouseButtonReleasedEventArgs&) {
    // Letting go ends the aiming marks only. The snap line is left alone here, as OnBallShot
    // decides about it.
    if (TrainingGameplayView* field = View()) field->HideShootLine();
    if (_trajectoryController) _trajectoryController->HideTrajectory();
}

void TrainingGameplayController::OnTrainingFinished(Core::KEventSender, const TrainingFinishedEventArgs&) {
    // Both lines go whatever the snap state, so a snapped line does not outlast the training.
    if (_trajectoryController) _trajectoryController->HideTrajectory();
    HideSnapLine();
}

}  // namespace Tessaly::Swishvale::Tutorial
