/*
 * Passes requests on to the other parts of the game: managers in the app container, the lobby's
 * static choices, the analytics and resource services, and the state of the loaded match. Managers
 * and services are looked up again on each call and no pointer to them is kept in a member here. A
 * missing one is reported through Core::Missing() and answered neutrally, for instance with false,
 * default figures or a callback given false; a missing match state is ordinary and goes
 * unreported.
 */
#include "app/AppStateNeighbours.h"

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "cards/application/DeckManager.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/routines/Routine.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/AdManager.h"
#include "app/TutorialHelper.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::App {
namespace {

// Loads the pack and reports whether the service was still there to load it (a group that
// failed to load is the asset layer's to report; the scene change goes on without it).
Platform::Routine LoadPackRoutine(Platform::Weak<Infrastructure::Services::ResourceService> service,
                                  std::string scene, std::string courtId, std::function<void(bool)> done) {
    // Scene, court and callback are by-value parameters, so the coroutine owns them for the whole
    // wait, after the calling function has returned.
    if (Infrastructure::Services::ResourceService* live = service.Get())
        co_await Infrastructure::Services::ResourceServiceExtensions::LoadResourcePack(*live, scene, courtId);
    // Tests the handle a second time: a service that was there at the start but destroyed during
    // the load gives false. An empty callback is allowed and skipped.
    if (done) done(service.Get() != nullptr);
}

}  // namespace

void AppStateNeighbours::Game::QuitGameProcess(Common::MatchType matchType, const std::string& courtId) {
    if (Application::Managers::MatchmakingManager* matchmaking =
            AppManagerContainer::Find<AppManagerSlot::Matchmaking>())
        matchmaking->QuitGameProcess(matchType, courtId);
    else
        Core::Missing("AppStateManager", "QuitGameProcess", "MatchmakingManager");
}

void AppStateNeighbours::Game::ClearDecks() {
    if (Application::Managers::DeckManager* decks = AppManagerContainer::Find<AppManagerSlot::Deck>())
        decks->Clear();
    else
        Core::Missing("AppStateManager", "Clear", "DeckManager");
}

void AppStateNeighbours::Game::SetInitialLobbyMenu(LobbyMenu menu) {
    // Only stores the choice; this call opens no menu and changes no scene.
    Lobby::LobbySceneDataStore::InitialLobbyMenu = menu;
}

void AppStateNeighbours::Game::SetInitialHomeMenu(HomeMenu menu) {
    Lobby::LobbySceneDataStore::InitialHomeMenu = menu;
}

void AppStateNeighbours::Game::SetInitialPlayAreaMenu(PlayAreaMenu menu) {
    Lobby::LobbySceneDataStore::InitialPlayAreaMenu = menu;
}

bool AppStateNeighbours::Game::IsTutorialPartCompleted(Common::TutorialPartId part) {
    return Application::Helpers::TutorialHelper::IsPartCompleted(part, "AppStateManager");
}

std::optional<GameState> AppStateNeighbours::Game::MatchState() {
    // Outside the match scene there is no container, and so no match state.
    Swishvale::Game::GameManagerContainer* container = Swishvale::Game::GameManagerContainer::Instance();
    // The container is tested first because State() is called through it. No container and no
    // state manager give the same empty answer.
    if (container == nullptr || container->State() == nullptr) return std::nullopt;
    // The first State() yields the manager and the second its current GameState, returned as a
    // value inside the optional.
    return container->State()->State();
}

bool AppStateNeighbours::Game::IsAdShowing() {
    Application::Managers::AdManager* ad = AppManagerContainer::Find<AppManagerSlot::Ad>();
    if (ad == nullptr) {
        Core::Missing("AppStateManager", "OnAdShowing", "AdManager");
        // Without the manager the answer is that no advert is showing, the same as when the
        // manager says so itself.
        return false;
    }
    return ad->OnAdShowing();
}

PlayerFigures AppStateNeighbours::Game::ReadPlayerFigures() {
    // Each lookup below stands alone: an absent manager leaves its own figures as constructed and
    // does not stop the others from being read.
    PlayerFigures figures;
    std::string missing;
    // Builds the list for the single report at the end. If only the statistics and character
    // managers are absent, it reads "StatsManager, CharacterManager".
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
        // Taken from the recent data, while the totals around it are career figures.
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
    // Reported once after all four lookups, so several absent managers still make one report.
    if (!missing.empty()) Core::Missing("AppStateManager", "ReadPlayerFigures", missing);
    return figures;
}

void AppStateNeighbours::Game::SendGameplayStart(const FirebaseAnalyticEventData_GameplayStart& record) {
    ServiceContainer* services = ServiceContainer::Instance();
    Infrastructure::Services::Analytics::AnalyticService* analytic =
        services ? services->Get<ServiceSlot::Analytic>() : nullptr;
    // The service can exist without its analytics module, so both are tested; either gap is
    // reported under the service's name.
    if (analytic != nullptr && analytic->FirebaseAnalyticModule() != nullptr)
        analytic->FirebaseAnalyticModule()->GameplayStart(record);
    else
        Core::Missing("AppStateManager", "GameplayStart", "AnalyticService");
    // Not tied to the branch above: this event is attempted whether or not the record was sent.
    if (auto* adjust =
            Infrastructure::Services::Analytics::AnalyticService::Adjust("AppStateManager", "GamePlayStart"))
        adjust->GamePlayStart();
}

void AppStateNeighbours::Game::LoadResourcePack(const std::string& scene, const std::string& courtId,
                                                std::function<void(bool)> done) {
    ServiceContainer* services = ServiceContainer::Instance();
    Infrastructure::Services::ResourceService* resources =
        services ? services->Get<ServiceSlot::Resource>() : nullptr;
    if (resources == nullptr) {
        Core::Missing("AppStateManager", "LoadResourcePack", "ResourceService");
        // The callback is still answered, so a caller waiting on it is not left hanging. It runs
        // before this method returns, so whatever it touches must be set up before the call.
        if (done) done(false);
        return;
    }
    // The service hosts the wait: it lives as long as the groups it loads.
    resources->StartRoutine(
        LoadPackRoutine(Platform::Weak<Infrastructure::Services::ResourceService>(resources), scene, courtId,
                        std::move(done)));
}

}  // namespace Tessaly::Swishvale::App
