/*
 * Turns baskets into a meter per user and a full meter into a timed block. Points arrive through
 * the score module's OnScoreChangedEvent, pass AllowUpdateShotPoint and land in UpdateShotPoint.
 * ActivateHoopBlock starts the user's timer, and that timer's OnStop comes back through
 * OnTimerStop into DeactivateHoopBlock. The meter, active-flag and timer maps are all keyed by
 * user, so the two sides never share a count. Init and registration may come in either order,
 * since both hook up the timer handlers.
 */
#include "game/application/modules/GameHoopBlockModule.h"

#include <limits>
#include <optional>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "common/TutorialPartId.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/GameState.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameScoreModuleEventArgs.h"
#include "platform/core/Log.h"
#include "services/infrastructure/TimerService.h"
#include "app/TutorialHelper.h"

namespace Tessaly::Swishvale::Game {

using Common::UserType;
using Services::Timer::KTimer;

namespace {

constexpr const char* OWNER = "GameHoopBlockModule";
// One block second: the timer counts the block in whole-second ticks.
constexpr float BLOCK_TIMER_INTERVAL = 1.0f;

// Builds the id that OnTimerStop later takes apart, for example "GameHoopBlockModule_Enemy". The
// user's name has to stay last and hold no underscore of its own, or the way back to the user
// breaks.
std::string TimerId(UserType user) {
    return std::string(GameHoopBlockModule::TIMER_ID_PREFIX) + std::string(Platform::EnumName(user));
}

}  // namespace

GameHoopBlockModule::GameHoopBlockModule() = default;

GameHoopBlockModule::~GameHoopBlockModule() = default;

// --- life cycle ---

void GameHoopBlockModule::Init() {
    InitConfigData();
    InitTimer();
    InitDictionaries();
}

// Picks this match's record: the tutorial's until the Box tutorial part is completed, afterwards
// the court's own. Each early return leaves a complete record in _hoopBlockConfigData, so the
// other methods read it without a check.
void GameHoopBlockModule::InitConfigData() {
    // Starting from a fresh record keeps values of an earlier match out when no configuration is
    // found below.
    _hoopBlockConfigData = Data::HoopBlockConfigData{};
    Data::HoopBlockConfigDataRepository* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::HoopBlockConfig>();
    const Data::HoopBlockConfigData* tutorial =
        repository != nullptr ? repository->GetTutorialMatchHoopBlockConfigData() : nullptr;
    if (tutorial == nullptr) {
        // Without the configuration no meter can fill: the threshold stays out of reach.
        Core::Missing(OWNER, "InitConfigData", "HoopBlockConfigDataRepository");
        _hoopBlockConfigData.ScoreThresholdForActivation = std::numeric_limits<int>::max();
        return;
    }

    if (!Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER)) {
        _hoopBlockConfigData = *tutorial;
        return;
    }

    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "InitConfigData");
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) {
        // Reported only when the manager is there but holds no mode configuration, so the message
        // names what is really absent.
        if (appState != nullptr) Core::Missing(OWNER, "InitConfigData", "GameplayModeConfigData");
        _hoopBlockConfigData = *tutorial;
        return;
    }
    const std::string& courtId = appState->CurrentGameplayModeConfigData()->CourtId;
    if (const Data::CourtHoopBlockConfigData* court = repository->GetCourtHoopBlockConfigData(courtId)) {
        _hoopBlockConfigData = court->HoopBlockConfigData;
        return;
    }
    // The hoops read this record when they are shown; a court left out of the configuration
    // still gets a block that works, the tutorial's.
    Platform::Log::Warning(
        "[{0}] - InitConfigData: court \"{1}\" has no hoop-block entry, the tutorial record is used", OWNER,
        courtId);
    _hoopBlockConfigData = *tutorial;
}

// Replaces both timers. The handlers go first because they hang on the old timers, which the
// cleared map lets go of. Without the timer service the map stays empty, a case ActivateHoopBlock
// and DeactivateHoopBlock both check for.
void GameHoopBlockModule::InitTimer() {
    RemoveTimerEvents();
    _userTimerMap.clear();
    Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "InitTimer");
    if (timers == nullptr) return;
    for (UserType user : {UserType::Player, UserType::Enemy})
        _userTimerMap[user] = timers->CreateTimer(TimerId(user));
    // Begin may run after register (a second match on the same module): follow the new timers.
    if (_registered) AddTimerEvents();
}

void GameHoopBlockModule::InitDictionaries() {
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        _userSuccessfulShotPointCountMap[user] = 0;
        _userIsBlockActiveMap[user] = false;
    }
}

// The flag tells a later InitTimer to subscribe to the timers it makes. If registration comes
// before the first begin, the timer map is still empty and only the score handler is added here.
void GameHoopBlockModule::OnRegister() {
    _registered = true;
    AddEvents();
}

void GameHoopBlockModule::OnUnRegister() {
    _registered = false;
    RemoveEvents();
}

// Clears the timers in the service by id. The module's own map, meters and active flags keep their
// values until the next Init.
void GameHoopBlockModule::OnEnd() {
    Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnEnd");
    if (timers == nullptr) return;
    for (UserType user : {UserType::Player, UserType::Enemy}) timers->ClearTimer(TimerId(user), false);
}

void GameHoopBlockModule::AddEvents() {
    // Clearing first makes a repeated call harmless. With two subscriptions OnScoreChanged would
    // run twice, and a 2-point basket would add 4 to the meter.
    RemoveEvents();
    if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "AddEvents"))
        _subscriptions.Add(score->OnScoreChangedEvent, this, &GameHoopBlockModule::OnScoreChanged);
    AddTimerEvents();
}

void GameHoopBlockModule::RemoveEvents() {
    _subscriptions.Clear();
    RemoveTimerEvents();
}

void GameHoopBlockModule::AddTimerEvents() {
    // Both AddEvents and InitTimer lead here, so the old handlers are dropped first and one stop
    // ends a block once.
    RemoveTimerEvents();
    for (const auto& [user, timer] : _userTimerMap) {
        if (timer == nullptr) continue;
        _timerSubscriptions.Add(timer->OnStop, this, &GameHoopBlockModule::OnTimerStop);
    }
}

void GameHoopBlockModule::RemoveTimerEvents() {
    _timerSubscriptions.Clear();
}

// --- state ---

int GameHoopBlockModule::SuccessfulShotPointCount(UserType user) const {
    auto it = _userSuccessfulShotPointCountMap.find(user);
    return it != _userSuccessfulShotPointCountMap.end() ? it->second : 0;
}

bool GameHoopBlockModule::IsBlockActive(UserType user) const {
    auto it = _userIsBlockActiveMap.find(user);
    return it != _userIsBlockActiveMap.end() && it->second;
}

// --- the meter ---

bool GameHoopBlockModule::AllowUpdateShotPoint(UserType user) const {
    // A running block or a full meter takes no more points. Baskets made during the user's own
    // block are therefore lost to the meter and raise no meter event.
    return !IsBlockActive(user) &&
           SuccessfulShotPointCount(user) < _hoopBlockConfigData.ScoreThresholdForActivation;
}

// Adds without asking AllowUpdateShotPoint; that check is the caller's. With a threshold of 10, a
// meter at 9 and a 3-point basket, the sum of 12 is cut to 10. The event carries only the user, so
// listeners read the new count from SuccessfulShotPointCount.
void GameHoopBlockModule::UpdateShotPoint(UserType user, int points) {
    int& meter = _userSuccessfulShotPointCountMap[user];
    meter += points;
    // The surplus of the filling basket is lost, never carried into the next meter.
    if (meter >= _hoopBlockConfigData.ScoreThresholdForActivation)
        meter = _hoopBlockConfigData.ScoreThresholdForActivation;
    GameHoopBlockShotPointUpdatedEventArgs args;
    args.UserType = user;
    Extensions::KExtensions::Raise(OnGameHoopBlockShotPointUpdatedEvent, this, args);
}

// While the free-zone card runs, BasePoint is the card's value, so that value fills the meter in
// place of the spot's.
void GameHoopBlockModule::OnScoreChanged(Core::KEventSender, const ScoreChangedEventArgs& e) {
    // Only the basket's zone points fill the meter: no bonus, no multiplier.
    if (AllowUpdateShotPoint(e.UserType)) UpdateShotPoint(e.UserType, e.BasePoint);
}

// --- the block ---

bool GameHoopBlockModule::AllowActivateHoopBlock(UserType user) const {
    const GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    // A match without a state manager counts as not playing, so no block can be raised.
    if (state == nullptr || state->State() != GameState::Playing) return false;
    return !IsBlockActive(user) &&
           SuccessfulShotPointCount(user) >= _hoopBlockConfigData.ScoreThresholdForActivation;
}

void GameHoopBlockModule::ActivateHoopBlock(UserType user) {
    // Set before the timer starts and the event goes out, so a listener asking IsBlockActive
    // already gets true. The meter stays full for the whole block and is emptied only in
    // DeactivateHoopBlock.
    _userIsBlockActiveMap[user] = true;
    auto it = _userTimerMap.find(user);
    // The timer ticks once per BLOCK_TIMER_INTERVAL and runs for the configured duration. A
    // missing timer is reported, and the activation event is still raised.
    if (it != _userTimerMap.end() && it->second != nullptr)
        it->second->StartTimer(BLOCK_TIMER_INTERVAL, _hoopBlockConfigData.BlockActiveDuration, false);
    else
        Core::Missing(OWNER, "ActivateHoopBlock", "TimerService");
    GameHoopBlockActivatedEventArgs args;
    args.UserType = user;
    Extensions::KExtensions::Raise(OnGameHoopBlockActivatedEvent, this, args);
}

// Reached when the timer stops and also open to direct callers. Meter and flag are both reset
// before the event, so its listeners see an empty meter and no block.
void GameHoopBlockModule::DeactivateHoopBlock(UserType user) {
    // No meter event for the reset: the deactivation's listeners read the maps.
    _userSuccessfulShotPointCountMap[user] = 0;
    _userIsBlockActiveMap[user] = false;
    auto it = _userTimerMap.find(user);
    // Matters when a caller ends the block early, as the timer would otherwise still be counting
    // for a block that is gone.
    if (it != _userTimerMap.end() && it->second != nullptr) it->second->StopTimer(false);
    GameHoopBlockDeactivatedEventArgs args;
    args.UserType = user;
    Extensions::KExtensions::Raise(OnGameHoopBlockDeactivatedEvent, this, args);
}

// One handler serves both timers, so the user has to be recovered from the timer itself.
void GameHoopBlockModule::OnTimerStop(KTimer& timer, float) {
    // The timer's id names its user after the last "_".
    const std::string& id = timer.Id();
    const std::size_t separator = id.rfind('_');
    // "GameHoopBlockModule_Player" gives "Player". An id without an underscore is tried whole.
    const std::string name = separator == std::string::npos ? id : id.substr(separator + 1);
    const std::optional<UserType> user = Platform::EnumFromName<UserType>(name);
    // A name that matches no user is logged and changes neither meter nor flag, rather than ending
    // the wrong user's block.
    if (!user) {
        Platform::Log::Error("[{0}] - OnTimerStop: timer \"{1}\" names no user", OWNER, id);
        return;
    }
    DeactivateHoopBlock(*user);
}

}  // namespace Tessaly::Swishvale::Game
