/*
 * Runs two lobby tabs, the play-area menu and the matchmaking menu, directly from the lobby
 * manager's state. OnCreate builds both controllers inactive, and OnShow sets up popups,
 * subscribes to the lobby and scene events and applies the current tab. From then on a lobby event
 * goes through OnLobbyStateChanged to SetLobbyMenuState, which hides both menus and shows at most
 * one. A change to another scene goes through OnAppSceneChanged to Hide, and OnHide undoes the
 * subscriptions and ends the controllers. Either controller may be null when its view could not be
 * placed, so each use tests it.
 */
#include "lobby/presentation/LobbyTemporaryHost.h"

#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "framework/core/MvcFactory.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/LobbyMenuModels.h"
#include "lobby/presentation/playarea/PlayAreaMenuController.h"
#include "lobby/presentation/playarea/PlayAreaMenuModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "matchmaking/presentation/MatchmakingMenuController.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyTemporaryHost";

// Asks the container on each call and keeps no pointer, so callers must be ready for nullptr, both
// when there is no container and when it has no lobby manager.
Application::Managers::LobbyManager* FindLobby() {
    LobbyManagerContainer* container = LobbyManagerContainer::Instance();
    return container != nullptr ? container->Lobby() : nullptr;
}

}  // namespace

LobbyTemporaryHost::LobbyTemporaryHost() = default;
LobbyTemporaryHost::~LobbyTemporaryHost() = default;

void LobbyTemporaryHost::SetSceneReferences(Platform::SceneObject* popupContainer,
                                            Application::Managers::PopupArea* popupArea) {
    // Both are held weakly because the scene owns them; they are tested again at each use and may
    // be null from the start.
    _popupContainer = Platform::Weak<Platform::SceneObject>(popupContainer);
    _popupArea = Platform::Weak<Application::Managers::PopupArea>(popupArea);
}

void LobbyTemporaryHost::OnCreate() {
    // The container registers itself when it is created, before this object is.
    if (LobbyManagerContainer* container = LobbyManagerContainer::Instance()) {
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "LobbyManagerContainer");
    }
    CreatePlayAreaMenu();
    CreateMatchmakingMenu();
}

void LobbyTemporaryHost::CreatePlayAreaMenu() {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    Platform::Scene* scene = Object().GetScene();
    PlayAreaMenuView* view = scene != nullptr ? factory.PlaceView<PlayAreaMenuView>(*scene) : nullptr;
    // The controller then stays null, and ShowPlayAreaMenu reports the missing view when Home is
    // asked for.
    if (view == nullptr) return;
    view->Object().SetActive(false);
    _playAreaMenuController = factory.CreateController<Lobby::PlayAreaMenuController>(
        factory.CreateModel<PlayAreaMenuModel>(), view);
}

void LobbyTemporaryHost::CreateMatchmakingMenu() {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    Platform::Scene* scene = Object().GetScene();
    Matchmaking::MatchmakingMenuView* view =
        scene != nullptr ? factory.PlaceView<Matchmaking::MatchmakingMenuView>(*scene) : nullptr;
    if (view == nullptr) return;
    view->Object().SetActive(false);
    // This first model is only a placeholder to build the controller with; ShowMatchmakingMenu
    // swaps in a filled one before the menu is shown.
    _matchmakingMenuController = factory.CreateController<Matchmaking::MatchmakingMenuController>(
        factory.CreateModel<Matchmaking::MatchmakingMenuModel>(), view);
}

void LobbyTemporaryHost::OnStart() {
    Show();
}

void LobbyTemporaryHost::OnShow() {
    if (App::AppController* app = App::AppController::Instance()) {
        app->SetAllowReBegin(true);
        app->SetActiveAppState(App::AppState::Lobby);
    } else {
        Core::Missing(OWNER, "OnShow", "AppController");
    }
    // Popups get their container before a tab is shown, so a menu that comes up finds them ready.
    SetUpPopups();

    if (Application::Managers::LobbyManager* lobby = FindLobby()) {
        // Removing before adding leaves one handler even if OnShow runs again; with two, a single
        // event would switch the tab twice.
        lobby->OnLobbyStateChangedEvent.Remove(this, &LobbyTemporaryHost::OnLobbyStateChanged);
        lobby->OnLobbyStateChangedEvent.Add(this, &LobbyTemporaryHost::OnLobbyStateChanged);
        // The event tells only of later changes, so the tab the lobby is already on has to be
        // applied here once.
        SetLobbyMenuState(lobby->LobbyMenu());
    } else {
        Core::Missing(OWNER, "OnShow", "LobbyManager");
    }

    if (App::AppSceneController* scenes = App::AppSceneController::Instance()) {
        scenes->OnAppSceneChanged.Remove(this, &LobbyTemporaryHost::OnAppSceneChanged);
        scenes->OnAppSceneChanged.Add(this, &LobbyTemporaryHost::OnAppSceneChanged);
    } else {
        Core::Missing(OWNER, "OnShow", "AppSceneController");
    }

    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        // Ended last, when the tab is already showing.
        if (transition->AllowEndTransition()) transition->EndTransition();
    }
}

void LobbyTemporaryHost::SetUpPopups() {
    // The area is set up even if the popup manager turns out to be missing below.
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->Init();
    auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    if (popups == nullptr) return Core::Missing(OWNER, "SetUpPopups", "PopupManager");
    // Holds one entry, or none when the container was not set or has gone; the manager is given
    // the list either way, before its Init.
    std::vector<Platform::Transform*> containers;
    if (Platform::SceneObject* container = _popupContainer.Get())
        containers.push_back(&container->GetTransform());
    popups->SetContainer(containers);
    popups->Init();
}

void LobbyTemporaryHost::OnLobbyStateChanged(Core::KEventSender, const LobbyMenuChangedEventArgs& e) {
    SetLobbyMenuState(e.Menu);
}

void LobbyTemporaryHost::SetLobbyMenuState(LobbyMenu menu) {
    // Both menus are hidden whichever was up, so no record of the previous tab is needed. An event
    // for the tab already shown hides it and shows it again: Home followed by Home restarts the
    // play-area menu.
    if (_matchmakingMenuController) _matchmakingMenuController->Hide();
    if (_playAreaMenuController) _playAreaMenuController->Hide();
    switch (menu) {
        case LobbyMenu::Home:
            return ShowPlayAreaMenu();
        case LobbyMenu::Matchmaking:
            return ShowMatchmakingMenu();
        default:
            // The other tabs have no screen here yet.
            return;
    }
}

void LobbyTemporaryHost::ShowPlayAreaMenu() {
    if (!_playAreaMenuController) return Core::Missing(OWNER, "ShowPlayAreaMenu", "PlayAreaMenuView");
    _playAreaMenuController->Show();
}

void LobbyTemporaryHost::ShowMatchmakingMenu() {
    if (!_matchmakingMenuController)
        return Core::Missing(OWNER, "ShowMatchmakingMenu", "MatchmakingMenuView");
    // The controller is kept and only its model replaced. This must come before Show so the menu
    // opens with the current player and opponent.
    _matchmakingMenuController->SetModel(LobbyMenuModels::CreateMatchmakingMenuModel());
    _matchmakingMenuController->Show();
}

void LobbyTemporaryHost::OnAppSceneChanged(Core::KEventSender, const App::AppSceneChangedEventArgs& e) {
    if (e.AppSceneName == App::AppSceneName::Lobby) return;
    // The manager is ended before Hide, so OnHide may no longer find a lobby manager and tests for
    // it.
    if (LobbyManagerContainer* container = LobbyManagerContainer::Instance()) container->DeInit();
    Hide();
}

void LobbyTemporaryHost::OnHide() {
    // Unsubscribing comes before the controllers go, so a lobby event cannot ask for a menu that
    // is being taken down.
    if (Application::Managers::LobbyManager* lobby = FindLobby())
        lobby->OnLobbyStateChangedEvent.Remove(this, &LobbyTemporaryHost::OnLobbyStateChanged);
    if (_matchmakingMenuController) {
        // DeInit needs the live object; the reset then frees it and makes the getter return
        // nullptr.
        _matchmakingMenuController->DeInit();
        _matchmakingMenuController.reset();
    }
    if (_playAreaMenuController) {
        _playAreaMenuController->DeInit();
        _playAreaMenuController.reset();
    }
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->DeInit();
    if (App::AppSceneController* scenes = App::AppSceneController::Instance())
        scenes->OnAppSceneChanged.Remove(this, &LobbyTemporaryHost::OnAppSceneChanged);
}

}  // namespace Tessaly::Swishvale::Lobby
