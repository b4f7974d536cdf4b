/*
 * Takes each user's ball from the pool to the throw, keeping one weak reference per user to the
 * ball that waits. SpawnBall fills that reference, PrepareBall acts on it and ShootBall clears it,
 * so a later call for a thrown ball finds nothing and returns. Shot requests and the player's
 * clicks arrive as events, and a timer started by PrepareBall shakes the player's ball when it
 * stops. Show must create the timer before it subscribes, because AddEvents listens only to a
 * timer that exists.
 */
#include "game/presentation/gameplay/GameplayBallControllerModule.h"

#include <memory>

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/input/InputManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/animations/BallShakeAnimationController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/pools/PoolContainer.h"
#include "lobby/application/CourtHelper.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/CircleCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;
constexpr const char* OWNER = "GameplayBallControllerModule";

}  // namespace

// Gives null for a user without an entry and for one whose ball has been thrown, so callers have
// to check the result.
BallController* GameplayBallControllerModule::LastSpawnedBall(UserType user) const {
    auto it = _lastSpawnedBalls.find(user);
    return it == _lastSpawnedBalls.end() ? nullptr : it->second.Get();
}

void GameplayBallControllerModule::Init() {
    InitBalls();
    InitTimer();
}

void GameplayBallControllerModule::InitBalls() {
    _lastSpawnedBalls[UserType::Player] = {};
    _lastSpawnedBalls[UserType::Enemy] = {};
}

void GameplayBallControllerModule::InitTimer() {
    // The timer outlives the match in the timer service; the next match gets it back by id.
    auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "InitTimer");
    // Without the timer service the module still spawns and shoots; only the timed shake is lost,
    // as each use of the timer checks it first.
    if (timers == nullptr) {
        _timer.reset();
        return;
    }
    _timer = timers->CreateTimer(TIMER_ID);
}

void GameplayBallControllerModule::Show() {
    Init();
    AddEvents();
}

void GameplayBallControllerModule::Hide() {
    RemoveEvents();
}

void GameplayBallControllerModule::AddEvents() {
    RemoveEvents();  // a second show must not hear every event twice
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &GameplayBallControllerModule::OnTimerStop);
    if (GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "AddEvents"))
        _subscriptions.Add(ball->OnBallShotRequestedEvent, this,
                           &GameplayBallControllerModule::OnBallShotRequested);
    if (InputManager* input = App::Need<MatchManagerSlot::Input>(OWNER, "AddEvents"))
        _subscriptions.Add(input->OnLeftMouseButtonClickedEvent, this,
                           &GameplayBallControllerModule::OnLeftMouseButtonClicked);
}

void GameplayBallControllerModule::RemoveEvents() {
    _subscriptions.Clear();
}

void GameplayBallControllerModule::SpawnBall(UserType user, Platform::Vec3 spawnPosition,
                                             Common::BallPoint zone, float groundTopPosition,
                                             Platform::Vec3 hoopPosition) {
    auto data = std::make_shared<BallControllerData>();
    data->GroundTopPosition = groundTopPosition;
    data->UserType = user;
    data->ScoreValue = zone;
    data->HoopPosition = hoopPosition;
    // Glossy floors come with the court's reflection setting.
    data->AllowReflection = Application::Helpers::CourtHelper::GetCurrentCourtAllowReflection();
    // If the gameplay module is not there, the hoop side keeps the data's default and the spawn
    // goes on.
    if (GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, "SpawnBall"))
        data->HoopSide = gameplay->HoopSideOf(user);

    PoolContainer* pools = PoolContainer::Instance();
    if (pools == nullptr) {
        Core::Missing(OWNER, "SpawnBall", "PoolContainer");
        return;
    }
    Platform::SceneObject* object = pools->GetBall(user);
    BallController* ball = object != nullptr ? object->Get<BallController>() : nullptr;
    // A ball without a transform must not be stored as the waiting one, since ShootBall uses the
    // transform without a check.
    if (ball == nullptr || ball->BallTransform() == nullptr) {
        Platform::Log::Error("[GameplayBallControllerModule] - SpawnBall: the {0} ball pool gave no ball",
                             Platform::EnumName(user));
        return;
    }
    object->SetParent(&Object(), false);
    // Clears the object's own offset, so that the spawn position set on the ball's transform is
    // not added to one left from earlier use.
    object->GetTransform().SetLocalPosition({});
    ball->BallTransform()->SetLocalPosition(spawnPosition);
    ball->SetData(data);
    ball->Show();
    // Stored last: a spawn that fails above leaves the user's previous reference as it was.
    _lastSpawnedBalls[user] = Platform::Weak<BallController>(ball);
}

void GameplayBallControllerModule::PrepareBall(UserType user) {
    BallController* ball = LastSpawnedBall(user);
    if (ball == nullptr) return;
    ball->PrepareBall();
    // Only the player's ball gets the shake countdown; the opponent's is prepared without one.
    if (user == UserType::Player && _timer)
        _timer->StartTimer(BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD, BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD,
                           false);
}

void GameplayBallControllerModule::ShootBall(UserType user, Platform::Vec2 velocity) {
    BallController* ball = LastSpawnedBall(user);
    if (ball == nullptr) return;
    const Platform::Vec3 at = ball->BallTransform()->Position();
    // Starts the last position at the throw point, so a comparison of last and current height does
    // not begin with a value from the ball's earlier use.
    ball->BallLastPosition = {at.x, at.y};
    // A waiting ball is a trigger and touches nothing; once thrown it meets rims and floor.
    if (auto* circle = ball->Object().GetInChildren<Platform::CircleCollider>(true))
        circle->SetTrigger(false);
    ball->ShootBall(velocity);
    // Cleared before the event is raised: a handler that spawns the user's next ball would
    // otherwise have its new reference wiped here. The local pointer still serves the event's
    // arguments.
    _lastSpawnedBalls[user] = {};
    if (OnBallShotEvent.HasHandlers()) {
        BallShotEventArgs args;
        args.BallController = ball;
        args.UserType = user;
        OnBallShotEvent.Raise(this, args);
    }
}

void GameplayBallControllerModule::UpdateSlingshot(Platform::Vec3 direction, float velocityLength) {
    BallController* ball = LastSpawnedBall(UserType::Player);
    if (ball == nullptr || ball->SlingshotComponent() == nullptr) return;
    ball->SlingshotComponent()->UpdateSlingshot(direction, velocityLength);
}

void GameplayBallControllerModule::PlayBallShakeAnimation() {
    BallController* ball = LastSpawnedBall(UserType::Player);
    BallShakeAnimationController* shake = ball != nullptr ? ball->ShakeAnimationController() : nullptr;
    if (shake != nullptr && shake->AllowPlay()) shake->Play();
}

void GameplayBallControllerModule::StopBallShakeAnimation() {
    BallController* ball = LastSpawnedBall(UserType::Player);
    if (ball != nullptr && ball->ShakeAnimationController() != nullptr)
        ball->ShakeAnimationController()->Stop();
}

// The ball may have been thrown by the time the timer stops; the null check in
// PlayBallShakeAnimation covers that.
void GameplayBallControllerModule::OnTimerStop(Services::Timer::KTimer&, float) {
    PlayBallShakeAnimation();
}

void GameplayBallControllerModule::OnBallShotRequested(Core::KEventSender,
                                                       const GameBallShotRequestedEventArgs& e) {
    // A request for a user with no waiting ball is dropped in ShootBall, and no shot event
    // follows.
    ShootBall(e.UserType, e.Velocity);
}

void GameplayBallControllerModule::OnLeftMouseButtonClicked(Core::KEventSender,
                                                            const LeftMouseButtonClickedEventArgs&) {
    if (LastSpawnedBall(UserType::Player) == nullptr) return;
    // The timer goes first and the animation second, so a shake started by the timer's stop
    // handler at this point would be ended as well.
    if (_timer) _timer->StopTimer(false);
    StopBallShakeAnimation();
}

}  // namespace Tessaly::Swishvale::Game
