/*
 * Carries out the player's moves between lobby, match and training, and keeps a saved note of a
 * match left by leaving the app. A move passes the guard in BeginSceneOperation(), does its own
 * first steps, waits for an asset pack and then asks the scene controller for the scene;
 * StopGame() skips the pack. StartGame(), RestartGame(), QuitGame() and QuitGameWhilePlaying()
 * need the mode record that OnStartMatchmaking() stores. Leaving the app writes the note,
 * returning to the match either clears it or resets the app with the note still saved, and the
 * next begin counts it.
 */
#include "app/AppStateManager.h"

#include <utility>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateDataRepository.h"
#include "app/Config.h"
#include "app/IAppController.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "cards/application/DeckManager.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/routines/Routine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/PlayStartStateId.h"
#include "services/application/ads/AdManager.h"
#include "tutorial/application/data/TrainingConfig.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::App {

using Data::GameplayModeConfigData;
using Data::TrainingConfig;
using Game::GameState;
using Infrastructure::Services::ResourceService;
using Infrastructure::Services::Analytics::AnalyticService;
using Infrastructure::Services::Analytics::FirebaseAnalyticEventData_GameplayStart;
using Infrastructure::Services::Analytics::PlayStartStateId;
using Lobby::HomeMenu;
using Lobby::LobbyMenu;
using Lobby::PlayAreaMenu;

namespace {

// Passed as the court id when the pack is for the lobby or the training scene; StartGame() passes
// the court of the mode record instead.
constexpr const char* LOBBY_COURT = "-1";

// The player's figures the match-start analytics carry.
struct PlayerFigures {
    int Xp = 0;
    int Level = 0;
    int TotalMatchCount = 0;
    int WinCount = 0;
    int LostCount = 0;
    int WinStreak = 0;
    int TotalUniqueWinStreakCount = 0;
    int MaxScored = 0;
    int RegisterDayCount = 0;
    int Coins = 0;
    std::string CharacterName;
};

// The app-state repository's record, or nullptr (logged) before the repositories are made
// or while its collection is not loaded.
Data::AppStateData* AppStateRecord(const char* operation) {
    Data::AppStateDataRepository* repository = RepositoryContainer::Instance().Get<RepositorySlot::AppState>();
    auto* collection = repository ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Platform::Log::Error("[AppStateManager] - {0}: the app-state data is not loaded", operation);
        return nullptr;
    }
    // Points into the repository's own collection, so what a caller writes through it is what
    // SaveAppState() then saves. Callers fetch it for each operation and do not keep it.
    return &collection->AppStateData;
}

void SaveAppState() {
    // A missing repository is passed over without a log line, because the callers get here only
    // after AppStateRecord() has returned a record.
    if (Data::AppStateDataRepository* repository = RepositoryContainer::Instance().Get<RepositorySlot::AppState>())
        repository->Save();
}

// Counts a match the player left as played and lost.
void QuitGameProcess(Common::MatchType matchType, const std::string& courtId) {
    if (auto* matchmaking = Need<AppManagerSlot::Matchmaking>("AppStateManager", "QuitGameProcess"))
        matchmaking->QuitGameProcess(matchType, courtId);
}

// Empties both match decks.
void ClearDecks() {
    if (auto* decks = Need<AppManagerSlot::Deck>("AppStateManager", "Clear")) decks->Clear();
}

// The state of the loaded match: none outside the match scene (no container) or without its
// state manager.
std::optional<GameState> MatchState() {
    Game::GameStateManager* state = Game::GameManagerContainer::Find<Game::MatchManagerSlot::State>();
    // A missing state manager is an ordinary answer here, so nothing is logged;
    // AllowQuitGameWhilePlaying() reads it as no running match.
    if (state == nullptr) return std::nullopt;
    return state->State();
}

// A rewarded or interstitial advert is showing; false without the advert manager.
bool IsAdShowing() {
    auto* ad = Need<AppManagerSlot::Ad>("AppStateManager", "OnAdShowing");
    return ad != nullptr && ad->OnAdShowing();
}

// Level, experience, career statistics, registration day, coins and the equipped character's
// name; the managers missing are named in one skip line.
PlayerFigures ReadPlayerFigures() {
    // Figures whose manager is absent keep their defaults, zero or empty text, so the match-start
    // event still goes out with the rest.
    PlayerFigures figures;
    std::string missing;
    // Puts a comma before every name but the first: with the level and currency managers absent
    // the text becomes "LevelManager, CurrencyManager".
    const auto add = [&missing](const char* name) {
        missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    if (Application::Managers::LevelManager* level = AppManagerContainer::Find<AppManagerSlot::Level>()) {
        figures.Level = level->Level();
        figures.Xp = level->Xp();
    } else {
        add("LevelManager");
    }
    if (Application::Managers::StatsManager* stats = AppManagerContainer::Find<AppManagerSlot::Stats>()) {
        const Data::StatsData& record = stats->Stats();
        figures.TotalMatchCount = record.CareerData.TotalMatchCount;
        figures.WinCount = record.CareerData.WinCount;
        figures.LostCount = record.CareerData.LostCount;
        // The streak comes from the recent data, unlike the other figures read from this record,
        // which come from the career data.
        figures.WinStreak = record.RecentData.WinStreak;
        figures.TotalUniqueWinStreakCount = record.CareerData.TotalUniqueWinStreakCount;
        figures.MaxScored = record.CareerData.MaxScored;
        figures.RegisterDayCount = Application::Managers::StatsCareerDataHelper::GetRegisterDayCount();
    } else {
        add("StatsManager");
    }
    if (Application::Managers::CurrencyManager* currency =
            AppManagerContainer::Find<AppManagerSlot::Currency>())
        figures.Coins = currency->Coin().Value;
    else
        add("CurrencyManager");
    if (const auto* characters = AppManagerContainer::Find<AppManagerSlot::Character>())
        figures.CharacterName = characters->EquippedCharacterName();
    else
        add("CharacterManager");
    if (!missing.empty()) Core::Missing("AppStateManager", "ReadPlayerFigures", missing);
    return figures;
}

// Sends the record through the analytics module, then the attribution match-start event.
void SendGameplayStartRecord(const FirebaseAnalyticEventData_GameplayStart& record) {
    ServiceContainer* services = ServiceContainer::Instance();
    AnalyticService* analytic = services ? services->Get<ServiceSlot::Analytic>() : nullptr;
    if (analytic != nullptr && analytic->FirebaseAnalyticModule() != nullptr)
        analytic->FirebaseAnalyticModule()->GameplayStart(record);
    else
        Core::Missing("AppStateManager", "GameplayStart", "AnalyticService");
    // Tried even when the send above was skipped, as neither event depends on the other.
    if (auto* adjust = AnalyticService::Adjust("AppStateManager", "GamePlayStart")) adjust->GamePlayStart();
}

// Loads the pack and reports whether the service was still there to load it (a group that
// failed to load is the asset layer's to report; the scene change goes on without it).
Platform::Routine LoadPackRoutine(Platform::Weak<ResourceService> service, std::string scene,
                                  std::string courtId, std::function<void(bool)> done) {
    // The strings and the callback are taken by value, so they live in the coroutine across the
    // wait; references could outlast what the caller passed.
    if (ResourceService* live = service.Get())
        co_await Infrastructure::Services::ResourceServiceExtensions::LoadResourcePack(*live, scene, courtId);
    // The handle is asked again because the service may have gone during the wait, and an answer
    // from before it would be stale.
    if (done) done(service.Get() != nullptr);
}

// Loads the asset pack of a scene and court; `done` runs once, when the load has ended, with
// whether it loaded (at once, false, without the resource service).
void LoadResourcePack(const std::string& scene, const std::string& courtId, std::function<void(bool)> done) {
    ResourceService* resources = Need<ServiceSlot::Resource>("AppStateManager", "LoadResourcePack");
    if (resources == nullptr) {
        // Here the callback runs before this function returns, so a caller must have its own state
        // ready before it asks for the load.
        if (done) done(false);
        return;
    }
    // The service hosts the wait: it lives as long as the groups it loads.
    resources->StartRoutine(
        LoadPackRoutine(Platform::Weak<ResourceService>(resources), scene, courtId, std::move(done)));
}

}  // namespace

void AppStateManager::OnRegister() {
    IAppController* controller = IAppController::Instance();
    // Without the controller neither event is subscribed, so no quit is noted on exit and no
    // absence is checked on return.
    if (controller == nullptr) {
        Core::Missing("AppStateManager", "OnRegister", "AppController");
        return;
    }
    _subscriptions.Add(controller->OnAppEnterEvent(), this, &AppStateManager::OnAppEnter);
    _subscriptions.Add(controller->OnAppExitEvent(), this, &AppStateManager::OnAppExit);
}

void AppStateManager::OnUnRegister() {
    // The restart unregisters every manager twice; clearing again does nothing.
    _subscriptions.Clear();
    if (IAppController::Instance() == nullptr)
        Core::Missing("AppStateManager", "OnUnRegister", "AppController");
}

void AppStateManager::OnStartMatchmaking(const GameplayModeConfigData& gameplayModeConfigData) {
    _currentGameplayModeConfigData = gameplayModeConfigData;
    _gameId = Platform::Random::PerLaunch().NewGuid();
    // Clearing the box fields for each new match keeps IsMatchEndRequestSucceeded() from answering
    // with the reply to the previous one.
    IsGiveBoxRewardResponseSucceeded = false;
    IsGiveBoxRewardSucceeded = false;
    CurrentCourtGameEndDroppedBoxId.clear();
    CurrentCourtGameEndDroppedBoxInstanceId.clear();
}

// --- scene changes ---

bool AppStateManager::BeginSceneOperation(const char* operation) {
    // Covers both halves of a move: the wait for the pack, tracked by this manager, and the scene
    // change after it, reported by the controller. Without a controller only the first half is
    // tested. Nothing is reserved here; the flag is set later, in ChangeSceneAfterPack().
    const AppSceneController* scenes = AppSceneController::Instance();
    if (_isWaitingForPack || (scenes != nullptr && scenes->IsSceneChangePending())) {
        Platform::Log::Warning("[AppStateManager] - {0}: a scene change is under way, ignored", operation);
        return false;
    }
    return true;
}

void AppStateManager::ChangeSceneAfterPack(const char* operation, const std::string& packScene,
                                           const std::string& courtId, const std::string& targetScene) {
    // Must be set before the load is requested. Without the resource service the callback runs
    // inside that call and clears the flag; setting it afterwards would leave it true and block
    // every later move.
    _isWaitingForPack = true;
    // The manager may be destroyed while the pack loads, and the weak handle then makes the late
    // callback do nothing. The callback keeps `operation` as a bare pointer, so callers must pass
    // text that outlives the load, such as a string literal.
    Platform::Weak<AppStateManager> self(this);
    LoadResourcePack(packScene, courtId, [self, operation, targetScene](bool loaded) {
        AppStateManager* manager = self.Get();
        if (manager == nullptr) return;
        // Cleared before the result is looked at, so a failed load does not keep the next
        // operation from starting.
        manager->_isWaitingForPack = false;
        if (!loaded) {
            Platform::Log::Error("[AppStateManager] - {0}: the resource pack did not load (Scene: {1})",
                                 operation, targetScene);
            return;
        }
        manager->ChangeScene(operation, targetScene);
    });
}

void AppStateManager::ChangeScene(const char* operation, const std::string& scene) {
    AppSceneController* scenes = AppSceneController::Instance();
    if (scenes == nullptr) {
        Core::Missing("AppStateManager", operation, "AppSceneController");
        return;
    }
    scenes->ChangeSceneAsync(scene, 0.0f);
}

bool AppStateManager::HasCurrentMatch(const char* operation) const {
    if (_currentGameplayModeConfigData) return true;
    Platform::Log::Error("[AppStateManager] - {0}: no match is in progress", operation);
    return false;
}

// Writes all three choices together, so none is left over from an earlier move. RestartGame() sets
// the lobby menu alone and leaves the other two as they were.
void AppStateManager::SetLobbyMenus(HomeMenu home, PlayAreaMenu playArea, LobbyMenu lobby) {
    Lobby::LobbySceneDataStore::InitialHomeMenu = home;
    Lobby::LobbySceneDataStore::InitialPlayAreaMenu = playArea;
    Lobby::LobbySceneDataStore::InitialLobbyMenu = lobby;
}

void AppStateManager::StartGame() {
    // The match is tested first, so a call without one logs that single reason. Past this line the
    // optional holds a value, which the dereference below relies on.
    if (!HasCurrentMatch("StartGame") || !BeginSceneOperation("StartGame")) return;
    ChangeSceneAfterPack("StartGame", AppSceneName::Game, _currentGameplayModeConfigData->CourtId,
                         AppSceneName::Game);
}

void AppStateManager::RestartGame() {
    if (!HasCurrentMatch("RestartGame") || !BeginSceneOperation("RestartGame")) return;
    ClearDecks();
    // Sent with the current id, since a new one is made only when matchmaking starts again. The
    // mode goes out as the name of its enum value. This step and the deck clearing are not undone
    // if the pack then fails to load.
    SendGameplayStart(_gameId, std::string(Platform::EnumName(_currentGameplayModeConfigData->MatchType)),
                      _currentGameplayModeConfigData->CourtId, PlayStartStateId::Rematch);
    Lobby::LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Matchmaking;
    ChangeSceneAfterPack("RestartGame", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::QuitGame() {
    if (!HasCurrentMatch("QuitGame") || !BeginSceneOperation("QuitGame")) return;
    // Has to come before ReturnToHomeMenu(), which drops the mode record that both arguments are
    // read from. The guard is tested above as well as in that method, so a refused quit is not
    // counted as a loss.
    QuitGameProcess(_currentGameplayModeConfigData->MatchType, _currentGameplayModeConfigData->CourtId);
    ReturnToHomeMenu();
}

void AppStateManager::ReturnToHomeMenu() {
    if (!BeginSceneOperation("ReturnToHomeMenu")) return;
    // With the record gone, HasCurrentMatch() fails until a mode record is set again. Leaving the
    // app during the pack wait therefore writes no quit note, even while the match scene is still
    // current.
    _currentGameplayModeConfigData.reset();
    ClearDecks();
    SetLobbyMenus(HomeMenu::Main, PlayAreaMenu::Main, LobbyMenu::Home);
    ChangeSceneAfterPack("ReturnToHomeMenu", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::StopGame() {
    if (!BeginSceneOperation("StopGame")) return;
    _currentGameplayModeConfigData.reset();
    ClearDecks();
    SetLobbyMenus(HomeMenu::PlayArea, PlayAreaMenu::NormalMode, LobbyMenu::Home);
    // Goes straight to the controller and never sets the waiting flag, so until the lobby arrives
    // only the controller's pending test holds back another operation.
    ChangeScene("StopGame", AppSceneName::Lobby);
}

void AppStateManager::StopTutorial() {
    if (!BeginSceneOperation("StopTutorial")) return;
    // Leaves the mode record, the decks and the lobby's initial menus as they are; only the scene
    // changes.
    ChangeSceneAfterPack("StopTutorial", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::StartTraining() {
    if (!BeginSceneOperation("StartTraining")) return;
    // Training does not pass through OnStartMatchmaking(), so it makes its own id here. The mode
    // record is neither needed nor set.
    _gameId = Platform::Random::PerLaunch().NewGuid();
    SendGameplayStart(_gameId, TrainingConfig::TRAINING_GAME_MODE, TrainingConfig::TRAINING_COURT_ID,
                      PlayStartStateId::CourtPlay);
    // The pack is requested with the lobby's court id, while the analytics above carry the
    // training court's id.
    ChangeSceneAfterPack("StartTraining", AppSceneName::Training, LOBBY_COURT, AppSceneName::Training);
}

void AppStateManager::StopTraining() {
    if (!BeginSceneOperation("StopTraining")) return;
    SetLobbyMenus(HomeMenu::Main, PlayAreaMenu::Main, LobbyMenu::Home);
    ChangeSceneAfterPack("StopTraining", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::SendGameplayStart(const std::string& gameId, const std::string& gameMode,
                                        const std::string& courtId, PlayStartStateId state) {
    // The figures are read at the moment of sending. Id, mode and court come from the caller
    // instead, because a training run has no mode record to take them from.
    const PlayerFigures figures = ReadPlayerFigures();
    FirebaseAnalyticEventData_GameplayStart record;
    record.GameId = gameId;
    record.GameMode = gameMode;
    record.Court_Id = courtId;
    record.PlayStartState = state;
    record.TotalXp = figures.Xp;
    record.Level = figures.Level;
    record.MatchCount = figures.TotalMatchCount;
    record.WinCount = figures.WinCount;
    record.LoseCount = figures.LostCount;
    record.WinStreak = figures.WinStreak;
    record.TotalUniqueWinStreakCount = figures.TotalUniqueWinStreakCount;
    record.BestScore = figures.MaxScored;
    record.RegistrationDay = figures.RegisterDayCount;
    record.SoftCurrency = figures.Coins;
    record.CharacterName = figures.CharacterName;
    SendGameplayStartRecord(record);
}

bool AppStateManager::IsMatchEndRequestSucceeded() {
    if (!Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box,
                                                               "AppStateManager"))
        return true;
    // Until the reply flag is set the answer is false. After that the reward flag picks which id
    // must be filled: the instance id when it is true, the plain box id when it is false. With the
    // reward flag true, a plain id of "7" and an empty instance id, the result is still false.
    if (!IsGiveBoxRewardResponseSucceeded) return false;
    if (IsGiveBoxRewardSucceeded) return !CurrentCourtGameEndDroppedBoxInstanceId.empty();
    return !CurrentCourtGameEndDroppedBoxId.empty();
}

// --- a match left by leaving the app ---

void AppStateManager::CheckAppStateForQuitGameWhilePlaying() {
    if (Data::AppStateData* record = AppStateRecord("CheckAppStateForQuitGameWhilePlaying")) {
        if (record->QuitInfoData) {
            // The copy keeps these values independent of the saved record while the matchmaking
            // manager runs. A note without a court is still counted, with an empty court id.
            const Data::GameQuitInfoData quit = *record->QuitInfoData;
            QuitGameProcess(quit.MatchType, quit.CourtId.value_or(""));
        }
    }
    // Runs after the count, because a note left in place would be counted again at the next begin.
    // It also runs when there was no note, so a begin with loaded data saves either way.
    ClearQuitInfoData();
}

bool AppStateManager::IsCurrentScene(const std::string& scene) const {
    const AppSceneController* scenes = AppSceneController::Instance();
    return scenes != nullptr && scenes->CurrentAppScene() == scene;
}

bool AppStateManager::AllowQuitGameWhilePlaying() {
    if (!IsCurrentScene(AppSceneName::Game)) return false;
    const std::optional<GameState> state = MatchState();
    // The state is tested for presence before it is read; with no state there is no match to quit.
    return state.has_value() && *state != GameState::Ended;
}

void AppStateManager::QuitGameWhilePlaying() {
    if (!HasCurrentMatch("QuitGameWhilePlaying")) return;
    Data::AppStateData* record = AppStateRecord("QuitGameWhilePlaying");
    if (record == nullptr) return;
    // The match is only noted here, not counted, since the player may return soon enough to go on
    // playing; OnAppEnter() then drops the note.
    Data::GameQuitInfoData quit;
    quit.MatchType = _currentGameplayModeConfigData->MatchType;
    quit.CourtId = _currentGameplayModeConfigData->CourtId;
    record->QuitInfoData = quit;
    // Saved at once because a mobile system can end an app in the background without running any
    // more of its code.
    SaveAppState();
}

void AppStateManager::ClearQuitInfoData() {
    Data::AppStateData* record = AppStateRecord("ClearQuitInfoData");
    if (record == nullptr) return;
    record->QuitInfoData.reset();
    SaveAppState();
}

bool AppStateManager::AllowResetAppByTime() const {
    // The limit itself is enough: with a threshold of 30 s, 29 s away gives false and 30 s gives
    // true. Both times are UTC, so a change of time zone while away has no effect.
    return Platform::DateTime::UtcNow().SecondsSince(_appLastMinimizedDateTime) >=
           static_cast<double>(Config::GAME_RESET_QUIT_TIME_THRESHOLD);
}

void AppStateManager::OnAppExit(Core::KEventSender, const AppExitEventArgs&) {
    // Taken on every exit, whatever the scene, as AllowResetAppByTime() measures from it.
    _appLastMinimizedDateTime = Platform::DateTime::UtcNow();
    if (AllowQuitGameWhilePlaying()) QuitGameWhilePlaying();
}

void AppStateManager::OnAppEnter(Core::KEventSender, const AppEnterEventArgs& e) {
    // Outside the match scene there is neither a reset nor a note to drop, as OnAppExit() writes
    // one only while that scene is current.
    if (!IsCurrentScene(AppSceneName::Game)) return;
    // Kept as the game has it: a match that has already ended (its end screen) is still
    // restarted after a long absence, since the scene is still the match.
    if (!AllowResetAppByTime() || IsAdShowing() || e.AdStateActive) {
        // One reason is enough to stay in the match: a short absence, an advert showing, or the
        // event's own advert flag. After 45 s away with an advert showing, the match goes on and
        // the note is dropped, so it is not counted as lost.
        ClearQuitInfoData();
        return;
    }
    // The quit record stays saved; the next launch counts it.
    if (IAppController* controller = IAppController::Instance()) {
        controller->ResetApp();
        return;
    }
    Core::Missing("AppStateManager", "OnAppEnter", "AppController");
}

}  // namespace Tessaly::Swishvale::App
