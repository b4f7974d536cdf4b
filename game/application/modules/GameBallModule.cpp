/*
 * Runs each user's ball through a repeating cycle of choosing a spot, preparing and shooting, and
 * works out the player's launch velocity while a touch is held. Each stage updates the user's
 * phase and raises an event; spawning and shooting also start that user's single timer, whose stop
 * has to bring the next call from outside. Spot choice passes drawn records between the two users
 * through per-user queues, and the last spawned position it stores is later the origin of the
 * assisted shot. Init has to run before the cycle, because it creates the timers and seeds the
 * per-user maps. When a service or court record is absent, a step reports it and ends early or
 * falls back.
 */
#include "game/application/modules/GameBallModule.h"

#include <cmath>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameConfig.h"
#include "game/application/modules/ShotVelocity.h"
#include "game/presentation/hoop/HoopController.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Game {

using App::Config;
using Common::BallPoint;
using Common::HoopSide;
using Common::UserType;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr const char* OWNER = "GameBallModule";

}  // namespace

// --- life cycle ---

void GameBallModule::Init() {
    InitTimer();
    InitDictionaries();
}

void GameBallModule::InitTimer() {
    // Emptied before the service lookup, so that without the timer service no timer from an
    // earlier run remains and StartUserTimer reports the gap instead of starting a stale one.
    _userTimers.clear();
    Infrastructure::Services::TimerService* timer = App::Need<App::ServiceSlot::Timer>(OWNER, "InitTimer");
    if (timer == nullptr) return;
    _userTimers[UserType::Player] = timer->CreateTimer(PLAYER_TIMER_ID);
    _userTimers[UserType::Enemy] = timer->CreateTimer(ENEMY_TIMER_ID);
}

void GameBallModule::InitDictionaries() {
    // Indexing with [] also creates the entries, so both users have a phase, an empty queue and a
    // last spot before the first spawn.
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        _userBallStates[user] = BallState::Spawning;
        _ballDataDictionary[user].clear();
        _lastSpawnedBallPositionDictionary[user] = Vec3{};
        _lastSpawnedBallPointDictionary[user] = BallPoint::OnePt;
    }
}

void GameBallModule::OnEnd() {
    Infrastructure::Services::TimerService* timer = App::Need<App::ServiceSlot::Timer>(OWNER, "OnEnd");
    if (timer == nullptr) return;
    // Cleared by id through the service, with the same two ids InitTimer used to create them.
    timer->ClearTimer(PLAYER_TIMER_ID, false);
    timer->ClearTimer(ENEMY_TIMER_ID, false);
}

// Looks up with find because [] would insert and cannot be used in a const method; a user without
// an entry, as before Init, counts as Spawning.
GameBallModule::BallState GameBallModule::UserBallState(UserType user) const {
    auto it = _userBallStates.find(user);
    return it != _userBallStates.end() ? it->second : BallState::Spawning;
}

// --- the cycle ---

void GameBallModule::SpawnBall(UserType user, HoopSide hoopSide) {
    std::optional<GameBallSpawnRequestedEventArgs> record = GetBallData(user, hoopSide);
    // Leaving here keeps the phase and the last spot as they were and starts no timer, so the
    // cycle of this user halts until SpawnBall is called again.
    if (!record) return;
    // The last spot, its value and the phase are stored before the event, so a handler that reads
    // them back sees the ball being announced. GetSnapVelocity later uses the player's position as
    // its launch point.
    _lastSpawnedBallPositionDictionary[user] = record->SpawnPosition;
    _lastSpawnedBallPointDictionary[user] = record->ScoreValue;
    _userBallStates[user] = BallState::Preparing;
    if (OnBallSpawnRequestedEvent.HasHandlers()) OnBallSpawnRequestedEvent.Raise(this, *record);
    StartUserTimer(user,
                   GameConfig::ValueOf(GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY, user,
                                       Config::BALL_PREPARING_DURATION),
                   "SpawnBall");
}

void GameBallModule::PrepareBall(UserType user) {
    // Set before the event, so handlers already find the user in Shooting.
    _userBallStates[user] = BallState::Shooting;
    GameBallPrepareRequestedEventArgs args;
    args.UserType = user;
    if (OnBallPrepareRequestedEvent.HasHandlers()) OnBallPrepareRequestedEvent.Raise(this, args);
}

void GameBallModule::ShootBall(UserType user, Vec2 velocity) {
    GameBallShotRequestedEventArgs args;
    args.UserType = user;
    args.Velocity = velocity;
    if (user == UserType::Player) {
        ++_playerTotalShotCount;
        // Every shot counts as missed at launch; ResetShotMissedCount takes it back after a
        // basket. The one shot whose number equals the threshold restarts the count: with a
        // threshold of 2, shots 1, 2, 3 and 4 without a basket leave 1, 0, 1 and 2. AllowSnap
        // reads both counters.
        _playerMissedShotCount =
            _playerTotalShotCount == Config::SNAP_SHOT_COUNT_THRESHOLD ? 0 : _playerMissedShotCount + 1;
    }
    // Raised after the counters change but before the phase does, so handlers see the new shot
    // counts while the user's phase is still the one before Spawning.
    Extensions::KExtensions::Raise(OnBallShotRequestedEvent, this, args);
    _userBallStates[user] = BallState::Spawning;

    // Without the mode record the next ball has no spawn time: the user waits.
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "ShootBall");
    if (appState == nullptr) return;
    if (!appState->CurrentGameplayModeConfigData())
        return Core::Missing(OWNER, "ShootBall", "GameplayModeConfigData");
    StartUserTimer(user, appState->CurrentGameplayModeConfigData()->BallSpawnDuration, "ShootBall");
}

// Shared by the prepare wait and the spawn wait: a user has one timer, and the phase set by the
// caller tells which wait is running. `step` only names the caller in the skip line.
void GameBallModule::StartUserTimer(UserType user, float seconds, const char* step) {
    auto it = _userTimers.find(user);
    if (it == _userTimers.end() || it->second == nullptr) {
        Core::Missing(OWNER, step, "TimerService");
        return;
    }
    it->second->StartTimer(seconds, seconds, false);
}

// --- the spot choice ---

std::optional<GameBallSpawnRequestedEventArgs> GameBallModule::GetBallData(UserType user, HoopSide hoopSide) {
    // The flag read is the other user's, not that of the user who spawns. A locked spot goes ahead
    // of the queue without taking from it or adding to it, so the shared sequence resumes where it
    // stood once the flag is off. If no locked spot can be built, the ordinary choice below
    // follows.
    if (GameConfig::ValueOf(GameConfig::USERS_LOCKED3PTS_ACTIVE_DICTIONARY, Common::OtherUser(user), false)) {
        if (auto locked = GetLocked3PtsBallData(user, hoopSide)) return locked;
    }
    // Only freshly drawn spots are queued, and only under the user who drew them. If the player
    // draws x = 4, the enemy's next ordinary spawn takes that record at x = -4 and does not queue
    // it again, so each drawn spot is used at most once per user.
    if (HasBallDataInDictionary(Common::OtherUser(user)))
        return GetBallDataFromDictionary(Common::OtherUser(user));
    return GetNewBallData(user, hoopSide);
}

std::optional<GameBallSpawnRequestedEventArgs> GameBallModule::GetLocked3PtsBallData(UserType user,
                                                                                     HoopSide hoopSide) {
    if (!Config::HasMatchScene()) {
        Core::Missing(OWNER, "GetLocked3PtsBallData", "ConfigMatchScene");
        return std::nullopt;
    }
    const Locked3PtsSpawnAreaData* spot = nullptr;
    for (const Locked3PtsSpawnAreaData& area : Config::LOCKED3PTS_BALL_SPAWN_AREAS()) {
        if (area.HoopSide == hoopSide) {
            spot = &area;
            break;
        }
    }
    if (spot == nullptr) {
        // A court fault; the ordinary spot sequence goes on rather than no ball at all.
        Platform::Log::Error("[GameBallModule] - GetLocked3PtsBallData: the court has no locked spot for {0}",
                             Platform::EnumName(hoopSide));
        return std::nullopt;
    }

    GameBallSpawnRequestedEventArgs record;
    record.UserType = user;
    record.SpawnPosition = Vec3{spot->SpawnPosition.x, spot->SpawnPosition.y, 0.0f};
    // The value of a default-constructed config stands in until the card's own config is found, so
    // the record has a score value even without the card manager.
    record.ScoreValue = Data::Locked3PtsCardConfigData{}.BallScoreValue;
    Application::Managers::CardManager* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    // The cast yields null when the manager returns null or a config of another type; both end in
    // the skip line below, which names the manager or the config depending on which one is absent.
    const auto* config = cards != nullptr ? dynamic_cast<const Data::Locked3PtsCardConfigData*>(
                                                cards->GetCardConfigData(Common::CardId::Locked3Pts))
                                          : nullptr;
    if (config != nullptr) {
        record.ScoreValue = config->BallScoreValue;
    } else {
        Core::Missing(OWNER, "GetLocked3PtsBallData",
                      cards == nullptr ? "CardManager" : "Locked3PtsCardConfigData");
    }
    return record;
}

bool GameBallModule::HasBallDataInDictionary(UserType user) const {
    auto it = _ballDataDictionary.find(user);
    return it != _ballDataDictionary.end() && !it->second.empty();
}

// The queue must not be empty, since front() on an empty vector is undefined; GetBallData checks
// HasBallDataInDictionary first. `user` is the one who drew the spot, and the record returned
// belongs to the other.
GameBallSpawnRequestedEventArgs GameBallModule::GetBallDataFromDictionary(UserType user) {
    std::vector<GameBallSpawnRequestedEventArgs>& queue = _ballDataDictionary[user];
    // Copied before the erase, which would invalidate a reference to the front element. Height and
    // score value carry over unchanged; only the side and the owner differ.
    GameBallSpawnRequestedEventArgs record = queue.front();
    queue.erase(queue.begin());
    record.SpawnPosition.x = -record.SpawnPosition.x;
    record.UserType = Common::OtherUser(user);
    return record;
}

std::optional<GameBallSpawnRequestedEventArgs> GameBallModule::GetNewBallData(UserType user,
                                                                              HoopSide hoopSide) {
    // Looked up before any random draw, so a court without a band uses up no numbers from the
    // generator.
    const HorizontalSpawnAreaData* band = FindHorizontalArea(hoopSide, "GetNewBallData");
    if (band == nullptr) return std::nullopt;
    const VerticalSpawnAreaData& vertical = Config::VERTICAL_BALL_SPAWN_AREA();

    GameBallSpawnRequestedEventArgs record;
    record.UserType = user;
    // The value is drawn first because it selects the zone line the position is then drawn from.
    // Swapping the draws would change the spots a given seed produces.
    record.ScoreValue = GetSpawnArea();
    const ShootLineData& line = record.ScoreValue == BallPoint::ThreePts ? band->ThreePtSpawnArea
                                : record.ScoreValue == BallPoint::TwoPts ? band->TwoPtSpawnArea
                                                                         : band->OnePtSpawnArea;
    // Without the hoop no spot counts as near it: the whole band stays open.
    const std::optional<Vec3> cleanShot = CleanShotPoint(hoopSide, "GetNewBallData");
    // With an infinite x the distance in CalculateSpawnPosition is infinite too and never within
    // the near-hoop limit, so the lower edge is not raised.
    const float cleanShotX = cleanShot ? cleanShot->x : INFINITY;
    record.SpawnPosition = CalculateSpawnPosition(line, vertical, cleanShotX);
    // Queued under the drawing user, unmirrored; the other user takes it from here on a later
    // spawn.
    _ballDataDictionary[user].push_back(record);
    return record;
}

// Stacks the shares along [0, 1], each range including its lower bound but not its upper. With
// shares of 0.5 and 0.3, a draw of 0.2 gives one point, 0.5 gives two and 0.9 gives three. Three
// points take whatever is left, so a draw of exactly 1 is covered too. The at() lookups throw if a
// share is not in the table.
BallPoint GameBallModule::GetSpawnArea(float r) {
    const float onePt = Config::SPAWN_AREA_PERCENTAGES.at(BallPoint::OnePt);
    const float twoPts = Config::SPAWN_AREA_PERCENTAGES.at(BallPoint::TwoPts);
    if (IsInBetween(r, 0.0f, onePt)) return BallPoint::OnePt;
    if (IsInBetween(r, onePt, onePt + twoPts)) return BallPoint::TwoPts;
    return BallPoint::ThreePts;
}

Vec3 GameBallModule::CalculateSpawnPosition(const ShootLineData& line, const VerticalSpawnAreaData& vertical,
                                            float cleanShotPointX) {
    // x has to be drawn before y, because the height range depends on it. With the clean-shot
    // point at x = 10 and a lower edge of 2, a draw of x = 12 is 2 units away and y starts at 3; a
    // draw of x = 14 is 4 units away and y starts at 2.
    const float x = _random.Range(line.CloseXPosition, line.FarXPosition);
    const float lower = std::fabs(x - cleanShotPointX) <= NEAR_HOOP_DISTANCE
                            ? vertical.LowerYPosition + NEAR_HOOP_LOWER_RAISE
                            : vertical.LowerYPosition;
    const float y = _random.Range(lower, vertical.HigherYPosition);
    return Vec3{x, y, 0.0f};
}

// --- the player's shot velocity ---

void GameBallModule::RefreshVelocity(Vec2 direction, Vec2 touchPositionDifference) {
    SetVelocity(direction, CalculateDragLength(touchPositionDifference));
}

float GameBallModule::CalculateDragLength(Vec2 touchPositionDifference) {
    return ShotVelocity::CalculateDragLength(touchPositionDifference,
                                             Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION());
}

// The assisted velocity is computed on every call, even when AllowSnap then refuses it. The snap
// state event goes out first, from within GetNormalOrSnappedVelocity, and the velocity event last.
void GameBallModule::SetVelocity(Vec2 direction, float dragLength) {
    const Vec2 own = ShotVelocity::LaunchVelocity(direction, dragLength, PlayerHoopSide());
    const Vec2 velocity = GetNormalOrSnappedVelocity(own, GetSnapVelocity());
    // Stored before the velocity event, so a handler reading InitialVelocity gets the same value
    // as the event carries.
    _initialVelocity = velocity;

    GameBallVelocityCalculatedEventArgs args;
    args.Velocity = velocity;
    const float length = velocity.Length();
    // Dividing by the length gives a unit direction: a velocity of (3, 4) has length 5 and
    // direction (0.6, 0.8, 0). The length check keeps a zero velocity from being divided by zero.
    args.Direction =
        length > ShotVelocity::ZERO_LENGTH ? Vec3{velocity.x / length, velocity.y / length, 0.0f} : Vec3{};
    Extensions::KExtensions::Raise(OnVelocityCalculatedEvent, this, args);
}

Vec2 GameBallModule::GetSnapVelocity() {
    const HoopSide side = PlayerHoopSide();
    const std::optional<Vec3> cleanShot = CleanShotPoint(side, "GetSnapVelocity");
    // The band is looked up only once the clean-shot point is known, so the single null check
    // below covers both and the point can be dereferenced after it.
    const HorizontalSpawnAreaData* band = cleanShot ? FindHorizontalArea(side, "GetSnapVelocity") : nullptr;
    if (band == nullptr) return {};

    ShotVelocity::SnapTarget target;
    target.CleanShotPoint = *cleanShot;
    target.BallPosition = _lastSpawnedBallPositionDictionary[UserType::Player];
    // The far edge of the three-point line is used whatever zone the ball lies in.
    target.FarXPosition = band->ThreePtSpawnArea.FarXPosition;
    // The world's gravity only: the gravity scale of the player's balls does not enter.
    target.Gravity = Platform::Engine::HasCurrent() ? Platform::PhysicsWorld::Current().Gravity().Length()
                                                    : Platform::PhysicsWorld::DEFAULT_GRAVITY.Length();
    return ShotVelocity::SnapVelocity(target);
}

Vec2 GameBallModule::GetNormalOrSnappedVelocity(Vec2 velocity, Vec2 snapVelocity) {
    // ShotVelocity makes the choice; this method supplies the permission and publishes the
    // outcome.
    const ShotVelocity::Result result = ShotVelocity::NormalOrSnapped(velocity, snapVelocity, AllowSnap());
    GameBallSnapStateChangedEventArgs args;
    args.IsSnapped = result.IsSnapped;
    if (OnSnapStateChangedEvent.HasHandlers()) OnSnapStateChangedEvent.Raise(this, args);
    return result.Velocity;
}

bool GameBallModule::AllowSnap() const {
    // Uses Find and a once-only report because this runs with each velocity calculation.
    Application::Managers::LevelManager* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    if (level == nullptr) {
        MissingOnce("AllowSnap", "LevelManager");
        return false;
    }
    // The level manager answers 0 while its repository is not loaded: no level, no assist.
    const int playerLevel = level->Level();
    return playerLevel >= 1 &&
           Config::IsSnapAllowed(playerLevel, _playerTotalShotCount, _playerMissedShotCount);
}

float GameBallModule::CalculateAngle(bool isBallUnderPoint, float greatestHorizontalDistance,
                                     Vec2 direction) {
    return ShotVelocity::CalculateAngle(isBallUnderPoint, greatestHorizontalDistance, direction);
}

// --- the court and the player ---

const HorizontalSpawnAreaData* GameBallModule::FindHorizontalArea(HoopSide hoopSide, const char* step) const {
    if (!Config::HasMatchScene()) {
        MissingOnce(step, "ConfigMatchScene");
        return nullptr;
    }
    for (const HorizontalSpawnAreaData& area : Config::HORIZONTAL_USER_BALL_SPAWN_AREAS()) {
        // The first band listed for a side wins; a second one for the same side would not be
        // reached.
        if (area.HoopSide == hoopSide) return &area;
    }
    Platform::Log::Error("[GameBallModule] - {0}: the court has no spawn band for {1}", step,
                         Platform::EnumName(hoopSide));
    return nullptr;
}

std::optional<Vec3> GameBallModule::CleanShotPoint(HoopSide hoopSide, const char* step) const {
    // The play field's hoop containers carry the hoops whose clean-shot point this reads;
    // outside a match scene, or before its hoops are placed, there is no point to aim at or
    // to keep near spots clear of.
    if (Config::HasMatchScene()) {
        for (const HoopSideContainer& container : Config::HOOP_SIDE_CONTAINERS()) {
            // A container without its hoop, or a hoop without the point, is passed over rather
            // than ending the search, so a later container of the same side can still answer.
            if (container.Side != hoopSide || container.hoopController == nullptr) continue;
            if (const Platform::Transform* point = container.hoopController->CleanShotPoint())
                return point->Position();
        }
    }
    MissingOnce(step, "HoopController");
    return std::nullopt;
}

HoopSide GameBallModule::PlayerHoopSide() const {
    // The round flow takes the player's side from this setting when the match is built.
    Data::SettingsDataRepository* settings = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Settings>();
    // Both the repository and its loaded data are needed to read the side; until then Left is
    // assumed, so velocity steps still get a usable side.
    if (settings == nullptr || settings->DataCollection() == nullptr) {
        MissingOnce("PlayerHoopSide", "SettingsDataRepository");
        return HoopSide::Left;
    }
    return settings->GetPlayerHoopSide();
}

void GameBallModule::MissingOnce(const char* step, const char* what) const {
    // insert reports true only for a key not yet in the set, so "AllowSnap/LevelManager" is
    // written once while the same gap met in another step gets its own line. The set is mutable
    // because const methods report through here.
    if (_reportedMissing.insert(std::string(step) + "/" + what).second) Core::Missing(OWNER, step, what);
}

}  // namespace Tessaly::Swishvale::Game
