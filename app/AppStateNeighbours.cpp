#include "app/AppStateNeighbours.h"

#include "app/ServiceContainer.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticService.h"

namespace Tessaly::Swishvale::App {
namespace {

void Missing(const char* operation, const char* what) {
    Platform::Log::Info("[AppStateManager] - {0}: {1} is missing, skipped", operation, what);
}

}  // namespace

void AppStateNeighbours::Game::QuitGameProcess(Common::MatchType, const std::string&) {
    Missing("QuitGameProcess", "MatchmakingManager");
}

void AppStateNeighbours::Game::ClearDecks() {
    Missing("Clear", "DeckManager");
}

void AppStateNeighbours::Game::SetInitialLobbyMenu(LobbyMenu) {
    Missing("InitialLobbyMenu", "LobbySceneDataStore");
}

void AppStateNeighbours::Game::SetInitialHomeMenu(HomeMenu) {
    Missing("InitialHomeMenu", "LobbySceneDataStore");
}

void AppStateNeighbours::Game::SetInitialPlayAreaMenu(PlayAreaMenu) {
    Missing("InitialPlayAreaMenu", "LobbySceneDataStore");
}

bool AppStateNeighbours::Game::IsTutorialPartCompleted(Common::TutorialPartId) {
    Missing("IsPartCompleted", "TutorialHelper");
    return false;
}

std::optional<GameState> AppStateNeighbours::Game::MatchState() {
    Missing("State", "GameManagerContainer");
    return std::nullopt;
}

bool AppStateNeighbours::Game::IsAdShowing() {
    Missing("OnAdShowing", "AdManager");
    return false;
}

PlayerFigures AppStateNeighbours::Game::ReadPlayerFigures() {
    Missing("ReadPlayerFigures", "LevelManager, StatsManager, CurrencyManager and CharacterManager");
    return {};
}

void AppStateNeighbours::Game::SendGameplayStart(const FirebaseAnalyticEventData_GameplayStart& record) {
    ServiceContainer* services = ServiceContainer::Instance();
    Infrastructure::Services::Analytics::AnalyticService* analytic =
        services ? services->Analytic() : nullptr;
    if (analytic != nullptr && analytic->FirebaseAnalyticModule() != nullptr)
        analytic->FirebaseAnalyticModule()->GameplayStart(record);
    else
        Missing("GameplayStart", "AnalyticService");
    Missing("GamePlayStart", "AdjustAnalyticModule");
}

void AppStateNeighbours::Game::LoadResourcePack(const std::string&, const std::string&,
                                                std::function<void(bool)> done) {
    Missing("LoadResourcePack", "ResourceService");
    if (done) done(false);
}

}  // namespace Tessaly::Swishvale::App
