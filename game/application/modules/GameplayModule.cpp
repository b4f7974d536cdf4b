/*
 * Drives a match by answering events, with each step gated by the state manager's match state and
 * the ball module's ball state. A started turn spawns both balls, and each later stop of a user's
 * ball timer either spawns or prepares that user's ball. The player's shot then comes from the
 * released mouse button, the opponent's from a shot timer started once its ball is prepared. When
 * the clock stops while Playing, the turn's finish is requested; a buzzer beater, extra time or
 * FinishTurn settles the rest. The module itself keeps just the two side maps and its
 * subscriptions, so the finger's input has to be refreshed after a step that changes either state.
 */
#include "game/application/modules/GameplayModule.h"

#include <cstdlib>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ConfigRepositorySlot.h"
#include "app/IMatchLeaderboards.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "common/TaskProgress.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/presentation/hoop/HoopController.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "services/application/prediction/SkAdNetworkManager.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::Game {

using Common::HoopSide;
using Common::UserType;
using Services::Timer::KTimer;

namespace {

// Goes into the Need lookups and Core::Missing together with a step name, so a module or manager
// that is not there is reported with the place that wanted it.
constexpr const char* OWNER = "GameplayModule";
// The computer opponent's module: its shot timer, its shot-ready event and its velocity.
constexpr const char* AI_MODULE = "GameAIModule";

// Keeps the two users on different hoops: a player on Left puts the opponent on Right, and the
// other way round.
HoopSide OtherSide(HoopSide side) {
    return side == HoopSide::Left ? HoopSide::Right : HoopSide::Left;
}

}  // namespace

// --- life cycle ---

void GameplayModule::OnBuild() {
    // Left stands when the settings are not loaded. The setting is read here and nowhere else in
    // the module, so a side changed later reaches the map only with another build.
    HoopSide playerSide = HoopSide::Left;
    if (Data::SettingsDataRepository* settings =
            App::NeedLoaded<App::RepositorySlot::Settings>(OWNER, "OnBuild"))
        playerSide = settings->GetPlayerHoopSide();
    // The opponent's side is derived from the player's, never read from the settings on its own.
    _userHoopSideDictionary = {{UserType::Player, playerSide}, {UserType::Enemy, OtherSide(playerSide)}};
    // Card sides are fixed: the player's cards stay on the left even when the player's hoop is on
    // the right.
    _userCardSideDictionary = {{UserType::Player, CardSide::Left}, {UserType::Enemy, CardSide::Right}};
}

// Each source is looked up on its own, so one that is absent costs only its own events and the
// others are still wired.
void GameplayModule::OnRegister() {
    if (GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "OnRegister")) {
        // A timer's stop event carries the timer and a float but no user. That is why each user
        // gets a handler of its own, which passes the user on to OnBallTimerStopped.
        for (const auto& [user, timer] : ball->UserTimers()) {
            if (timer == nullptr) continue;
            if (user == UserType::Player)
                _subscriptions.Add(timer->OnStop, this, &GameplayModule::OnPlayerBallTimerStopped);
            else
                _subscriptions.Add(timer->OnStop, this, &GameplayModule::OnEnemyBallTimerStopped);
        }
    }

    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "OnRegister")) {
        if (const std::shared_ptr<KTimer>& clock = state->Timer()) {
            _subscriptions.Add(clock->OnTick, this, &GameplayModule::OnClockTicked);
            _subscriptions.Add(clock->OnStop, this, &GameplayModule::OnClockStopped);
        }
        // Stands outside the clock's test: the turn event belongs to the state manager and is
        // wanted even when there is no clock to listen to.
        _subscriptions.Add(state->OnTurnStartedEvent, this, &GameplayModule::OnTurnStarted);
    }

    // The opponent shoots when its shot timer fires; without the opponent its ball waits.
    if (GameAIModule* ai = App::Need<GameModuleSlot::AI>(OWNER, "OnRegister"))
        _subscriptions.Add(ai->OnShootReadyEvent, this, &GameplayModule::OnAIShootReady);

    if (InputManager* input = App::Need<MatchManagerSlot::Input>(OWNER, "OnRegister")) {
        _subscriptions.Add(input->OnLeftMouseButtonReleasedEvent, this,
                           &GameplayModule::OnLeftMouseButtonReleased);
        _subscriptions.Add(input->OnLeftMouseButtonDownEvent, this, &GameplayModule::OnLeftMouseButtonDown);
    }
}

// OnRegister puts all its subscriptions into this one collection, so a single clear undoes them
// together. A new source must be added to the same collection, or its event would go on calling
// this module after it is unregistered.
void GameplayModule::OnUnRegister() {
    _subscriptions.Clear();
}

HoopSide GameplayModule::HoopSideOf(UserType user) const {
    auto it = _userHoopSideDictionary.find(user);
    return it != _userHoopSideDictionary.end() ? it->second : HoopSide::Left;
}

// --- gates ---

bool GameplayModule::IsPlaying() const {
    // Looked up on each call and never cached. Without a state manager the match counts as not
    // playing, which closes the spawn, prepare and shoot gates together.
    GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    return state != nullptr && state->State() == GameState::Playing;
}

// The state travels as an int because the header only forward-declares GameBallModule, and an enum
// nested in an incomplete class cannot be named there. The callers cast from BallState and the
// comparison casts back the same way.
bool GameplayModule::BallStateIs(UserType user, int ballState) const {
    GameBallModule* ball = GameManagerContainer::FindModule<GameModuleSlot::Ball>();
    return ball != nullptr && static_cast<int>(ball->UserBallState(user)) == ballState;
}

// This gate and the next two each test a different ball state, so at most one of them is open for
// a user at a time. In a buzzer beater all three are closed, since the match state is then no
// longer Playing.
bool GameplayModule::AllowSpawnBall(UserType user) const {
    return IsPlaying() && BallStateIs(user, static_cast<int>(GameBallModule::BallState::Spawning));
}

bool GameplayModule::AllowPrepareBall(UserType user) const {
    return IsPlaying() && BallStateIs(user, static_cast<int>(GameBallModule::BallState::Preparing));
}

bool GameplayModule::AllowShootBall(UserType user) const {
    return IsPlaying() && BallStateIs(user, static_cast<int>(GameBallModule::BallState::Shooting));
}

// Aiming shares the shooting gate on purpose: were the two to differ, a drag could be read for a
// ball that the release may not shoot.
bool GameplayModule::AllowUpdateShootInputs() const {
    return AllowShootBall(UserType::Player);
}

bool GameplayModule::AllowStartRound() const {
    GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    return state != nullptr && state->State() == GameState::Starting;
}

bool GameplayModule::AllowUpdateUsersActiveBallList() const {
    GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    return state != nullptr && state->State() == GameState::BuzzerBeater;
}

// Walks from the current mode record to its court and then to the court's entry price, and answers
// false as soon as one link is absent. It only asks whether the price can be paid; nothing is
// spent here.
bool GameplayModule::AllowRestartGame() const {
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "AllowRestartGame");
    if (appState == nullptr) return false;
    if (!appState->CurrentGameplayModeConfigData()) {
        Core::Missing(OWNER, "AllowRestartGame", "GameplayModeConfigData");
        return false;
    }
    const Data::CourtConfigDataRepository* courts =
        App::NeedLoaded<App::ConfigRepositorySlot::CourtConfig>(OWNER, "AllowRestartGame");
    if (courts == nullptr) return false;
    const std::string& courtId = appState->CurrentGameplayModeConfigData()->CourtId;
    const Data::CourtConfigInfoData* court = courts->GetCourtConfig(courtId);
    if (court == nullptr) {
        // No entry to pay means no entry that can be paid again.
        Platform::Log::Warning("[GameplayModule] - AllowRestartGame: court {0} is not in the court config",
                               courtId);
        return false;
    }
    Application::Managers::CurrencyManager* currency =
        App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowRestartGame");
    if (currency == nullptr) return false;
    const Data::CourtEntryCurrencyRequirementsConfig& entry =
        court->CourtEntryRequirementsConfig.CurrencyRequirementsConfig;
    // The currency code picks the purse. An entry of 500 in gold asks AllowBuyWithCoin(500), the
    // same entry in gems asks AllowBuyWithGem(500).
    if (entry.VCType == Application::Managers::CurrencyManager::VIRTUAL_CURRENCY_GOLD)
        return currency->AllowBuyWithCoin(entry.Value);
    if (entry.VCType == Application::Managers::CurrencyManager::VIRTUAL_CURRENCY_GEM)
        return currency->AllowBuyWithGem(entry.Value);
    return false;
}

// --- the ball cycle ---

void GameplayModule::SpawnBall(UserType user) {
    // The action does not ask its gate. OnTurnStarted and OnBallTimerStopped test AllowSpawnBall
    // first, and a new caller has to do the same; PrepareBall and ShootBall follow this pattern
    // with their own gates.
    GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "SpawnBall");
    if (ball == nullptr) return;
    ball->SpawnBall(user, HoopSideOf(user));
}

void GameplayModule::PrepareBall(UserType user) {
    GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "PrepareBall");
    if (ball == nullptr) return;
    ball->PrepareBall(user);
}

void GameplayModule::ShootBall(UserType user) {
    GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "ShootBall");
    if (ball == nullptr) return;
    if (user == UserType::Player) {
        // A missing audio service costs only the sound; the shot below is made all the same.
        if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "ShootBall"))
            audio->PlayAudioClip(BALL_SHOT_CLIP);
    }
    // GetVelocity is evaluated before the ball module's ShootBall is entered, so it still reads
    // the values of the ball about to fly. A zero vector from it is passed on like any other
    // velocity.
    ball->ShootBall(user, GetVelocity(user));
}

// The player's velocity was already computed while dragging and is only fetched here. The
// opponent's is worked out at the moment of the shot, from its last spawned ball and the two shot
// points of its hoop.
Platform::Vec2 GameplayModule::GetVelocity(UserType user) const {
    if (user == UserType::Player) {
        GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "GetVelocity");
        return ball != nullptr ? ball->InitialVelocity() : Platform::Vec2{};
    }
    // One skip line at most: the ball module is looked for only once the opponent's is there.
    GameAIModule* ai = App::Need<GameModuleSlot::AI>(OWNER, "GetVelocity");
    if (ai == nullptr) return {};
    GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "GetVelocity");
    if (ball == nullptr) return {};
    // The opponent aims at the hoop on its own side, as the player's aim assist does at the
    // player's.
    const HoopSide side = HoopSideOf(UserType::Enemy);
    const HoopController* hoop = nullptr;
    // The hoop containers are read only when a match scene is there. The loop does not stop at a
    // hit, so if several containers had the same side, the last one with a controller would count.
    if (App::Config::HasMatchScene())
        for (const HoopSideContainer& container : App::Config::HOOP_SIDE_CONTAINERS())
            if (container.Side == side && container.hoopController != nullptr)
                hoop = container.hoopController;
    if (hoop == nullptr || hoop->BankShotPoint() == nullptr || hoop->CleanShotPoint() == nullptr) {
        Core::Missing(OWNER, "GetVelocity", "HoopController");
        return {};
    }
    // Position and point are kept in two dictionaries and both are needed. If the opponent has no
    // entry in one of them, there is nothing to aim from and the answer is the zero vector,
    // without a report.
    const auto position = ball->LastSpawnedBallPositionDictionary().find(UserType::Enemy);
    const auto point = ball->LastSpawnedBallPointDictionary().find(UserType::Enemy);
    if (position == ball->LastSpawnedBallPositionDictionary().end() ||
        point == ball->LastSpawnedBallPointDictionary().end())
        return {};
    return ai->GetVelocity(position->second.XY(), hoop->BankShotPoint()->Position(),
                           hoop->CleanShotPoint()->Position(), point->second, side);
}

// Asks the gate anew instead of taking an on or off value from the caller. It therefore has to run
// after the match or ball state has changed; called before, it would hand the input manager the
// old answer.
void GameplayModule::RefreshShootInputs(const char* step) {
    if (InputManager* input = App::Need<MatchManagerSlot::Input>(OWNER, step))
        input->SetAllowUpdateShootInputs(AllowUpdateShootInputs());
}

// Each user is tested separately, so a ball that may not spawn for one does not hold back the
// other.
void GameplayModule::OnTurnStarted(Core::KEventSender, const TurnStartedEventArgs&) {
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        if (!AllowSpawnBall(user)) continue;
        SpawnBall(user);
        if (user == UserType::Player) RefreshShootInputs("OnTurnStarted");
    }
}

void GameplayModule::OnPlayerBallTimerStopped(KTimer&, float) {
    OnBallTimerStopped(UserType::Player);
}

void GameplayModule::OnEnemyBallTimerStopped(KTimer&, float) {
    OnBallTimerStopped(UserType::Enemy);
}

// One timer serves two phases of the cycle, and the ball state tells which has just ended:
// Spawning brings the next ball, Preparing makes the present one ready. Any other state, or a
// match that is not Playing, leaves the ball as it is.
void GameplayModule::OnBallTimerStopped(UserType user) {
    bool prepared = false;
    if (AllowSpawnBall(user)) {
        SpawnBall(user);
    } else if (AllowPrepareBall(user)) {
        PrepareBall(user);
        // Remembered because the opponent's shot timer may start only for a ball that has just
        // become ready, not for one that has just spawned.
        prepared = true;
    } else {
        return;
    }
    if (user == UserType::Player) {
        RefreshShootInputs("OnBallTimerStopped");
    } else if (prepared) {
        StartAIShotTimer();
    }
}

// Called once the opponent's ball is prepared, which is why PrepareBall is the step named in its
// reports.
void GameplayModule::StartAIShotTimer() {
    GameAIModule* ai = GameManagerContainer::FindModule<GameModuleSlot::AI>();
    if (ai == nullptr || ai->ShotTimer() == nullptr) return Core::Missing(OWNER, "PrepareBall", AI_MODULE);
    const auto* opponents = App::Need<App::AppManagerSlot::Opponent>(OWNER, "PrepareBall");
    if (opponents == nullptr) return;
    if (opponents->OpponentInfo() == nullptr) return Core::Missing(OWNER, "PrepareBall", "OpponentInfo");
    const Utilities::MinMaxEntity& range = opponents->OpponentInfo()->ShootTimeRange;
    // Drawn again for each prepared ball, so the opponent's rhythm varies. With a range of 1 to 3
    // seconds a draw might be 2.2, and the timer is then started with 2.2 for both of its first
    // two arguments.
    const float delay = Platform::Random::Shared().Range(range.Min, range.Max);
    ai->ShotTimer()->StartTimer(delay, delay, false);
}

void GameplayModule::OnAIShootReady(Core::KEventSender, const Core::KEventArgs&) {
    // The gate is asked again when the timer fires, because the match may have left Playing since
    // it was started; the event is then dropped.
    if (AllowShootBall(UserType::Enemy)) ShootBall(UserType::Enemy);
}

void GameplayModule::OnLeftMouseButtonDown(Core::KEventSender, const LeftMouseButtonDownEventArgs& e) {
    // Only a ball that may be shot is aimed.
    if (!AllowUpdateShootInputs()) return;
    // The velocity stays in the ball module. GetVelocity fetches it on release, so the aim of the
    // last accepted drag is the one that is shot.
    if (GameBallModule* ball = GameManagerContainer::FindModule<GameModuleSlot::Ball>())
        ball->RefreshVelocity(e.DirectionNormalized, e.TouchPositionDifference);
}

// The release event's own data is not used. The input is refreshed after the shot, because the
// gate reads the ball state that shooting changes.
void GameplayModule::OnLeftMouseButtonReleased(Core::KEventSender, const LeftMouseButtonReleasedEventArgs&) {
    if (!AllowShootBall(UserType::Player)) return;
    ShootBall(UserType::Player);
    RefreshShootInputs("OnLeftMouseButtonReleased");
}

// --- the clock ---

void GameplayModule::StartRound() {
    // Makes a repeated call harmless: once the match has left Starting, the countdown is not
    // started again.
    if (!AllowStartRound()) return;
    if (GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>()) state->StartRound();
}

void GameplayModule::StartTurn() {
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "StartTurn")) state->StartTurn();
}

void GameplayModule::RequestTurnFinishSequence() {
    // Only passes the request on. Whether a buzzer beater or the decision follows is not settled
    // in this method.
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "RequestTurnFinishSequence"))
        state->RequestTurnFinishSequence();
}

void GameplayModule::OnClockTicked(KTimer&, float) {
    if (GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>()) state->RefreshTime();
}

// The same clock runs the countdown and the playing period, and the match state at the stop tells
// which one ended. The else matters: StartTurn may move the match on to Playing, and a separate
// second test would then ask for the finish of a turn that has only begun.
void GameplayModule::OnClockStopped(KTimer&, float) {
    GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    if (state == nullptr) return;
    if (state->State() == GameState::Starting)
        StartTurn();
    else if (state->State() == GameState::Playing)
        RequestTurnFinishSequence();
}

// --- the horn ---

void GameplayModule::PauseBallTimers() {
    if (GameBallModule* ball = GameManagerContainer::FindModule<GameModuleSlot::Ball>())
        for (const auto& [user, timer] : ball->UserTimers())
            if (timer) timer->PauseTimer(true);
    if (GameAIModule* ai = GameManagerContainer::FindModule<GameModuleSlot::AI>();
        ai != nullptr && ai->ShotTimer() != nullptr)
        ai->ShotTimer()->PauseTimer(true);
    else
        Core::Missing(OWNER, "PauseBallTimers", AI_MODULE);
}

void GameplayModule::ResumeBallTimers() {
    if (GameBallModule* ball = GameManagerContainer::FindModule<GameModuleSlot::Ball>())
        for (const auto& [user, timer] : ball->UserTimers())
            if (timer) timer->ResumeTimer(true);
    // A shot timer never started has no target to run to again: resuming it would shoot at
    // once, with no pace drawn.
    if (GameAIModule* ai = GameManagerContainer::FindModule<GameModuleSlot::AI>();
        ai != nullptr && ai->ShotTimer() != nullptr) {
        // With 0.7 left the timer runs on, with 0 it stays as it is. The braces tie the else below
        // to the outer test, so a timer with nothing left is not reported as missing.
        if (ai->ShotTimer()->TimeLeft() > 0.0) ai->ShotTimer()->ResumeTimer(true);
    } else
        Core::Missing(OWNER, "ResumeBallTimers", AI_MODULE);
}

void GameplayModule::ActivateBuzzerBeaterSequence(bool withAnim) {
    GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "ActivateBuzzerBeaterSequence");
    if (state == nullptr) return;
    // Only the horn of a running period starts one; a second call would pause the timers
    // again and take the leader anew.
    if (state->State() != GameState::Playing) return;
    // The timers are halted before the state manager begins its sequence. The refresh comes last
    // because it needs the new match state to switch the finger off.
    PauseBallTimers();
    state->ActivateBuzzerBeaterSequence(withAnim);
    RefreshShootInputs("ActivateBuzzerBeaterSequence");
}

void GameplayModule::FinishBuzzerBeaterSequence() {
    GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "FinishBuzzerBeaterSequence");
    if (state == nullptr) return;
    // Outside a buzzer beater this would decide a match that is still running.
    if (state->State() != GameState::BuzzerBeater) return;
    // The timers go first so that a tie, which leads to extra time, continues with the ball cycle
    // already running. The decision comes last, after the state manager has closed its sequence.
    ResumeBallTimers();
    state->FinishBuzzerBeaterSequence();
    TurnFinishSequence(true);
}

void GameplayModule::TurnFinishSequence(bool didBuzzerBeaterActivated) {
    GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "TurnFinishSequence");
    if (state == nullptr) return;
    // A match decided once is not decided again: its result has been handed on.
    if (state->State() != GameState::Playing && state->State() != GameState::BuzzerBeater) return;
    GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "TurnFinishSequence");
    if (score == nullptr) return;
    // Only equality matters here: 12 to 12 gives extra time, 12 to 10 ends the match whoever
    // leads.
    if (score->PlayerScore().Value != score->EnemyScore().Value) {
        FinishTurn(didBuzzerBeaterActivated);
        return;
    }
    state->GiveExtraTime();
    RefreshShootInputs("TurnFinishSequence");
}

// Works in a fixed order: the record is completed, a win is reported, the record is distributed,
// the advert tag is considered and the state manager ends the match. A missing service skips its
// own step, and the end is still reached.
void GameplayModule::FinishTurn(bool didBuzzerBeaterActivated) {
    GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "FinishTurn");
    if (state == nullptr) return;
    // Ended already: this match was finished (its result handed on once) or quit, and a
    // quit match gets no end fields.
    if (state->State() == GameState::Ended) return;

    // One skip line at most: the stats module is looked for only once the score module is there.
    GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "FinishTurn");
    GameStatsModule* stats =
        score != nullptr ? App::Need<GameModuleSlot::GameStats>(OWNER, "FinishTurn") : nullptr;
    // Stays false when the score or the stats module is absent, so no win is reported without a
    // completed record.
    bool playerWon = false;
    if (score != nullptr && stats != nullptr) {
        const int player = score->PlayerScore().Value;
        const int enemy = score->EnemyScore().Value;
        // A reference, so the fields set below land in the stats module's own record, the one
        // handed to DistributeGameData further down.
        Data::GameStatsData& record = stats->GameStats();
        record.Winner = Data::GameStatsData::WinnerOf(player, enemy);
        // The player's points alone, not the sum of both users. At 21 to 18 the record gets 21 and
        // a difference of 3; at 18 to 21 it gets 18 and again 3, so only Winner tells the two
        // apart.
        record.TotalScore = player;
        record.ScoreDifference = std::abs(player - enemy);
        record.ComboShotScore = score->TotalComboScore();
        record.ComboRepeatCount = score->TotalComboRepeatCount();
        playerWon = record.Winner == UserType::Player;
    }

    if (playerWon) {
        // The won match's leaderboard statistic goes onto the cached entry, and in a normal
        // match the court's task statistics are reported.
        if (auto* leaderboards =
                App::NeedAs<App::AppManagerSlot::Leaderboard, Application::Managers::IMatchLeaderboards>(
                    OWNER, "FinishTurn")) {
            const auto statistic =
                Application::Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
            // A match without a statistic passes nullptr. Otherwise the pointer leads to the local
            // optional and is valid only until this block ends.
            leaderboards->UpdatePlayerLeaderboardEntryDataOnMatchWin(statistic ? &*statistic : nullptr);
        }
        App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
        if (appState != nullptr && appState->CurrentGameplayModeConfigData() &&
            appState->CurrentGameplayModeConfigData()->MatchType == Common::MatchType::NormalMode)
            if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, Application::Managers::ITaskReports>(
                    OWNER, "FinishTurn")) {
                const auto statistics = Application::Helpers::MatchmakingHelper::
                    GetCurrentMatchLeaderboardStatisticsConfigListForTasks();
                // An absent list becomes an empty one, so the loop simply does not run. The
                // temporary vector lives as long as the loop does.
                for (const Data::CourtLeaderboardStatisticsConfig& statistic :
                     statistics.value_or(std::vector<Data::CourtLeaderboardStatisticsConfig>{})) {
                    // Each statistic gets a report of its own: a value of 3 makes one EarnStats
                    // report of 3, and no leaderboard type carries over from the statistic before.
                    auto report = Data::TaskProgress<Data::IncreaseEarnStatsTaskProgressData>(
                        Data::TaskSubType::EarnStats, statistic.Value);
                    // Only "Ring" names its own leaderboard; every other statistic counts as Crown.
                    report.LeaderboardType = statistic.StatName == "Ring" ? Common::LeaderboardType::Ring
                                                                          : Common::LeaderboardType::Crown;
                    tasks->IncreaseTaskProgress(report);
                }
            }
    }
    // Analytics, career statistics, experience, rewards and the end-match call, with the
    // match type and the record.
    if (score != nullptr && stats != nullptr) {
        // Looked up again because the earlier pointer exists only in the winner's branch, while
        // this step runs for lost matches too.
        App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
        Application::Managers::MatchmakingManager* matchmaking =
            App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "FinishTurn");
        if (matchmaking != nullptr) {
            if (appState == nullptr || !appState->CurrentGameplayModeConfigData())
                Core::Missing(OWNER, "FinishTurn", "the match's mode record (AppStateManager)");
            else
                matchmaking->DistributeGameData(appState->CurrentGameplayModeConfigData()->MatchType,
                                                stats->GameStats());
        }
    }
    // The lifetime-value tag is asked for once, when the career count (this match counted)
    // meets the interstitial adverts' match count.
    const auto* careerStats = App::Need<App::AppManagerSlot::Stats>(OWNER, "FinishTurn");
    if (careerStats != nullptr) {
        const auto* adConfig = App::NeedData<App::ConfigRepositorySlot::AdConfig>(OWNER, "FinishTurn");
        // Tests equality, not a minimum: with a match count of 5 the tag is asked for at 5 career
        // matches, not at 4 or 6. The check has to follow DistributeGameData, or it would see the
        // count without this match.
        if (adConfig != nullptr &&
            careerStats->Stats().CareerData.TotalMatchCount == adConfig->InterstitialAdsConfig.MatchCount) {
            if (auto* skAdNetwork = App::Need<App::AppManagerSlot::SkAdNetwork>(OWNER, "FinishTurn"))
                skAdNetwork->GetLTVTag();
        }
    }

    // Ends the match last, after the steps above have used its record. The Ended test at the top
    // relies on this call to turn away a second finish.
    state->FinishTurn(didBuzzerBeaterActivated);
    RefreshShootInputs("FinishTurn");
}

// A user without an entry and a user with an empty list count the same: nothing in the air.
bool GameplayModule::IsAnyBallInTheAir(const UsersActiveBalls& usersActiveBalls) {
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        auto it = usersActiveBalls.find(user);
        if (it != usersActiveBalls.end() && !it->second.empty()) return true;
    }
    return false;
}

// The caller hands over its current lists and nothing is stored here. The gate comes first because
// during normal play the lists are often empty, which must not finish anything.
void GameplayModule::UpdateUsersActiveBallList(const UsersActiveBalls& usersActiveBalls) {
    if (!AllowUpdateUsersActiveBallList()) return;
    if (!IsAnyBallInTheAir(usersActiveBalls)) FinishBuzzerBeaterSequence();
}

}  // namespace Tessaly::Swishvale::Game
