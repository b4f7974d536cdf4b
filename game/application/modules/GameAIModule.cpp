/*
 * Plays the computer opponent's side of a match: it aims shots with rolled misses, asks for cards
 * on the match clock and raises the hoop block after a rolled delay. Init builds the card
 * schedule, copies the opponent's accuracy table and takes two timers; it must run before
 * OnRegister, which connects only to timers that exist. A shot goes from ShootRequest through the
 * timer's stop to OnShootReadyEvent, while GetVelocity picks a target, may spoil it according to
 * the success ratio and turns the result into a launch velocity. The player's hindering cards
 * reach the shots through one shared shift that the card events raise and lower.
 */
#include "game/application/modules/GameAIModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/DeckManager.h"
#include "common/CardConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "game/application/data/SpawnAreaData.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Game {

using App::Config;
using Common::BallPoint;
using Common::CardId;
using Common::HoopSide;
using Common::UserType;
using Platform::Vec2;
using Platform::Vec3;
using Services::Timer::KTimer;

namespace {

constexpr const char* OWNER = "GameAIModule";

// The launch angle: steeper from below the target and nearer the hoop, kept within limits.
constexpr float UNDER_TARGET_BASE_ANGLE = 60.0f;
constexpr float LEVEL_BASE_ANGLE = 45.0f;
constexpr float DISTANCE_ANGLE_FACTOR = 2.0f;
constexpr float MIN_ANGLE = 20.0f;
constexpr float MAX_ANGLE = 85.0f;
// A launch vector no longer than this is not normalised, which keeps the division by its length
// away from zero.
constexpr float ZERO_LENGTH = 1e-5f;

// Percentages are rolled on [0, 100], both ends included.
constexpr float PERCENT_MIN = 0.0f;
constexpr float PERCENT_MAX = 100.0f;

// How far a miss lands from its target, as a share of the target's coordinates.
constexpr float MISS_FACTOR_MIN = 0.1f;
constexpr float MISS_FACTOR_MAX = 0.2f;
// A shot the opponent may not score misses by more.
constexpr float HOPELESS_MISS_SCALE_MIN = 2.0f;
// With the ordinary factor of 0.1 to 0.2 this gives a miss factor between 0.2 and 0.6.
constexpr float HOPELESS_MISS_SCALE_MAX = 3.0f;
constexpr float LONG_MISS_X_FACTOR = 1.3f;
// A backwards miss flies towards the other half, this far divided and this high.
constexpr float BACKWARDS_DIVISOR_MIN = 0.8f;
constexpr float BACKWARDS_DIVISOR_MAX = 3.0f;
constexpr float BACKWARDS_Y_MIN = 0.0f;
constexpr float BACKWARDS_Y_MAX = 3.0f;

constexpr float BLOCK_TIMER_INTERVAL = 1.0f;

// Null covers both a missing repository and one without a collection; the ratio is then left
// without a streak limit.
const Data::AIShotConfigDataCollection* ShotConfigCollection() {
    const Data::AIShotConfigDataRepository* shots = App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::AIShotConfig>();
    return shots != nullptr ? shots->DataCollection() : nullptr;
}

// The current court, or empty (logged) outside a started match.
std::string CurrentCourtId(const char* step) {
    // Callers do not test for the empty id but hand it on to their court lookup, so a failure here
    // must stay harmless there.
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, step);
    if (appState == nullptr) return {};
    if (!appState->CurrentGameplayModeConfigData()) {
        Core::Missing(OWNER, step, "GameplayModeConfigData");
        return {};
    }
    return appState->CurrentGameplayModeConfigData()->CourtId;
}

// Returns the address of what Stats() refers to instead of a copy; callers read it at once and
// none keeps it.
const Data::StatsData* PlayerStats(const char* step) {
    if (const auto* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, step)) return &stats->Stats();
    return nullptr;
}

int PointLimit(const Data::AIShotManipulationStreakCourtLimitConfigData& limit, BallPoint ballPoint,
               bool& has) {
    // `has` tells a configured limit of 0 apart from a ball value that has no limit at all.
    has = true;
    switch (ballPoint) {
        case BallPoint::OnePt:
            return limit.OnePointLimit;
        case BallPoint::TwoPts:
            return limit.TwoPointLimit;
        case BallPoint::ThreePts:
            return limit.ThreePointLimit;
        default:
            has = false;
            return 0;
    }
}

// The court's streak limit for a ball of this value, when the streak config has one.
bool FindStreakLimit(const std::optional<Data::AIShotManipulationStreakConfigData>& config,
                     const std::string& courtId, BallPoint ballPoint, float& limit) {
    // `limit` may be read only when this returns true: a known court with an unlisted ball value
    // writes 0 there and still returns false.
    if (!config) return false;
    const auto& list = config->CourtBasedLimitList;
    const auto court =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.CourtId == courtId; });
    if (court == list.end()) return false;
    bool has = false;
    limit = static_cast<float>(PointLimit(*court, ballPoint, has));
    return has;
}

}  // namespace

GameAIModule::GameAIModule() = default;
GameAIModule::~GameAIModule() = default;

float GameAIModule::RandomRange(float min, float max) {
    // Each draw moves the shared generator on, so adding, dropping or reordering a roll anywhere
    // in this module changes the later rolls of a seeded run.
    return Platform::Random::Shared().Range(min, max);
}

int GameAIModule::RandomRange(int min, int maxExclusive) {
    return Platform::Random::Shared().Range(min, maxExclusive);
}

// --- start-up ---

void GameAIModule::Init() {
    InitCardUseTimeDataList();
    InitShotConfigData();
    InitTimers();
}

void GameAIModule::InitCardUseTimeDataList() {
    // The schedule is rebuilt from nothing, so a repeated Init cannot list a card twice, and a
    // missing deck manager leaves it empty.
    _cardUseTimeDataList.clear();
    auto* decks = App::Need<App::AppManagerSlot::Deck>(OWNER, "Init");
    if (decks == nullptr) return;
    const Application::Managers::DeckManager::Deck& deck = decks->GetDeck(UserType::Enemy);
    if (!deck.empty()) {
        const std::string courtId = CurrentCourtId("Init");
        const Data::AICardConfigDataRepository* config =
            App::Need<App::ConfigRepositorySlot::AICardConfig>(OWNER, "Init");
        const Data::AICardUseTimeCourtConfigData* court =
            config != nullptr ? config->GetAICardUseTimeCourtConfigData(courtId) : nullptr;
        if (config != nullptr && court == nullptr) {
            // Without the court's times the opponent cannot know when to play: it keeps its cards.
            Platform::Log::Warning(
                "[GameAIModule] - Init: court {0} has no card-use times, the opponent plays none of its {1} "
                "cards",
                courtId, deck.size());
        } else if (court != nullptr) {
            // One time is rolled per deck entry. card.Count is not read here, whereas CardModule
            // deals one hand entry per copy.
            for (const Data::CardData& card : deck) {
                const auto& times = court->AICardUseTimeDataList;
                const auto entry =
                    std::find_if(times.begin(), times.end(),
                                 [&](const Data::AICardUseTimeData& t) { return t.CardId == card.CardId; });
                if (entry == times.end()) {
                    Platform::Log::Warning(
                        "[GameAIModule] - Init: court {0} has no card-use time for {1}, the opponent keeps "
                        "it",
                        courtId, Platform::EnumName(card.CardId));
                    continue;
                }
                _cardUseTimeDataList.push_back(
                    {card.CardId, RandomRange(entry->MinUseTime, entry->MaxUseTime)});
            }
        }
    }
    // OnRoundTimerTicked stops at the first entry whose UseTime is above the tick's time, so the
    // list has to be ascending. The stable sort keeps cards with equal times in deck order.
    std::stable_sort(
        _cardUseTimeDataList.begin(), _cardUseTimeDataList.end(),
        [](const GameAICardUseTimeData& a, const GameAICardUseTimeData& b) { return a.UseTime < b.UseTime; });
    std::string text = std::string("[") + OWNER + "] - CardUseData:\n";
    for (const GameAICardUseTimeData& entry : _cardUseTimeDataList) {
        text += Platform::Log::Format("(CardId: {0}) - ", Platform::EnumName(entry.CardId));
        text += Platform::Log::Format("(UseTime: {0})\n", entry.UseTime);
    }
    // The text goes in as an argument, not as the format itself, so braces in it could not be
    // taken for placeholders.
    Platform::Log::Info("{0}", text);
}

void GameAIModule::InitShotConfigData() {
    // Both shifts are zeroed before any early return, so nothing carries over from an earlier
    // match when the opponent or the stats are missing.
    _cardShotManipulationRatio = 0.0f;
    _winLoseStreakShotManipulationRatio = 0.0f;
    auto* opponents = App::Need<App::AppManagerSlot::Opponent>(OWNER, "Init");
    if (opponents == nullptr || opponents->OpponentInfo() == nullptr) {
        // No opponent record: it plays with an empty accuracy table and scores nothing.
        if (opponents != nullptr) Core::Missing(OWNER, "Init", "OpponentInfo");
        _aiShotConfigData = {};
        return;
    }
    _aiShotConfigData = opponents->OpponentInfo()->ShotConfigData;
    if (const Data::StatsData* stats = PlayerStats("Init")) {
        // A win streak is looked at first; with neither streak the ratio stays 0 and the base
        // chance is used as it is. This is read once at Init, while the streak limits are looked
        // up again for each shot.
        if (stats->RecentData.WinStreak >= 1)
            _winLoseStreakShotManipulationRatio = opponents->GetShotManipulationWinStreakRatio();
        else if (stats->RecentData.LoseStreak >= 1)
            _winLoseStreakShotManipulationRatio = opponents->GetShotManipulationLoseStreakRatio();
    }
}

void GameAIModule::InitTimers() {
    Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "Init");
    if (timers == nullptr) {
        // Without the service both pointers are emptied, and the places that use them test for
        // that: shot requests are dropped and no block delay starts.
        _shotTimer.reset();
        _blockTimer.reset();
        return;
    }
    _shotTimer = timers->CreateTimer(SHOT_TIMER_ID);
    _blockTimer = timers->CreateTimer(BLOCK_TIMER_ID);
}

// --- subscriptions ---

void GameAIModule::OnRegister() {
    // Each source is looked up and connected on its own, so a missing one costs only the reactions
    // it feeds.
    if (_shotTimer) _subscriptions.Add(_shotTimer->OnStop, this, &GameAIModule::OnShotTimerStop);
    if (_blockTimer) _subscriptions.Add(_blockTimer->OnStop, this, &GameAIModule::OnBlockTimerStop);
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "OnRegister"))
        _subscriptions.Add(state->OnRoundTimerTickedEvent, this, &GameAIModule::OnRoundTimerTicked);
    if (auto* cards = App::Need<GameModuleSlot::Card>(OWNER, "OnRegister")) {
        _subscriptions.Add(cards->OnCardUsedEvent, this, &GameAIModule::OnCardUsed);
        _subscriptions.Add(cards->OnCardUseCompletedEvent, this, &GameAIModule::OnCardUseCompleted);
    }
    if (auto* block = App::Need<GameModuleSlot::HoopBlock>(OWNER, "OnRegister")) {
        _subscriptions.Add(block->OnGameHoopBlockShotPointUpdatedEvent, this,
                           &GameAIModule::OnGameHoopBlockShotPointUpdated);
    }
}

void GameAIModule::OnUnRegister() {
    // A card still running at this point no longer takes its shift back through
    // OnCardUseCompleted; the next InitShotConfigData sets the shift to zero.
    _subscriptions.Clear();
}

void GameAIModule::OnEnd() {
    Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnEnd");
    if (timers == nullptr) return;
    // The timers are cleared by the ids InitTimers created them with. The two members keep their
    // pointers until InitTimers runs again.
    timers->ClearTimer(SHOT_TIMER_ID, false);
    timers->ClearTimer(BLOCK_TIMER_ID, false);
}

// --- shots ---

void GameAIModule::ShootRequest(float time) {
    // The same value is passed twice, and the module listens only to the timer's stop, which leads
    // to ShootReady.
    if (_shotTimer) _shotTimer->StartTimer(time, time, false);
}

void GameAIModule::ShootReady() {
    if (OnShootReadyEvent.HasHandlers()) OnShootReadyEvent.Raise(this, Core::KEventArgs::Empty());
}

void GameAIModule::OnShotTimerStop(KTimer&, float) {
    ShootReady();
}

bool GameAIModule::FindFarXPosition(HoopSide hoopSide, float& farX) const {
    // Without a match scene the spawn areas are not read. `farX` is written only when the result
    // is true, from the first area on the asked side.
    if (!Config::HasMatchScene()) return false;
    for (const HorizontalSpawnAreaData& area : Config::HORIZONTAL_USER_BALL_SPAWN_AREAS()) {
        if (area.HoopSide != hoopSide) continue;
        farX = area.ThreePtSpawnArea.FarXPosition;
        return true;
    }
    return false;
}

Vec2 GameAIModule::CalculateSuccessfulShotPosition(Vec3 bankShotPosition, Vec3 cleanShotPosition,
                                                   Vec2 ballPosition) {
    const Vec2 clean{cleanShotPosition.x, cleanShotPosition.y};
    // Only the horizontal gap counts. Close to the hoop the clean shot is taken without a roll, so
    // such a shot uses one draw fewer.
    if (std::fabs(clean.x - ballPosition.x) <= CLEAN_SHOT_DISTANCE) return clean;
    // With a possibility of 70, a roll of 69.9 stays clean and a roll of 70 goes off the board.
    if (RandomRange(PERCENT_MIN, PERCENT_MAX) >= _aiShotConfigData.CleanShotPossibility)
        return {bankShotPosition.x, bankShotPosition.y};
    return clean;
}

Vec2 GameAIModule::GetVelocity(Vec2 ballPosition, Vec3 bankShotPosition, Vec3 cleanShotPosition,
                               BallPoint ballPoint, HoopSide hoopSide) {
    // The rolls come first: one for bank or clean, then those of CalculateTargetPosition, which
    // may move the aim off the hoop. From there on the arc is computed without chance, and a zero
    // velocity stands for each case that cannot be solved.
    const Vec2 target = CalculateSuccessfulShotPosition(bankShotPosition, cleanShotPosition, ballPosition);
    float farX = 0.0f;
    if (!FindFarXPosition(hoopSide, farX)) {
        // Without the court's spawn band there is no arc to solve: the ball drops.
        Core::Missing(OWNER, "GetVelocity", "ConfigMatchScene");
        return {};
    }
    const Vec2 aim = CalculateTargetPosition(target, ballPoint);
    const Vec2 direction = aim - ballPosition;
    const bool isUnderTarget = aim.y > ballPosition.y;

    // A ball level with its aim point across the court has no distance ratio: the angle
    // keeps its base alone rather than dividing by zero.
    float angle = isUnderTarget ? UNDER_TARGET_BASE_ANGLE : LEVEL_BASE_ANGLE;
    // Both terms are horizontal: the hoop to the far edge of the spawn band, divided by the ball
    // to its aim point. For a level hit with the ball at x 2, the target at 10 and farX 2, the
    // ratio is 8 / 8 = 1 and the angle 45 + 2 = 47 degrees. From x 9.9 the ratio is about 80,
    // which gives 205 degrees and is cut to 85.
    if (direction.x != 0.0f) angle += DISTANCE_ANGLE_FACTOR * (target.x - farX) / direction.x;
    // Staying within 20 to 85 degrees keeps the tangent and the sine of the doubled angle above
    // zero for the divisions below. The lower test is written as a negation so that a NaN angle
    // also ends at the minimum, which a plain less-than would let through.
    if (angle > MAX_ANGLE)
        angle = MAX_ANGLE;
    else if (!(angle >= MIN_ANGLE))
        angle = MIN_ANGLE;

    const float distance = std::hypot(direction.x, direction.y);
    const float theta = angle * Platform::DEG_TO_RAD;
    // Length() gives gravity's strength without its direction, so the value under the root does
    // not depend on which way gravity points. Without a running engine the default strength is
    // used.
    const float g = Platform::Engine::HasCurrent() ? Platform::PhysicsWorld::Current().Gravity().Length()
                                                   : Platform::PhysicsWorld::DEFAULT_GRAVITY.Length();
    // The enemy's gravity scale is looked up for each shot, so the speed follows whatever its
    // entry holds at that moment.
    const float s = GameConfig::ValueOf(GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY, UserType::Enemy,
                                        Config::PHYSICS_GRAVITY_SCALE_Y);
    const float tanTheta = std::tan(theta);
    // For a level aim point this is the range formula, speed squared = distance * gravity / sin(2
    // * angle). At 8 units, 47 degrees and a scaled gravity of 9.81, it gives 78.48 / 0.998 =
    // 78.7, a speed of about 8.87.
    const float underRoot = (distance + direction.y / tanTheta) * g * s / std::sin(2.0f * theta);
    // No real arc reaches the aim point (or the numbers broke down): the ball drops, a miss,
    // rather than a non-finite velocity reaching the physics.
    if (!(underRoot > 0.0f) || !std::isfinite(underRoot)) return {};
    const float speed = std::sqrt(underRoot);
    if (!std::isfinite(speed)) return {};

    // This vector only gives the direction: the sign of direction.x picks the side, and y points
    // upwards because distance and tangent are positive. In the same example it is (8, 8.58),
    // which scaled to 8.87 becomes about (6.05, 6.49).
    const Vec2 launch{direction.x, distance * tanTheta};
    const float length = std::hypot(launch.x, launch.y);
    // Written as a negation so that a NaN length is turned away together with one too short to
    // divide by.
    if (!(length > ZERO_LENGTH) || !std::isfinite(length)) return {};
    const Vec2 velocity{launch.x / length * speed, launch.y / length * speed};
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return {};
    return velocity;
}

Vec2 GameAIModule::CalculateTargetPosition(Vec2 target, BallPoint ballPoint) {
    const float ratio = CalculateSuccessfulShotRatio(ballPoint);
    // Card shifts can push the ratio below zero. The hit test uses 0 then, while the unclamped
    // ratio still marks the shot as hopeless further down.
    const float allowed = ratio > 0.0f ? ratio : 0.0f;
    const float hitRoll = RandomRange(PERCENT_MIN, PERCENT_MAX);
    // Drawn before the hit is decided, so a hit uses up this roll as well.
    const float backwardsRoll = RandomRange(PERCENT_MIN, PERCENT_MAX);
    // With a ratio of 55, a roll of 55 still hits and a roll of 55.1 misses.
    if (hitRoll <= allowed) return target;

    // The upper end is exclusive, so this is 0 for a short miss or 1 for a long one.
    const int longMiss = RandomRange(0, 2);
    float factor = RandomRange(MISS_FACTOR_MIN, MISS_FACTOR_MAX);
    if (ratio <= 0.0f) factor *= RandomRange(HOPELESS_MISS_SCALE_MIN, HOPELESS_MISS_SCALE_MAX);

    // While the opponent's magnet is active a long miss becomes a short one; the backwards miss
    // below is not affected.
    const bool isMagnetActive =
        GameConfig::ValueOf(GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY, UserType::Enemy, false);
    Vec2 aim;
    // The miss is a share of the target's coordinates, not a distance. For a target at (10, 3) and
    // a factor of 0.1, the long miss aims at (14.3, 3.3) and the short one at (9, 3). A target at
    // x 0 would not be moved sideways.
    if (longMiss == 1 && !isMagnetActive)
        aim = {target.x * LONG_MISS_X_FACTOR * (1.0f + factor), target.y * (1.0f + factor)};
    else
        aim = {(1.0f - factor) * target.x, target.y};

    // Replaces both coordinates of the miss chosen above. The comparison is strict, so a
    // possibility of 0 never sends a ball backwards. With target x 10, a divisor of 2 aims at -5
    // and one of 0.8 at -12.5.
    if (backwardsRoll < _aiShotConfigData.BackwardsShotPossibility) {
        const float divisor = RandomRange(BACKWARDS_DIVISOR_MIN, BACKWARDS_DIVISOR_MAX);
        aim.y = RandomRange(BACKWARDS_Y_MIN, BACKWARDS_Y_MAX);
        aim.x = -target.x / divisor;
    }
    return aim;
}

float GameAIModule::CalculateSuccessfulShotRatio(BallPoint ballPoint) const {
    // Zero here makes CalculateTargetPosition use the wider, hopeless miss.
    if (!AllowCalculateSuccessfulShotRatio()) return 0.0f;
    const auto& map = _aiShotConfigData.PointSuccessfulShotMap;
    const auto entry = map.find(ballPoint);
    const float base = entry != map.end() ? entry->second : 0.0f;
    // The card shift counts in percentage points, while the streak ratio is a share of the base. A
    // base of 50, a streak ratio of 0.1 and a card shift of -15 give -15 + 50 + 5 = 40. A ball
    // value missing from the map has base 0, which leaves only the card shift.
    float ratio = _cardShotManipulationRatio + base + base * _winLoseStreakShotManipulationRatio;

    const Data::StatsData* stats = PlayerStats("CalculateSuccessfulShotRatio");
    const Data::AIShotConfigDataCollection* shots = ShotConfigCollection();
    if (stats == nullptr || shots == nullptr || !shots->MatchStreakConfigData) return ratio;
    const std::string courtId = CurrentCourtId("CalculateSuccessfulShotRatio");
    float limit = 0.0f;
    // The limit is applied last, so it bounds the card shift too. On the player's win streak it is
    // a ceiling: 62 with a limit of 50 becomes 50. On a losing streak it is a floor: 30 with a
    // limit of 45 becomes 45.
    if (stats->RecentData.WinStreak >= 1) {
        if (FindStreakLimit(shots->MatchStreakConfigData->WinStreakConfig, courtId, ballPoint, limit))
            ratio = std::min(ratio, limit);
    } else if (stats->RecentData.LoseStreak >= 1) {
        if (FindStreakLimit(shots->MatchStreakConfigData->LoseStreakConfig, courtId, ballPoint, limit))
            ratio = std::max(ratio, limit);
    }
    return ratio;
}

bool GameAIModule::AllowCalculateSuccessfulShotRatio() const {
    const Data::StatsData* stats = PlayerStats("AllowCalculateSuccessfulShotRatio");
    const auto* opponents =
        App::Need<App::AppManagerSlot::Opponent>(OWNER, "AllowCalculateSuccessfulShotRatio");
    // Without the player's record no early-match rule can hold the opponent back.
    if (opponents == nullptr || stats == nullptr) return true;
    // The comparison is strict: a player whose match count equals the required one still comes
    // under the early-match rules below.
    if (stats->CareerData.TotalMatchCount > opponents->GetRequiredMatchCountForAIShotRatioManipulation())
        return true;
    if (opponents->IsManipulatedAIDataOverridden()) return true;
    int player = 0;
    int enemy = 0;
    if (!Scores("AllowCalculateSuccessfulShotRatio", player, enemy)) return true;
    // With a required score of 5 and a required difference of 3, the opponent shoots by its ratio
    // up to 4 points. From 5 points on it does so only while the player is at least 3 ahead, so at
    // 5 the player needs 8.
    if (enemy < opponents->GetRequiredAIScoreBeforeManipulation()) return true;
    return player - enemy >= opponents->GetRequiredScoreDifferenceForAIShotRatioManipulation();
}

bool GameAIModule::Scores(const char* step, int& player, int& enemy) const {
    const auto* score = App::Need<GameModuleSlot::Score>(OWNER, step);
    // On false the two outputs are left untouched. The callers differ on a missing score module:
    // the shot rule lets the opponent score, the ClutchPlus10 rule keeps the card.
    if (score == nullptr) return false;
    player = score->PlayerScore().Value;
    enemy = score->EnemyScore().Value;
    return true;
}

// --- the player's hindering cards ---

bool GameAIModule::IsShotManipulatingCard(CardId cardId) {
    // Both card handlers ask this one test, so a card that adds to the shift is also the one that
    // takes it back. A new hindering card has to be listed here to count.
    return cardId == CardId::BlindTest || cardId == CardId::DrDiet || cardId == CardId::Gravity;
}

void GameAIModule::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    if (e.UserType != UserType::Player || e.CardConfigData == nullptr) return;
    if (!IsShotManipulatingCard(e.CardConfigData->Id)) return;
    // Effects add up while cards overlap, and each completion subtracts its own card's value.
    // Effects of -10 and -15 together make -25, and when the first ends -15 remains.
    _cardShotManipulationRatio += e.CardConfigData->ShotEffectToAI;
}

void GameAIModule::OnCardUseCompleted(Core::KEventSender, const CardUseCompletedEventArgs& e) {
    if (e.UserType != UserType::Player || e.CardConfigData == nullptr) return;
    if (!IsShotManipulatingCard(e.CardConfigData->Id)) return;
    _cardShotManipulationRatio -= e.CardConfigData->ShotEffectToAI;
}

// --- card plays ---

bool GameAIModule::IsPlaying() const {
    const GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    // A missing state manager counts as not playing, so no card is played then.
    return state != nullptr && state->State() == GameState::Playing;
}

bool GameAIModule::AllowUseClutchPlus10Card() const {
    int player = 0;
    int enemy = 0;
    if (!Scores("AllowUseClutchPlus10Card", player, enemy)) return false;
    const Data::AICardConfigDataCollection* config =
        App::NeedData<App::ConfigRepositorySlot::AICardConfig>(OWNER, "AllowUseClutchPlus10Card");
    if (config == nullptr) return player > enemy;
    // With the player at 10 and a threshold of 5, the opponent plays the card at 9 or fewer points
    // and again from 15, and keeps it from 10 to 14. Without the config only being behind counts.
    return player > enemy || enemy >= player + config->AICardUseClutchPlus10ScoreThreshold;
}

void GameAIModule::OnRoundTimerTicked(Core::KEventSender, const RoundTimerTickedEventArgs& e) {
    if (!IsPlaying() || _cardUseTimeDataList.empty()) return;
    // A ClutchPlus10 play restarts the clock and ticks it from inside this loop; the plays
    // due on this tick are this loop's to make.
    if (_isPlayingCards) return;
    _isPlayingCards = true;
    // Taken once for the whole loop: a clock restarted by a card played here does not change which
    // entries this pass reaches.
    const float clock = static_cast<float>(e.CurrentTime);
    std::size_t i = 0;
    while (i < _cardUseTimeDataList.size()) {
        // A copy, because the entry is erased from the list before UseCard reads it.
        const GameAICardUseTimeData entry = _cardUseTimeDataList[i];
        if (entry.UseTime > clock) break;
        if (entry.CardId == CardId::ClutchPlus10 && !AllowUseClutchPlus10Card()) {
            // A refused ClutchPlus10 stays in the list and is asked about again on later ticks,
            // while the entries behind it still get their turn now. After an erase the index stays
            // put, since the next entry has moved into its place.
            ++i;
            continue;
        }
        // Out of the list before anyone hears of it, so a handler sees the schedule as it stands.
        _cardUseTimeDataList.erase(_cardUseTimeDataList.begin() + static_cast<std::ptrdiff_t>(i));
        UseCard(entry);
        // A card may have ended the match (none does today); no further plays then.
        if (!IsPlaying()) break;
    }
    // The loop is left by break and not by return so that this line is reached; a flag left set
    // would block the plays of every later tick.
    _isPlayingCards = false;
}

void GameAIModule::UseCard(const GameAICardUseTimeData& entry) {
    Platform::Log::Info("[{0}] - UseCard: (CardId: {1}))", OWNER, Platform::EnumName(entry.CardId));
    // This only raises a request for the enemy and gets no answer back. The entry has already left
    // the schedule, so a play that nobody handles, or that is refused, is not tried again.
    CardUseEventArgs args;
    args.UserType = UserType::Enemy;
    args.CardId = entry.CardId;
    if (OnCardUseEvent.HasHandlers()) OnCardUseEvent.Raise(this, args);
}

// --- hoop block ---

bool GameAIModule::AllowStartBlockTimer() const {
    // While a delay is running, further shot points do not start it again, so a fast-scoring
    // opponent cannot keep pushing its own block back.
    if (_blockTimer == nullptr || _blockTimer->IsWorking()) return false;
    // Playing, the meter full and no block up: what raising the block asks.
    const auto* block = GameManagerContainer::FindModule<GameModuleSlot::HoopBlock>();
    return block != nullptr && block->AllowActivateHoopBlock(UserType::Enemy);
}

void GameAIModule::StartBlockTimer() {
    const auto* block = GameManagerContainer::FindModule<GameModuleSlot::HoopBlock>();
    if (block == nullptr || _blockTimer == nullptr) return;
    const Data::HoopBlockConfigData& config = block->HoopBlockConfigData();
    // A new delay is rolled for each block, between the two bounds of the hoop block config.
    const float delay =
        RandomRange(config.AIBlockActivationStartTimeMin, config.AIBlockActivationStartTimeMax);
    _blockTimer->StartTimer(BLOCK_TIMER_INTERVAL, delay, false);
}

void GameAIModule::OnGameHoopBlockShotPointUpdated(Core::KEventSender,
                                                   const GameHoopBlockShotPointUpdatedEventArgs& e) {
    // The player's meter raises the same event and must not start the opponent's delay.
    if (e.UserType != UserType::Enemy) return;
    if (AllowStartBlockTimer()) StartBlockTimer();
}

void GameAIModule::OnBlockTimerStop(KTimer&, float) {
    auto* block = App::Need<GameModuleSlot::HoopBlock>(OWNER, "OnBlockTimerStop");
    if (block == nullptr) return;
    // Asked again because the match state or the block may have changed during the delay. A
    // refusal starts no new delay here; that is left to the opponent's next shot-point update.
    if (!block->AllowActivateHoopBlock(UserType::Enemy)) return;
    // With the run's own clock, so a replay of the same seed can stop while the block is up.
    const double seconds = Platform::Engine::HasCurrent() ? Platform::Time::UnscaledSinceStart() : 0.0;
    Platform::Log::Info("[{0}] - ActivateHoopBlock: (Seconds: {1:.3f})", OWNER, seconds);
    block->ActivateHoopBlock(UserType::Enemy);
}

}  // namespace Tessaly::Swishvale::Game
