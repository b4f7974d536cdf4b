#include "app/AppStateNeighbours.h"

#include "app/AppManagerContainer.h"
#include "app/ServiceContainer.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/AdManager.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::App {
namespace {

void Missing(const char* operation, const char* what) {
    Platform::Log::Info("[AppStateManager] - {0}: {1} is missing, skipped", operation, what);
}

// Loads the pack and reports whether the service was still there to load it (a group that
// failed to load is the asset layer's to report; the scene change goes on without it).
Platform::Routine LoadPackRoutine(Platform::Weak<Infrastructure::Services::ResourceService> service,
                                  std::string scene, std::string courtId, std::function<void(bool)> done) {
    if (Infrastructure::Services::ResourceService* live = service.Get())
        co_await Infrastructure::Services::ResourceServiceExtensions::LoadResourcePack(*live, scene, courtId);
    if (done) done(service.Get() != nullptr);
}

}  // namespace

void AppStateNeighbours::Game::QuitGameProcess(Common::MatchType, const std::string&) {
    Missing("QuitGameProcess", "MatchmakingManager");
}

void AppStateNeighbours::Game::ClearDecks() {
    Missing("Clear", "DeckManager");
}

void AppStateNeighbours::Game::SetInitialLobbyMenu(LobbyMenu menu) {
    Lobby::LobbySceneDataStore::InitialLobbyMenu = menu;
}

void AppStateNeighbours::Game::SetInitialHomeMenu(HomeMenu menu) {
    Lobby::LobbySceneDataStore::InitialHomeMenu = menu;
}

void AppStateNeighbours::Game::SetInitialPlayAreaMenu(PlayAreaMenu menu) {
    Lobby::LobbySceneDataStore::InitialPlayAreaMenu = menu;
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
    AppManagerContainer* managers = AppManagerContainer::Instance();
    Application::Managers::AdManager* ad = managers ? managers->AdManager() : nullptr;
    if (ad == nullptr) {
        Missing("OnAdShowing", "AdManager");
        return false;
    }
    return ad->OnAdShowing();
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

void AppStateNeighbours::Game::LoadResourcePack(const std::string& scene, const std::string& courtId,
                                                std::function<void(bool)> done) {
    ServiceContainer* services = ServiceContainer::Instance();
    Infrastructure::Services::ResourceService* resources = services ? services->Resource() : nullptr;
    if (resources == nullptr) {
        Missing("LoadResourcePack", "ResourceService");
        if (done) done(false);
        return;
    }
    // The service hosts the wait: it lives as long as the groups it loads.
    resources->StartRoutine(
        LoadPackRoutine(Platform::Weak<Infrastructure::Services::ResourceService>(resources), scene, courtId,
                        std::move(done)));
}

}  // namespace Tessaly::Swishvale::App
