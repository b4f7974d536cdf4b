/*
 * Takes the tutorial ball through spawn, preparation, shot and basket or miss, and works out its
 * aim. SpawnBall, PrepareBall and ShootBall must run in that order: each sets `_ballState` without
 * testing the earlier value, and raises an event that carries the request to its handlers. A
 * basket or a miss sets the state back to Spawning. Player drags enter through RefreshVelocity and
 * the scripted aim through AutoRefreshVelocity; both pass the snap test and end in ApplyVelocity.
 * A tutorial step is completed here only when the current step waits for the action that just
 * happened.
 */
#include "tutorial/application/scene/TutorialGameBallModule.h"

#include <utility>
#include <vector>

#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/modules/ShotVelocity.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/scene/TutorialConfig.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialModuleManager.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"

namespace Tessaly::Swishvale::Tutorial {

using Data::TutorialBallPoint;
using Data::TutorialScenePartActionType;
using Data::TutorialScenePartInputType;
using Extensions::KExtensions;
using Game::ShotVelocity;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr const char* OWNER = "TutorialGameBallModule";

// The running part's current step is of `action` (and, with `input`, takes that input).
bool CurrentStepIs(TutorialScenePartActionType action,
                   std::optional<TutorialScenePartInputType> input = std::nullopt) {
    TutorialStateManager* state = TutorialManagerContainer::Find<TutorialManagerSlot::State>();
    const Data::TutorialScenePartData* step = state != nullptr ? state->GetCurrentStepConfig() : nullptr;
    // A true result means the state manager was found, which is why callers go on to use
    // Find<State>() without testing it.
    if (step == nullptr || !state->AllowCompleteTutorialStep()) return false;
    return step->ScenePartActionType == action && (!input || step->ScenePartInputData.InputType == *input);
}

// The first spawn area of `point`, or none.
std::optional<TutorialSpawnAreaData> FindSpawnArea(TutorialBallPoint point) {
    for (const TutorialSpawnAreaData& area : TutorialConfig::TUTORIAL_BALL_SPAWN_AREAS())
        if (area.BallPoint == point) return area;
    return std::nullopt;
}

}  // namespace

TutorialGameBallModule::TutorialGameBallModule() = default;

TutorialGameBallModule::~TutorialGameBallModule() {
    if (_autoShotSequence) _autoShotSequence->Kill();
}

// --- life cycle ---

void TutorialGameBallModule::Init() {
    if (Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "Init"))
        _ballTimer = timers->CreateTimer(TIMER_ID);
    InitFields();
}

void TutorialGameBallModule::InitFields() {
    _ballState = TutorialBallState::Spawning;
    _lastSpawnedBallPosition = Vec3{};
    _lastSpawnedBallPoint = TutorialBallPoint::OnePt;
}

void TutorialGameBallModule::OnEnd() {
    // Without its stop event: a ball still preparing as the scene ends becomes ready nowhere.
    if (Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnEnd"))
        timers->ClearTimer(TIMER_ID, false);
    _ballTimer.reset();
    if (_autoShotSequence) _autoShotSequence->Kill();
    _autoShotSequence.reset();
}

// --- the cycle ---

void TutorialGameBallModule::SpawnBall(TutorialBallPoint point) {
    const std::optional<TutorialSpawnAreaData> area = FindSpawnArea(point);
    // Tested before any field changes, so a point without an area leaves the state and the last
    // ball as they were.
    if (!area) {
        Platform::Log::Error("[TutorialGameBallModule] - SpawnBall: the scene has no spawn area for {0}",
                             Platform::EnumName(point));
        return;
    }
    TutorialGameBallSpawnRequestedEventArgs args;
    args.SpawnPosition = Vec3{area->Position.x, area->Position.y, 0.0f};
    args.ScoreValue = point;
    // These fields are set before the event is raised, so its handlers find the new ball's state.
    // The aim methods later take this position as the ball's.
    _lastSpawnedBallPosition = args.SpawnPosition;
    _ballState = TutorialBallState::Preparing;
    _lastSpawnedBallPoint = point;
    KExtensions::Raise(OnBallSpawnRequestedEvent, this, args);
    if (_ballTimer)
        _ballTimer->StartTimer(TutorialConfig::TUTORIAL_BALL_PREPARING_DURATION,
                               TutorialConfig::TUTORIAL_BALL_PREPARING_DURATION, false);
    else
        Core::Missing(OWNER, "SpawnBall", "TimerService");
}

void TutorialGameBallModule::PrepareBall() {
    _ballState = TutorialBallState::Shooting;
    TutorialGameBallPrepareRequestedEventArgs args;
    args.ScoreValue = _lastSpawnedBallPoint;
    KExtensions::Raise(OnBallPrepareRequestedEvent, this, args);
    // Tested last, so handlers have had the prepare event before the step moves on. A ball spawned
    // again after a miss in step 12, a Score step, also comes through here; the test then fails
    // and step 12 stays current.
    if (CurrentStepIs(TutorialScenePartActionType::Spawn))
        TutorialManagerContainer::Find<TutorialManagerSlot::State>()->CompleteTutorialStep();
}

void TutorialGameBallModule::ShootBall(Vec2 velocity) {
    TutorialGameBallShotRequestedEventArgs args;
    args.Velocity = velocity;
    // Raised before the state changes, so handlers still see the earlier state, unlike in
    // SpawnBall, PrepareBall and BallScored.
    KExtensions::Raise(OnBallShotRequestedEvent, this, args);
    _ballState = TutorialBallState::InAir;
}

void TutorialGameBallModule::BallScored(bool) {
    // The clean-shot bonus is the screen's; here every basket counts the same.
    _ballState = TutorialBallState::Spawning;
    KExtensions::Raise(OnBallScoredEvent, this);
    // Comes after the event, so handlers of the basket run while the Score step is still the
    // current one.
    if (CurrentStepIs(TutorialScenePartActionType::Score))
        TutorialManagerContainer::Find<TutorialManagerSlot::State>()->CompleteTutorialStep();
}

void TutorialGameBallModule::BallMissed() {
    _ballState = TutorialBallState::Spawning;
    TutorialModuleManager* modules = TutorialManagerContainer::Find<TutorialManagerSlot::Module>();
    // A miss completes no step. When spawning is not allowed, the state stays at Spawning and no
    // ball is requested; otherwise the point comes from the current step, not from the last ball.
    if (modules == nullptr || !modules->AllowSpawnBall()) return;
    // Another ball at the same spot, ready a second later.
    SpawnBall(TutorialManagerContainer::Find<TutorialManagerSlot::State>()
                  ->GetCurrentStepConfig()
                  ->ScenePartBallData.Point);
}

// --- the aim ---

void TutorialGameBallModule::RefreshVelocity(Vec2 directionNormalized, Vec2 touchPositionDifference) {
    SetVelocity(directionNormalized, CalculateDragLength(touchPositionDifference));
}

float TutorialGameBallModule::CalculateDragLength(Vec2 touchPositionDifference) {
    return ShotVelocity::CalculateDragLength(touchPositionDifference,
                                             App::Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION());
}

// The drag's pull is added to a base velocity for the hoop's side, so a drag length of zero still
// gives the base velocity.
void TutorialGameBallModule::SetVelocity(Vec2 directionNormalized, float dragLength) {
    // The player's own velocity, without the match's angular limits.
    const Vec2 normal = directionNormalized * (dragLength * App::Config::BALL_FORCE_MULTIPLIER) +
                        ShotVelocity::BaseVelocity(TutorialConfig::TUTORIAL_HOOP_SIDE);
    const Vec2 snapped = GetSnapVelocity(_lastSpawnedBallPosition.XY());
    ApplyVelocity(GetNormalOrSnappedVelocity(normal, snapped));
}

void TutorialGameBallModule::ApplyVelocity(Vec2 velocity) {
    _initialVelocity = velocity;
    if (!OnVelocityCalculatedEvent.HasHandlers()) return;
    TutorialGameBallVelocityCalculatedEventArgs args;
    args.Velocity = velocity;
    // A length of ZERO_LENGTH or less gives a zero direction, which avoids dividing by almost
    // nothing. A velocity of (3, 4) has length 5 and gives (0.6, 0.8, 0).
    const float length = velocity.Length();
    args.Direction =
        length > ShotVelocity::ZERO_LENGTH ? Vec3{velocity.x / length, velocity.y / length, 0.0f} : Vec3{};
    OnVelocityCalculatedEvent.Raise(this, args);
}

Vec2 TutorialGameBallModule::GetSnapVelocity(Vec2 ballPosition) {
    // The far point is the three-point area's: the farther the ball from the hoop than that,
    // the flatter the arc.
    const std::optional<TutorialSpawnAreaData> far = FindSpawnArea(TutorialBallPoint::ThreePts);
    // Without a three-point area there is no far distance to measure by, and the scoring velocity
    // comes back as zero.
    if (!far) return {};
    ShotVelocity::SnapTarget target;
    target.CleanShotPoint = TutorialConfig::HoopCleanShotPoint();
    target.BallPosition = Vec3{ballPosition.x, ballPosition.y, 0.0f};
    target.FarXPosition = far->Position.x;
    target.Gravity = Platform::Engine::HasCurrent() ? Platform::PhysicsWorld::Current().Gravity().Length()
                                                    : Platform::PhysicsWorld::DEFAULT_GRAVITY.Length();
    return ShotVelocity::SnapVelocity(target);
}

Vec2 TutorialGameBallModule::GetNormalOrSnappedVelocity(Vec2 normal, Vec2 snapped) {
    // With SNAP_DISTANCE at 2 and a scoring velocity of (4, 9), an aim of (5, 7.5) is off by 1 and
    // 1.5 and becomes (4, 9); an aim of (5, 6) is off by 3 in y and is kept.
    const ShotVelocity::Result result =
        ShotVelocity::NormalOrSnapped(normal, snapped, true, TutorialConfig::SNAP_DISTANCE);
    // Raised on every call while somebody listens, also when the snap state is the same as before,
    // so handlers must cope with repeats.
    if (OnSnapStateChangedEvent.HasHandlers()) {
        TutorialGameBallSnapStateChangedEventArgs args;
        args.IsSnapped = result.IsSnapped;
        OnSnapStateChangedEvent.Raise(this, args);
    }
    return result.Velocity;
}

float TutorialGameBallModule::CalculateAngle(bool isBallUnderHoop, float maxHorizontalDistance,
                                             Vec2 direction) {
    return ShotVelocity::CalculateAngle(isBallUnderHoop, maxHorizontalDistance, direction);
}

void TutorialGameBallModule::AutoRefreshVelocity(std::function<void()> onComplete) {
    const Vec2 snap = GetSnapVelocity(_lastSpawnedBallPosition.XY());
    // The first leg sweeps from here, so a repeated auto-shot starts at zero and not where the
    // last one stopped.
    _autoVelocity = Vec2{};
    if (TutorialAnimationController* animations = TutorialAnimationController::Instance())
        animations->PlayHandPressAnimation();
    else
        Core::Missing(OWNER, "AutoRefreshVelocity", "TutorialAnimationController");

    const std::vector<TutorialAutoShotStepDataConfig>& legs =
        TutorialConfig::TUTORIAL_AUTO_SHOT_STEP_DATA_CONFIG_LIST();
    if (_autoShotSequence) _autoShotSequence->Kill();
    // front() and back() below need at least one leg. With none, onComplete is not called.
    if (legs.empty()) return;
    Platform::Weak<TutorialGameBallModule> self(this);
    // Builds one tween of `_autoVelocity` towards `end`. The tween outlives this call, so its
    // getter and setter reach the module through a weak pointer and skip it once it is gone.
    auto aimTo = [this, self](Vec2 end, const TutorialAutoShotStepDataConfig* leg, float duration) {
        Platform::TweenPtr tween = Platform::Tweens::To(
            Platform::WeakAny(this), [self] { return self ? self->_autoVelocity : Vec2{}; },
            [self](Vec2 value) {
                if (TutorialGameBallModule* ball = self.Get()) ball->_autoVelocity = value;
            },
            end, duration);
        if (leg != nullptr) tween->SetEase(leg->MovementEase);
        return tween;
    };

    _autoShotSequence = Platform::Tweens::NewSequence();
    _autoShotSequence->SetTarget(Platform::WeakAny(this));
    // The first leg starts a moment after the press.
    Platform::TweenPtr first =
        aimTo(snap + legs.front().PositionDifference, &legs.front(), legs.front().Duration);
    // `snap` is captured by value because this runs after the method has returned.
    first->OnStart([snap] {
        if (TutorialAnimationController* animations = TutorialAnimationController::Instance())
            animations->PlayHandDragAnimation(snap);
        else
            Core::Missing(OWNER, "AutoRefreshVelocity", "TutorialAnimationController");
    });
    _autoShotSequence->Insert(AUTO_SHOT_START_DELAY, first);
    // Middle legs only: with three legs just index 1 is added here, as the first is inserted above
    // and the last is handled below.
    for (std::size_t i = 1; i + 1 < legs.size(); ++i)
        _autoShotSequence->Append(aimTo(snap + legs[i].PositionDifference, &legs[i], legs[i].Duration));
    // The last leg ends exactly on the scoring velocity, and its end completes an Auto Input step.
    // A list of one leg has no settling leg and goes straight to the hold.
    if (legs.size() > 1) {
        Platform::TweenPtr settle = aimTo(snap, &legs.back(), legs.back().Duration);
        settle->OnComplete([] {
            if (CurrentStepIs(TutorialScenePartActionType::Input, TutorialScenePartInputType::Auto))
                TutorialManagerContainer::Find<TutorialManagerSlot::State>()->CompleteTutorialStep();
        });
        _autoShotSequence->Append(settle);
    }
    // A hold on the scoring velocity, with the runner's default ease.
    _autoShotSequence->Append(aimTo(snap, nullptr, AUTO_SHOT_HOLD_DURATION));
    // Puts the tweened aim through the same snap test as a player's on each update. In the
    // settling leg the offset shrinks from (-6, -4) to nothing in a straight line; at about (-2,
    // -1.33) both parts come within 2, and the aim locks on the scoring velocity before the leg is
    // over.
    _autoShotSequence->OnUpdate([self] {
        TutorialGameBallModule* ball = self.Get();
        if (ball == nullptr) return;
        ball->ApplyVelocity(ball->GetNormalOrSnappedVelocity(
            ball->_autoVelocity, ball->GetSnapVelocity(ball->_lastSpawnedBallPosition.XY())));
    });
    _autoShotSequence->OnComplete([onComplete = std::move(onComplete)] {
        // Runs after the hold, so one sequence can serve two steps: Input ends with the settling
        // leg, TrajectorySnap here. onComplete comes last, after the step is completed and the
        // hand's release is requested.
        if (CurrentStepIs(TutorialScenePartActionType::TrajectorySnap, TutorialScenePartInputType::Auto))
            TutorialManagerContainer::Find<TutorialManagerSlot::State>()->CompleteTutorialStep();
        if (TutorialAnimationController* animations = TutorialAnimationController::Instance())
            animations->PlayHandReleaseAnimation();
        else
            Core::Missing(OWNER, "AutoRefreshVelocity", "TutorialAnimationController");
        if (onComplete) onComplete();
    });
}

}  // namespace Tessaly::Swishvale::Tutorial
