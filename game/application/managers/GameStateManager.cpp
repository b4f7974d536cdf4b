/*
 * Runs the clock and the phases of a match on one timer, which is restarted for the opening
 * countdown, the turn and extra time, and raises an event at each change. Init must come first: it
 * chooses the turn length, creates the timer and hooks up the countdown sounds. A buzzer beater
 * may slow the global time scale and physics step through tweens; finishing it brings them back,
 * and OnEnd kills whatever still runs and restores the defaults.
 */
#include "game/application/managers/GameStateManager.h"

#include <algorithm>
#include <cmath>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/ConfigRepositorySlot.h"
#include "app/IDailyPass.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Application::Managers::IDailyPass;
using Extensions::KExtensions;
using Services::Timer::KTimer;

// Timer totals are sums of float frame times: a whole second can come out a hair short or
// long, so whole seconds are rounded up only past this much.
constexpr double ROUNDING_SLACK = 1e-3;

Platform::TweenPtr TimeScaleTo(Platform::WeakAny target, float end, float duration, Platform::Ease ease) {
    Platform::TweenPtr tween = Platform::Tweens::To(
        std::move(target), [] { return Platform::Time::TimeScale(); },
        [](float value) { Platform::Time::SetTimeScale(value); }, end, duration);
    // Unscaled, because a tween that ran on scaled time would slow itself down as it lowers the
    // time scale.
    tween->SetEase(ease).SetUnscaled(true);
    return tween;
}

Platform::TweenPtr FixedStepTo(Platform::WeakAny target, float end, float duration, Platform::Ease ease) {
    Platform::TweenPtr tween = Platform::Tweens::To(
        std::move(target), [] { return Platform::Time::FixedDeltaTime(); },
        [](float value) { Platform::Time::SetFixedDeltaTime(value); }, end, duration);
    tween->SetEase(ease).SetUnscaled(true);
    return tween;
}

}  // namespace

// The interval is passed to each StartTimer call, so ticks come once a second in the countdown,
// the turn and extra time alike.
GameStateManager::GameStateManager() : _timeInterval(1.0f) {}

// The tutorial test comes first and beats the level. With TutorialMatchCount 3 and
// ManipulatedLevel 5, a player with 2 matches gets the tutorial length at any level; with 3
// matches, level 5 still gets the manipulated length and level 6 the normal one.
int GameStateManager::TurnDuration(const Data::MatchConfigData& config, int totalMatchCount, int level) {
    if (totalMatchCount < config.TutorialMatchCount) return config.TutorialMatchDuration;
    if (level > config.ManipulatedLevel) return config.MatchDuration;
    return config.ManipulatedMatchDuration;
}

int GameStateManager::TurnDurationFor(const Data::MatchConfigData& config, const char* owner,
                                      const char* step) {
    // The zeros stand when a manager is not there, so without the stats manager the player counts
    // as having played no match.
    int totalMatchCount = 0;
    int level = 0;
    if (auto* stats = App::Need<App::AppManagerSlot::Stats>(owner, step))
        totalMatchCount = stats->Stats().CareerData.TotalMatchCount;
    if (auto* levels = App::Need<App::AppManagerSlot::Level>(owner, step)) level = levels->Level();
    return TurnDuration(config, totalMatchCount, level);
}

int GameStateManager::ChooseTurnDuration() const {
    // Read from the config repository until the matchmaking manager hands it out.
    const Data::MatchmakingConfigDataRepositoryCollection* collection =
        App::NeedData<App::ConfigRepositorySlot::MatchmakingConfig>("GameStateManager", "Init");
    // Without the config collection the turn falls back to the fixed length.
    if (collection == nullptr) return Config::TURN_DURATION;
    return TurnDurationFor(collection->MatchConfig, "GameStateManager", "Init");
}

void GameStateManager::Init() {
    _turnDuration = ChooseTurnDuration();
    _countDownTickCount = 0;
    _gamePauseMenuState = GamePauseMenuState::Disabled;
    // Both values are global, so the match sets them itself whatever the scene before it left
    // behind.
    Platform::Time::SetTimeScale(Config::DEFAULT_TIME_SCALE);
    Platform::Time::SetFixedDeltaTime(Config::DEFAULT_FIXED_DELTA_TIME);
    InitTimer();
    _state = GameState::Starting;
    // The post-match popup animates the daily passes' progress from this snapshot.
    if (auto* passes = App::NeedAs<App::AppManagerSlot::DailyPass, IDailyPass>("GameStateManager", "Init")) {
        passes->CacheTierUserDataBeforeTheMatch();
        passes->CacheTierConfigDataBeforeTheMatch();
    }
}

void GameStateManager::InitTimer() {
    auto* timers = App::Need<App::ServiceSlot::Timer>("GameStateManager", "InitTimer");
    // Without the timer service no timer is created here, which is why the other methods test
    // _timer before using it.
    if (timers == nullptr) return;
    _timer = timers->CreateTimer(TIMER_ID);
    // Each group is cleared before it is filled, so a repeated Init does not add the handlers
    // twice.
    _countDownStartSubscriptions.Clear();
    _countDownStartSubscriptions.Add(_timer->OnStart, this, &GameStateManager::OnCountDownStarted);
    _countDownTickSubscriptions.Clear();
    _countDownTickSubscriptions.Add(_timer->OnTick, this, &GameStateManager::OnCountDownTicked);
}

void GameStateManager::OnEnd() {
    // The container is asked for directly and tested, since it may be gone by the time the match
    // is torn down.
    if (App::ServiceContainer* services = App::ServiceContainer::Instance()) {
        if (auto* timers = services->Get<App::ServiceSlot::Timer>()) timers->ClearTimer(TIMER_ID, false);
    }
    _countDownStartSubscriptions.Clear();
    _countDownTickSubscriptions.Clear();
    // A slow-down (or its return) still running would go on writing the time scale after
    // the match has gone, and leave the next scene slowed.
    KillTimeTweens();
    Platform::Time::SetTimeScale(Config::DEFAULT_TIME_SCALE);
    Platform::Time::SetFixedDeltaTime(Config::DEFAULT_FIXED_DELTA_TIME);
    if (auto* passes = App::NeedAs<App::AppManagerSlot::DailyPass, IDailyPass>("GameStateManager", "OnEnd")) {
        passes->ClearCacheTierUserDataBeforeTheMatch();
        passes->ClearCacheTierConfigDataBeforeTheMatch();
    }
}

void GameStateManager::PlayClip(const char* clip) {
    if (auto* audio = App::Need<App::ServiceSlot::Audio>("GameStateManager", "PlayAudioClip"))
        audio->PlayAudioClip(clip);
}

// Meant for the first start after Init only. The same timer starts again for the turn and for
// extra time, and without the Clear the clip would play there too.
void GameStateManager::OnCountDownStarted(KTimer&, float) {
    PlayClip(COUNT_DOWN_CLIP);
    _countDownTickCount = 1;
    _countDownStartSubscriptions.Clear();
}

// The start handler has set the count to 1, so the first two ticks play the countdown clip and the
// third plays the finish clip and unsubscribes. The opening countdown must tick at least three
// times; with fewer, the remaining sounds would run on into the turn.
void GameStateManager::OnCountDownTicked(KTimer&, float) {
    const int count = _countDownTickCount++;
    if (count == 1 || count == 2) {
        PlayClip(COUNT_DOWN_CLIP);
    } else if (count == 3) {
        PlayClip(COUNT_DOWN_FINISH_CLIP);
        _countDownTickSubscriptions.Clear();
    }
}

void GameStateManager::StartRound() {
    // Started before the event is raised, so a listener that asks for the time left sees the
    // countdown already set.
    if (_timer) _timer->StartTimer(_timeInterval, Config::ROUND_START_DURATION, false);
    KExtensions::Raise(OnRoundStartedEvent, this, RoundStartedEventArgs{});
}

void GameStateManager::StartTurn() {
    _state = GameState::Playing;
    if (_timer) _timer->StartTimer(_timeInterval, _turnDuration, false);
    // Assigned, not added: this restarts the total that extra time and clutch time later add to.
    _totalTurnTime = static_cast<float>(_turnDuration);
    KExtensions::Raise(OnTurnStartedEvent, this, TurnStartedEventArgs{});
}

// With a turn of 60, 59.0005 left becomes 58.9995 and rounds up to 59, so CurrentTime is 1;
// without the slack it would show 60. A true fraction such as 59.4 still shows 60.
void GameStateManager::RefreshTime() {
    RoundTimerTickedEventArgs args;
    // A tick past the target (a long last frame) still shows 0, never a negative time.
    const double left = std::ceil(GetTurnTimeLeft() - ROUNDING_SLACK);
    args.TimeLeft = std::max(0, static_cast<int>(left));
    args.CurrentTime = _turnDuration - args.TimeLeft;
    KExtensions::Raise(OnRoundTimerTickedEvent, this, args);
}

// Only raises the event; the state and the timer stay as they are until FinishTurn or another call
// changes them.
void GameStateManager::RequestTurnFinishSequence() {
    KExtensions::Raise(OnTurnFinishSequenceRequestedEvent, this, RequestTurnFinishSequenceEventArgs{});
}

// A false result alone is ambiguous: known tells a player who is not leading from a score module
// that could not be reached, so callers must check it.
bool GameStateManager::IsPlayerLeading(const char* step, bool& known) const {
    // The scores are the score module's, the Score module of the match's game manager.
    const auto* score = App::Need<GameModuleSlot::Score>("GameStateManager", step);
    if (score == nullptr) {
        known = false;
        return false;
    }
    known = true;
    return score->GetPresentLeader() == Common::UserType::Player;
}

void GameStateManager::ActivateBuzzerBeaterSequence(bool withAnim) {
    _state = GameState::BuzzerBeater;
    bool known = false;
    const bool playerLeads = IsPlayerLeading("ActivateBuzzerBeaterSequence", known);
    // Whatever is not a player lead is stored as Enemy, so a lead gained from a level score can
    // also count as a buzzer-beater win. If the leader is unknown, the earlier value stays.
    if (known) _winnerBeforeBuzzerBeater = playerLeads ? Common::UserType::Player : Common::UserType::Enemy;
    KExtensions::Raise(OnBuzzerBeaterActivatedEvent, this, BuzzerBeaterActivatedEventArgs{});
    if (withAnim) StartSlowMotion();
}

void GameStateManager::StartSlowMotion() {
    const Platform::WeakAny self(this);
    _timeAnimationSequence = Platform::Tweens::NewSequence();
    _timeAnimationSequence->SetUnscaled(true).SetTarget(self);
    // Scale and step shrink by the same factor, duration and ease. Starting from their defaults
    // they keep the same ratio all the way, so physics steps do not become sparser in real time
    // during the slow motion.
    _timeAnimationSequence
        ->Append(TimeScaleTo(self,
                             Config::DEFAULT_TIME_SCALE * Config::BUZZER_BEATER_SLOW_DOWN_TIME_MULTIPLIER,
                             Config::BUZZER_BEATER_ZOOM_IN_TWEEN_DURATION, Platform::Ease::OutQuart))
        .Join(FixedStepTo(self,
                          Config::DEFAULT_FIXED_DELTA_TIME * Config::BUZZER_BEATER_SLOW_DOWN_TIME_MULTIPLIER,
                          Config::BUZZER_BEATER_ZOOM_IN_TWEEN_DURATION, Platform::Ease::OutQuart));
}

// The return also runs when the sequence began without animation; the tweens then go from the
// defaults to the defaults.
void GameStateManager::FinishBuzzerBeaterSequence() {
    KExtensions::Raise(OnBuzzerBeaterFinishedEvent, this, BuzzerBeaterFinishedEventArgs{});
    ReturnToNormalSpeed();
}

void GameStateManager::ReturnToNormalSpeed() {
    // The slow-down must stop first, or two sequences would write the time scale and the fixed
    // step at once.
    if (_timeAnimationSequence) _timeAnimationSequence->Kill();
    const Platform::WeakAny self(this);
    _timeReturnSequence = Platform::Tweens::NewSequence();
    _timeReturnSequence->SetUnscaled(true).SetTarget(self);
    _timeReturnSequence
        ->Append(TimeScaleTo(self, Config::DEFAULT_TIME_SCALE, Config::BUZZER_BEATER_ZOOM_OUT_TWEEN_DURATION,
                             Platform::Ease::InQuart))
        .Join(FixedStepTo(self, Config::DEFAULT_FIXED_DELTA_TIME,
                          Config::BUZZER_BEATER_ZOOM_OUT_TWEEN_DURATION, Platform::Ease::InQuart));
}

// Dropping the pointers after the kill lets this be called again, or without any slow motion
// having run.
void GameStateManager::KillTimeTweens() {
    if (_timeAnimationSequence) _timeAnimationSequence->Kill();
    if (_timeReturnSequence) _timeReturnSequence->Kill();
    _timeAnimationSequence.reset();
    _timeReturnSequence.reset();
}

void GameStateManager::GiveExtraTime() {
    _state = GameState::Playing;
    // The clock restarts with the extra time alone; unlike GiveClutchTime, nothing left over from
    // before is carried along.
    if (_timer) _timer->StartTimer(_timeInterval, Config::EXTRA_TIME_DURATION, false);
    _totalTurnTime += static_cast<float>(Config::EXTRA_TIME_DURATION);
    KExtensions::Raise(OnExtraTimeGaveEvent, this, ExtraTimeGaveEventArgs{});
}

void GameStateManager::GiveClutchTime(float extraTime) {
    // Read before the timer is stopped and restarted, since the new length builds on it. With 12.4
    // left and 5 added the timer starts at 17.4, and RefreshTime shows 18 at once instead of
    // waiting for the next tick.
    const double timeLeft = GetTurnTimeLeft();
    if (_timer) {
        _timer->StopTimer(false);
        _timer->StartTimer(_timeInterval, timeLeft + extraTime, false);
    }
    _totalTurnTime += extraTime;
    RefreshTime();
}

void GameStateManager::FinishTurn(bool didBuzzerBeaterActived) {
    // Set before the event, so listeners already find the match ended.
    _state = GameState::Ended;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>("GameStateManager", "FinishTurn"))
        popups->HideAll();
    TurnFinishedEventArgs args;
    args.DidBuzzerBeaterActived = didBuzzerBeaterActived;
    bool known = false;
    const bool playerLeads = IsPlayerLeading("FinishTurn", known);
    // True only for a change of lead: Enemy stored at the last buzzer beater and the player ahead
    // now. A player who already led then, or an unknown score, gives false.
    args.DidPlayerWonWithBuzzerBeater =
        known && _winnerBeforeBuzzerBeater == Common::UserType::Enemy && playerLeads;
    KExtensions::Raise(OnTurnFinishedEvent, this, args);
}

// Ends the match without raising the turn-finished event or hiding popups, unlike FinishTurn. The
// time scale is left for OnEnd to restore.
void GameStateManager::QuitGame() {
    if (_timer) _timer->StopTimer(false);
    _state = GameState::Ended;
}

// Without a timer this is 0, so RefreshTime reports no time left and the whole turn as elapsed.
double GameStateManager::GetTurnTimeLeft() const {
    return _timer ? _timer->TimeLeft() : 0.0;
}

}  // namespace Tessaly::Swishvale::Game
