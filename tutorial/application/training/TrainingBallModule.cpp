/*
 * Runs one training ball through the Spawning, Preparing and Shooting states on a single timer,
 * and works out the velocity it leaves with. SpawnBall and ShootBall set the next state and start
 * the timer, while PrepareBall starts none because the ball then waits for the player. The timer's
 * stop is not handled here: a listener reads UserBallState and calls the next step. During a drag
 * RefreshVelocity feeds SetVelocity, which stores the aim in _initialVelocity for the caller to
 * hand back to ShootBall. The position kept by SpawnBall is also the one GetSnapVelocity aims
 * from.
 */
#include "tutorial/application/training/TrainingBallModule.h"

#include <cmath>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "common/CourtConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/modules/ShotVelocity.h"
#include "lobby/application/CourtManager.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/data/TrainingConfig.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingFieldLookups.h"

namespace Tessaly::Swishvale::Tutorial {

using App::Config;
using Common::BallPoint;
using Extensions::KExtensions;
using Game::ShotVelocity;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr const char* OWNER = "TrainingBallModule";
// A spot this near the target's x (world units) starts its y band one unit higher.
constexpr float NEAR_TARGET_DISTANCE = 3.0f;
constexpr float NEAR_TARGET_LIFT = 1.0f;

// The spawn area of the player's hoop side, first match wins.
const Game::HorizontalSpawnAreaData* AreaOf(const std::vector<Game::HorizontalSpawnAreaData>& areas,
                                            Common::HoopSide side) {
    // The result points into the caller's vector, so it is for use within the call and not for
    // keeping.
    for (const Game::HorizontalSpawnAreaData& area : areas)
        if (area.HoopSide == side) return &area;
    return nullptr;
}

// Length of the gravity vector, so the sign of its components is lost; the default stands in when
// there is no current engine.
float Gravity() {
    return Platform::Engine::HasCurrent() ? Platform::PhysicsWorld::Current().Gravity().Length()
                                          : Platform::PhysicsWorld::DEFAULT_GRAVITY.Length();
}

}  // namespace

TrainingBallModule::TrainingBallModule(Platform::Random* random) : _random(random) {}
TrainingBallModule::~TrainingBallModule() = default;

// A generator passed to the constructor is not owned and has to outlive the module.
Platform::Random& TrainingBallModule::RandomSource() const {
    return _random != nullptr ? *_random : Platform::Random::Shared();
}

// --- life cycle ---

void TrainingBallModule::Init() {
    InitTimer();
    InitFields();
}

// Listeners subscribe to this timer object, so it must exist before they look for it. Without the
// service _timer stays empty, and SpawnBall and ShootBall check for that.
void TrainingBallModule::InitTimer() {
    if (Infrastructure::Services::TimerService* timers =
            App::Need<App::ServiceSlot::Timer>(OWNER, "InitTimer"))
        _timer = timers->CreateTimer(TIMER_ID);
}

// Resets the cycle and the spawn history only; the current aim, the snap switch and the shot count
// keep their values.
void TrainingBallModule::InitFields() {
    _userBallState = BallState::Spawning;
    _ballDataList.clear();
    _lastSpawnedBallPosition = Vec3{};
    _lastSpawnedBallPoint = BallPoint::OnePt;
}

void TrainingBallModule::OnEnd() {
    // Without its stop event: a wait still running as the scene ends leads nowhere.
    if (Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnEnd"))
        timers->ClearTimer(TIMER_ID, false);
    // Gives up this module's share of the timer, so Timer() is empty from here on.
    _timer.reset();
}

// --- the cycle ---

void TrainingBallModule::SpawnBall() {
    const std::optional<TrainingBallSpawnRequestedEventArgs> data = GetNewBallData();
    // Leaving here keeps the old state and starts no timer, so no later stop arrives to try again.
    if (!data) return;
    // Position, state and zone are stored before the event goes out, so its handlers already read
    // the new ball from this module.
    _lastSpawnedBallPosition = data->SpawnPosition;
    _userBallState = BallState::Preparing;
    _lastSpawnedBallPoint = data->ScoreValue;
    KExtensions::Raise(OnBallSpawnRequestedEvent, this, *data);
    if (_timer)
        _timer->StartTimer(Config::BALL_PREPARING_DURATION, Config::BALL_PREPARING_DURATION, false);
    else
        Core::Missing(OWNER, "SpawnBall", "TimerService");
}

// No timer starts here: the Shooting state lasts until ShootBall is called.
void TrainingBallModule::PrepareBall() {
    _userBallState = BallState::Shooting;
    KExtensions::Raise(OnBallPrepareRequestedEvent, this, TrainingBallPrepareRequestedEventArgs{});
}

void TrainingBallModule::ShootBall(Vec2 velocity) {
    ++_playerTotalShotCount;
    TrainingBallShotRequestedEventArgs args;
    args.Velocity = velocity;
    // Handlers of the shot run while the state is still Shooting, and before the wait for the next
    // ball begins.
    KExtensions::Raise(OnBallShotRequestedEvent, this, args);

    // Stays 0 when the court manager or the court record is missing; the timer is then started
    // with a zero wait, so the cycle is still asked to go on.
    float spawnDuration = 0.0f;
    if (auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "ShootBall")) {
        if (const Data::CourtConfigInfoData* court =
                courts->GetCourtConfigInfoData(Data::TrainingConfig::TRAINING_COURT_ID))
            spawnDuration = court->BallSpawnDuration;
        else
            Platform::Log::Error("[TrainingBallModule] - ShootBall: there is no court {0}",
                                 Data::TrainingConfig::TRAINING_COURT_ID);
    }
    // Set before the timer starts, because the stop handler picks the next step from this state
    // and has to find Spawning.
    _userBallState = BallState::Spawning;
    if (_timer)
        _timer->StartTimer(spawnDuration, spawnDuration, false);
    else
        Core::Missing(OWNER, "ShootBall", "TimerService");
}

void TrainingBallModule::ReverseAllowSnap() {
    // Flipped before the event, which carries no value, so handlers read the new setting through
    // AllowSnap(). The stored aim is not recalculated; the switch counts from the next
    // SetVelocity.
    _allowSnap = !_allowSnap;
    KExtensions::Raise(OnAllowSnapChangedEvent, this);
}

// --- the aim ---

void TrainingBallModule::RefreshVelocity(Vec2 directionNormalized, Vec2 touchPositionDifference) {
    SetVelocity(directionNormalized, CalculateDragLength(touchPositionDifference));
}

float TrainingBallModule::CalculateDragLength(Vec2 touchPositionDifference) {
    return ShotVelocity::CalculateDragLength(touchPositionDifference,
                                             Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION());
}

Vec2 TrainingBallModule::NormalVelocity(Vec2 directionNormalized, float dragLength, Common::HoopSide side) {
    return ShotVelocity::LaunchVelocity(
        directionNormalized, dragLength,
        Config::BALL_DIRECTION_ON_FIRST_TOUCH * Config::BALL_VELOCITY_ON_FIRST_TOUCH, side);
}

// Computes the player's own velocity and the assisted one on every call, then lets
// GetNormalOrSnappedVelocity choose. The chosen one is stored before the event is raised, so
// handlers and a following shot see the same aim.
void TrainingBallModule::SetVelocity(Vec2 directionNormalized, float dragLength) {
    const Vec2 normal =
        NormalVelocity(directionNormalized, dragLength, TutorialFieldLookups::PlayerHoopSide());
    const Vec2 velocity = GetNormalOrSnappedVelocity(normal, GetSnapVelocity());
    _initialVelocity = velocity;
    TrainingBallVelocityCalculatedEventArgs args;
    args.Velocity = velocity;
    const float length = velocity.Length();
    // Dividing by a length near zero would give a meaningless direction, so such an aim reports
    // the zero vector. A velocity of (3, 4) has length 5 and gives (0.6, 0.8, 0).
    args.Direction =
        length > ShotVelocity::ZERO_LENGTH ? Vec3{velocity.x / length, velocity.y / length, 0.0f} : Vec3{};
    KExtensions::Raise(OnVelocityCalculatedEvent, this, args);
}

Vec2 TrainingBallModule::GetSnapVelocity() const {
    const Common::HoopSide side = TutorialFieldLookups::PlayerHoopSide();
    const std::vector<Game::HorizontalSpawnAreaData>* areas =
        TrainingFieldLookups::HorizontalUserBallSpawnAreas();
    const Game::HorizontalSpawnAreaData* area = areas != nullptr ? AreaOf(*areas, side) : nullptr;
    const std::optional<Vec3> target = TrainingFieldLookups::PlayerCleanShotPoint();
    // Quiet, unlike GetNewBallData, as this runs on every aim update and a log line here would
    // repeat throughout a drag.
    if (area == nullptr || !target) return {};
    ShotVelocity::SnapTarget snap;
    snap.CleanShotPoint = *target;
    snap.BallPosition = _lastSpawnedBallPosition;
    // The far edge of the three point zone is used whichever zone the ball spawned in.
    snap.FarXPosition = area->ThreePtSpawnArea.FarXPosition;
    snap.Gravity = Gravity();
    return ShotVelocity::SnapVelocity(snap);
}

// Not a plain choice: each call also raises the snap event, so call it once per aim update.
Vec2 TrainingBallModule::GetNormalOrSnappedVelocity(Vec2 normalVelocity, Vec2 snappedVelocity) {
    const ShotVelocity::Result result =
        ShotVelocity::NormalOrSnapped(normalVelocity, snappedVelocity, _allowSnap);
    TrainingBallSnapStateChangedEventArgs args;
    args.IsSnapped = result.IsSnapped;
    KExtensions::Raise(OnSnapStateChangedEvent, this, args);
    return result.Velocity;
}

float TrainingBallModule::CalculateAngle(bool isBallUnderHoop, float maxHorizontalDistance, Vec2 direction) {
    return ShotVelocity::CalculateAngle(isBallUnderHoop, maxHorizontalDistance, direction);
}

// --- where the next ball spawns ---

std::optional<TrainingBallSpawnRequestedEventArgs> TrainingBallModule::GetNewBallData() {
    const Common::HoopSide side = TutorialFieldLookups::PlayerHoopSide();
    const std::vector<Game::HorizontalSpawnAreaData>* areas =
        TrainingFieldLookups::HorizontalUserBallSpawnAreas();
    const Game::VerticalSpawnAreaData* vertical = TrainingFieldLookups::VerticalBallSpawnArea();
    const Game::HorizontalSpawnAreaData* area = areas != nullptr ? AreaOf(*areas, side) : nullptr;
    const std::optional<Vec3> target = TrainingFieldLookups::PlayerCleanShotPoint();
    if (area == nullptr || vertical == nullptr || !target) {
        Platform::Log::Error(
            "[TrainingBallModule] - GetNewBallData: the field has no spawn area or hoop for the {0} side, no "
            "ball spawns",
            side == Common::HoopSide::Left ? "Left" : "Right");
        return std::nullopt;
    }
    TrainingBallSpawnRequestedEventArgs data;
    // The zone is drawn first, then x, then y. Changing that order changes the spots a given
    // random sequence produces.
    data.ScoreValue = GetSpawnArea(Config::SPAWN_AREA_PERCENTAGES);
    data.SpawnPosition = CalculateSpawnPosition(data.ScoreValue, *area, *vertical, *target);
    // The history grows by one entry per ball and is emptied by InitFields.
    _ballDataList.push_back(data);
    return data;
}

BallPoint TrainingBallModule::GetSpawnArea(const std::map<BallPoint, float>& spawnAreaPercentages) {
    return SpawnAreaOf(spawnAreaPercentages, RandomSource().Value());
}

// Stacks the shares into ranges along the draw. With shares 0.5 and 0.3 the limits are 0.5 and
// 0.8: a draw of 0.5 fails the first range, which excludes its upper end, and gives two points,
// while 0.9 gives three.
BallPoint TrainingBallModule::SpawnAreaOf(const std::map<BallPoint, float>& spawnAreaPercentages, float r) {
    // A zone absent from the map counts as 0, which makes its range empty. The three point share
    // is never read, since that zone takes whatever is left.
    auto share = [&spawnAreaPercentages](BallPoint point) {
        auto it = spawnAreaPercentages.find(point);
        return it != spawnAreaPercentages.end() ? it->second : 0.0f;
    };
    const float one = share(BallPoint::OnePt);
    const float two = one + share(BallPoint::TwoPts);
    if (IsInBetween(r, 0.0f, one)) return BallPoint::OnePt;
    if (IsInBetween(r, one, two)) return BallPoint::TwoPts;
    return BallPoint::ThreePts;
}

Vec3 TrainingBallModule::CalculateSpawnPosition(BallPoint ballPoint,
                                                const Game::HorizontalSpawnAreaData& horizontalSpawnArea,
                                                const Game::VerticalSpawnAreaData& verticalSpawnArea,
                                                Vec3 target) {
    const Game::ShootLineData& zone = ballPoint == BallPoint::ThreePts ? horizontalSpawnArea.ThreePtSpawnArea
                                      : ballPoint == BallPoint::TwoPts ? horizontalSpawnArea.TwoPtSpawnArea
                                                                       : horizontalSpawnArea.OnePtSpawnArea;
    Platform::Random& random = RandomSource();
    // x comes before y because the lower limit of the y band depends on it.
    const float x = random.Range(zone.CloseXPosition, zone.FarXPosition);
    // The distance counts on both sides of the target and includes the limit. With the target at x
    // 10 and a lower limit of -2, a ball at x 7.5 is 2.5 away and draws y from -1 up; one at x 6
    // is 4 away and draws from -2.
    const float lower = std::fabs(x - target.x) <= NEAR_TARGET_DISTANCE
                            ? verticalSpawnArea.LowerYPosition + NEAR_TARGET_LIFT
                            : verticalSpawnArea.LowerYPosition;
    const float y = random.Range(lower, verticalSpawnArea.HigherYPosition);
    return Vec3{x, y, 0.0f};
}

}  // namespace Tessaly::Swishvale::Tutorial
