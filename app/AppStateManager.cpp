#include "app/AppStateManager.h"

#include <utility>

#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateDataRepository.h"
#include "app/Config.h"
#include "app/IAppController.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::App {
namespace {

constexpr const char* LOBBY_COURT = "-1";

// The app-state repository's record, or nullptr (logged) before the repositories are made
// or while its collection is not loaded.
Data::AppStateData* AppStateRecord(const char* operation) {
    Data::AppStateDataRepository* repository = RepositoryContainer::Instance().Get<RepositorySlot::AppState>();
    auto* collection = repository ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Platform::Log::Error("[AppStateManager] - {0}: the app-state data is not loaded", operation);
        return nullptr;
    }
    return &collection->AppStateData;
}

void SaveAppState() {
    if (Data::AppStateDataRepository* repository = RepositoryContainer::Instance().Get<RepositorySlot::AppState>())
        repository->Save();
}

}  // namespace

void AppStateManager::OnRegister() {
    IAppController* controller = IAppController::Instance();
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
    IsGiveBoxRewardResponseSucceeded = false;
    IsGiveBoxRewardSucceeded = false;
    CurrentCourtGameEndDroppedBoxId.clear();
    CurrentCourtGameEndDroppedBoxInstanceId.clear();
}

// --- scene changes ---

bool AppStateManager::BeginSceneOperation(const char* operation) {
    const AppSceneController* scenes = AppSceneController::Instance();
    if (_isWaitingForPack || (scenes != nullptr && scenes->IsSceneChangePending())) {
        Platform::Log::Warning("[AppStateManager] - {0}: a scene change is under way, ignored", operation);
        return false;
    }
    return true;
}

void AppStateManager::ChangeSceneAfterPack(const char* operation, const std::string& packScene,
                                           const std::string& courtId, const std::string& targetScene) {
    _isWaitingForPack = true;
    Platform::Weak<AppStateManager> self(this);
    _neighbours->LoadResourcePack(packScene, courtId, [self, operation, targetScene](bool loaded) {
        AppStateManager* manager = self.Get();
        if (manager == nullptr) return;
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

void AppStateManager::SetLobbyMenus(HomeMenu home, PlayAreaMenu playArea, LobbyMenu lobby) {
    _neighbours->SetInitialHomeMenu(home);
    _neighbours->SetInitialPlayAreaMenu(playArea);
    _neighbours->SetInitialLobbyMenu(lobby);
}

void AppStateManager::StartGame() {
    if (!HasCurrentMatch("StartGame") || !BeginSceneOperation("StartGame")) return;
    ChangeSceneAfterPack("StartGame", AppSceneName::Game, _currentGameplayModeConfigData->CourtId,
                         AppSceneName::Game);
}

void AppStateManager::RestartGame() {
    if (!HasCurrentMatch("RestartGame") || !BeginSceneOperation("RestartGame")) return;
    _neighbours->ClearDecks();
    SendGameplayStart(_gameId, std::string(Platform::EnumName(_currentGameplayModeConfigData->MatchType)),
                      _currentGameplayModeConfigData->CourtId, PlayStartStateId::Rematch);
    _neighbours->SetInitialLobbyMenu(LobbyMenu::Matchmaking);
    ChangeSceneAfterPack("RestartGame", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::QuitGame() {
    if (!HasCurrentMatch("QuitGame") || !BeginSceneOperation("QuitGame")) return;
    _neighbours->QuitGameProcess(_currentGameplayModeConfigData->MatchType,
                                 _currentGameplayModeConfigData->CourtId);
    ReturnToHomeMenu();
}

void AppStateManager::ReturnToHomeMenu() {
    if (!BeginSceneOperation("ReturnToHomeMenu")) return;
    _currentGameplayModeConfigData.reset();
    _neighbours->ClearDecks();
    SetLobbyMenus(HomeMenu::Main, PlayAreaMenu::Main, LobbyMenu::Home);
    ChangeSceneAfterPack("ReturnToHomeMenu", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::StopGame() {
    if (!BeginSceneOperation("StopGame")) return;
    _currentGameplayModeConfigData.reset();
    _neighbours->ClearDecks();
    SetLobbyMenus(HomeMenu::PlayArea, PlayAreaMenu::NormalMode, LobbyMenu::Home);
    ChangeScene("StopGame", AppSceneName::Lobby);
}

void AppStateManager::StopTutorial() {
    if (!BeginSceneOperation("StopTutorial")) return;
    ChangeSceneAfterPack("StopTutorial", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::StartTraining() {
    if (!BeginSceneOperation("StartTraining")) return;
    _gameId = Platform::Random::PerLaunch().NewGuid();
    SendGameplayStart(_gameId, TrainingConfig::TRAINING_GAME_MODE, TrainingConfig::TRAINING_COURT_ID,
                      PlayStartStateId::CourtPlay);
    ChangeSceneAfterPack("StartTraining", AppSceneName::Training, LOBBY_COURT, AppSceneName::Training);
}

void AppStateManager::StopTraining() {
    if (!BeginSceneOperation("StopTraining")) return;
    SetLobbyMenus(HomeMenu::Main, PlayAreaMenu::Main, LobbyMenu::Home);
    ChangeSceneAfterPack("StopTraining", AppSceneName::Lobby, LOBBY_COURT, AppSceneName::Lobby);
}

void AppStateManager::SendGameplayStart(const std::string& gameId, const std::string& gameMode,
                                        const std::string& courtId, PlayStartStateId state) {
    const PlayerFigures figures = _neighbours->ReadPlayerFigures();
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
    _neighbours->SendGameplayStart(record);
}

bool AppStateManager::IsMatchEndRequestSucceeded() {
    if (!_neighbours->IsTutorialPartCompleted(Common::TutorialPartId::Box)) return true;
    if (!IsGiveBoxRewardResponseSucceeded) return false;
    if (IsGiveBoxRewardSucceeded) return !CurrentCourtGameEndDroppedBoxInstanceId.empty();
    return !CurrentCourtGameEndDroppedBoxId.empty();
}

// --- a match left by leaving the app ---

void AppStateManager::CheckAppStateForQuitGameWhilePlaying() {
    if (Data::AppStateData* record = AppStateRecord("CheckAppStateForQuitGameWhilePlaying")) {
        if (record->QuitInfoData) {
            const Data::GameQuitInfoData quit = *record->QuitInfoData;
            _neighbours->QuitGameProcess(quit.MatchType, quit.CourtId.value_or(""));
        }
    }
    ClearQuitInfoData();
}

bool AppStateManager::IsCurrentScene(const std::string& scene) const {
    const AppSceneController* scenes = AppSceneController::Instance();
    return scenes != nullptr && scenes->CurrentAppScene() == scene;
}

bool AppStateManager::AllowQuitGameWhilePlaying() {
    if (!IsCurrentScene(AppSceneName::Game)) return false;
    const std::optional<GameState> state = _neighbours->MatchState();
    return state.has_value() && *state != GameState::Ended;
}

void AppStateManager::QuitGameWhilePlaying() {
    if (!HasCurrentMatch("QuitGameWhilePlaying")) return;
    Data::AppStateData* record = AppStateRecord("QuitGameWhilePlaying");
    if (record == nullptr) return;
    Data::GameQuitInfoData quit;
    quit.MatchType = _currentGameplayModeConfigData->MatchType;
    quit.CourtId = _currentGameplayModeConfigData->CourtId;
    record->QuitInfoData = quit;
    SaveAppState();
}

void AppStateManager::ClearQuitInfoData() {
    Data::AppStateData* record = AppStateRecord("ClearQuitInfoData");
    if (record == nullptr) return;
    record->QuitInfoData.reset();
    SaveAppState();
}

bool AppStateManager::AllowResetAppByTime() const {
    return Platform::DateTime::UtcNow().SecondsSince(_appLastMinimizedDateTime) >=
           static_cast<double>(Config::GAME_RESET_QUIT_TIME_THRESHOLD);
}

void AppStateManager::OnAppExit(Core::KEventSender, const AppExitEventArgs&) {
    _appLastMinimizedDateTime = Platform::DateTime::UtcNow();
    if (AllowQuitGameWhilePlaying()) QuitGameWhilePlaying();
}

void AppStateManager::OnAppEnter(Core::KEventSender, const AppEnterEventArgs& e) {
    if (!IsCurrentScene(AppSceneName::Game)) return;
    // Kept as the game has it: a match that has already ended (its end screen) is still
    // restarted after a long absence, since the scene is still the match.
    if (!AllowResetAppByTime() || _neighbours->IsAdShowing() || e.AdStateActive) {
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
