/*
 * Runs the two timed events side by side and settles which of them the match end speaks for.
 * Manager steps and finished matches go to both modules, while the ForGameEnd getters and the
 * started popup follow the single choice kept in _activeGameEndEventType. SetEventTypeForGameEnd
 * makes that choice from the modules' own gates and remaining times, so it has to run before the
 * getters are read; until it finds a candidate they answer for King's Cup.
 */
#include "events/application/EventsManager.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Managers {

// The modules exist from construction on, because the accessors and the gates dereference them
// without a null check, even before OnBuild.
EventsManager::EventsManager() {
    CreateModules();
}
EventsManager::~EventsManager() = default;

void EventsManager::CreateModules() {
    _kingsCup = std::make_unique<Modules::KingsCupEventModule>();
    _goat = std::make_unique<Modules::GOATEventModule>();
}

// Replaces the constructor's modules together with the state they held. A reference taken from
// KingsCup() or GOAT() before this step does not survive it.
void EventsManager::OnBuild() {
    CreateModules();
}

void EventsManager::OnBegin() {
    _kingsCup->Build();
    _goat->Build();
    _kingsCup->Begin();
    _goat->Begin();
}

void EventsManager::OnReBegin() {
    _kingsCup->ReBegin();
    _goat->ReBegin();
}

void EventsManager::OnRegister() {
    _kingsCup->Register();
    _goat->Register();
}

void EventsManager::OnUnRegister() {
    _kingsCup->UnRegister();
    _goat->UnRegister();
}

void EventsManager::OnEnd() {
    _kingsCup->End();
    _goat->End();
}

bool EventsManager::IsNormalMatchScene() {
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    if (scenes == nullptr || scenes->CurrentAppScene() != App::AppSceneName::Game) return false;
    const App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    // The mode configuration is tested before MatchType is read; without one the answer is false,
    // which closes both game-end gates.
    return appState != nullptr && appState->CurrentGameplayModeConfigData() &&
           appState->CurrentGameplayModeConfigData()->MatchType == Common::MatchType::NormalMode;
}

bool EventsManager::AllowShowEventGameEndLeaderboardPopup() const {
    if (!IsNormalMatchScene()) return false;
    return _kingsCup->AllowShowGameEndLeaderboardPopup() || _goat->AllowShowGameEndLeaderboardPopup();
}

bool EventsManager::AllowShowEventStartedPopupOnGameEnd() const {
    if (!IsNormalMatchScene()) return false;
    return _kingsCup->AllowShowEventStartedPopupOnGameEnd() || _goat->AllowShowEventStartedPopupOnGameEnd();
}

// Example: King's Cup has 3600 s left and its started popup shown, GOAT has 86400 s left and its
// popup not shown. Sorting puts King's Cup first, then the search finds GOAT still due, so GOAT is
// chosen. With both popups shown, or neither, King's Cup stays the choice.
void EventsManager::SetEventTypeForGameEnd() {
    std::vector<EventsRemainingTypeData> running;
    for (Modules::LeaderboardEventModule* module :
         {static_cast<Modules::LeaderboardEventModule*>(_kingsCup.get()),
          static_cast<Modules::LeaderboardEventModule*>(_goat.get())}) {
        if (!module->AllowShowGameEndLeaderboardPopup()) continue;
        const Data::EventUserData* active = module->ActiveUserData();
        const double remaining = active->EndDate.SecondsSince(module->GetLeaderboardRefDateTime());
        // A window that ends exactly at the reference time counts as over, even if the module's
        // gate let it through.
        if (remaining > 0.0) running.push_back({module->Type(), remaining, active->IsEventStartedPopupShown});
    }
    if (running.empty()) return;
    // The search below relies on this order: among several due popups it finds the one ending
    // soonest. Being stable, the sort keeps King's Cup ahead on equal times.
    std::stable_sort(running.begin(), running.end(),
                     [](const EventsRemainingTypeData& a, const EventsRemainingTypeData& b) {
                         return a.RemainingTime < b.RemainingTime;
                     });
    _activeGameEndEventType = running.front().EventType;
    const auto due = std::find_if(running.begin(), running.end(), [](const EventsRemainingTypeData& e) {
        return !e.IsEventStartedPopupShown;
    });
    if (due != running.end()) _activeGameEndEventType = due->EventType;
}

// Every value but GOAT falls to King's Cup. The popup and the leaderboard type below branch the
// same way and must stay in step with this.
Modules::LeaderboardEventModule& EventsManager::Chosen() const {
    if (_activeGameEndEventType == Data::EventType::GOAT) return *_goat;
    return *_kingsCup;
}

void EventsManager::ShowEventStartedPopupOnGameEnd() {
    if (_activeGameEndEventType == Data::EventType::GOAT)
        _goat->ShowGOATStartedInfoPopup();
    else
        _kingsCup->ShowKingsCupStartedInfoPopup();
}

void EventsManager::CachePlayerLeaderboardEntryData() {
    // Both events are cached without consulting the choice, since the getter reads from whichever
    // module is chosen by then.
    if (_kingsCup->AllowShowGameEndLeaderboardPopup()) _kingsCup->CachePlayerLeaderboardEntryData();
    if (_goat->AllowShowGameEndLeaderboardPopup()) _goat->CachePlayerLeaderboardEntryData();
}

void EventsManager::DistributeGameData(const Data::GameStatsData& gameStats) {
    const bool won = gameStats.Winner == Common::UserType::Player;
    if (_kingsCup->AllowDistributeGameData(gameStats)) _kingsCup->DistributeGameData(gameStats);
    if (_goat->AllowDistributeGameData(gameStats)) _goat->DistributeGameData(gameStats);
    // Both modules hear of the match after the distribution, even when their gate refused its
    // stats; anything but a player win arrives as false.
    _kingsCup->MatchPlayed(won);
    _goat->MatchPlayed(won);
}

Common::LeaderboardType EventsManager::GetLeaderboardTypeForGameEnd() const {
    return _activeGameEndEventType == Data::EventType::GOAT ? Common::LeaderboardType::GOAT
                                                            : Common::LeaderboardType::KingsCup;
}

std::vector<Data::LeaderboardEntryData> EventsManager::GetLeaderboardEntryDataListForGameEnd() const {
    return Chosen().GetLeaderboardEntryDataList();
}

// Returns a reference because rows held by unique_ptr cannot be copied. A reference already held
// does not follow a later change of the chosen event.
const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>&
EventsManager::GetLeaderboardRewardDataListForGameEnd() const {
    return Chosen().GetLeaderboardRewardDataList();
}

Data::CourtLeaderboardStatisticsConfig EventsManager::GetLeaderboardStatisticsConfigForGameEnd() const {
    return Chosen().GetLeaderboardStatisticsConfig();
}

Platform::DateTime EventsManager::GetLeaderboardNextResetDateForGameEnd() const {
    return Chosen().GetLeaderboardNextResetDate();
}

Platform::DateTime EventsManager::GetLeaderboardRefDateTimeForGameEnd() const {
    return Chosen().GetLeaderboardRefDateTime();
}

Data::LeaderboardEntryData EventsManager::GetCachedPlayerLeaderboardEntryDataForGameEnd() {
    return Chosen().GetCachedPlayerLeaderboardEntryData();
}

}  // namespace Tessaly::Swishvale::Application::Managers
