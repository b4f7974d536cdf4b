/*
 * Runs the lobby's menus: four built-in controllers, plus the menus declared for the tab area and
 * for the store overlay. OnInit builds them and OnDeInit ends them. In between, the lobby
 * manager's events drive the screen: a tab change hides the menus and shows the chosen one, and a
 * store change opens or closes the overlay without switching the tab. Each use of the view is
 * null-checked, so the menus are made even without one.
 */
#include "lobby/presentation/LobbyController.h"

#include "app/Need.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/LobbyMenuModels.h"
#include "lobby/presentation/home/HomeMenuController.h"
#include "lobby/presentation/home/HomeMenuModel.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "lobby/presentation/profile/ProfileMenuController.h"
#include "lobby/presentation/settings/SettingsMenuView.h"
#include "matchmaking/presentation/MatchmakingMenuController.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "platform/scene/SceneObject.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyController";

}  // namespace

LobbyController::LobbyController() = default;
LobbyController::~LobbyController() = default;

void LobbyController::OnInit() {
    // Registered before the inner menus are built, so it is already set while they are being made.
    _instance = Platform::Weak<LobbyController>(this);
    InitializeInnerMVCs();
}

void LobbyController::InitializeInnerMVCs() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    LobbyView* view = View();
    _homeMenuController = factory.CreateController<Lobby::HomeMenuController>(
        factory.CreateModel<HomeMenuModel>(), view != nullptr ? view->HomeMenuView() : nullptr);
    _profileMenuController = factory.CreateController<Lobby::ProfileMenuController>(
        factory.CreateModel<ProfileMenuModel>(), view != nullptr ? view->ProfileMenuView() : nullptr);
    _matchmakingMenuController = factory.CreateController<Matchmaking::MatchmakingMenuController>(
        factory.CreateModel<Matchmaking::MatchmakingMenuModel>(),
        view != nullptr ? view->MatchmakingMenuView() : nullptr);
    _settingsMenuController = factory.CreateController<Lobby::SettingsMenuController>(
        factory.CreateModel<SettingsMenuModel>(), view != nullptr ? view->SettingsMenuView() : nullptr);
    _storeMenus = MakeMenus(Tessaly::UI::ScreenPlace::LobbyStoreBackdrop);
    _tabMenus = MakeMenus(Tessaly::UI::ScreenPlace::LobbyTabs);
}

// Makes one menu for each declaration at this place that has a MakeMenu and skips the rest. The
// declaration is kept beside its menu as a plain pointer, so it must outlive the menu;
// SetLobbyMenuState later matches tabs by its Order.
std::vector<LobbyController::DeclaredMenu> LobbyController::MakeMenus(Tessaly::UI::ScreenPlace place) const {
    // Made also without a view, as the lobby's own tabs are.
    LobbyView* view = View();
    std::vector<DeclaredMenu> menus;
    for (const auto* declaration : Tessaly::UI::ScreenPartRegistry::Declared().For(place))
        if (declaration->MakeMenu != nullptr)
            menus.push_back({declaration, declaration->MakeMenu(
                                              view != nullptr ? view->PlacedObject(*declaration) : nullptr)});
    return menus;
}

void LobbyController::OnDeInit() {
    // The instance may already belong to another controller, which must stay registered.
    if (_instance.Get() == this) _instance = {};
    DeInitializeInnerMVCs();
}

void LobbyController::DeInitializeInnerMVCs() {
    if (_homeMenuController) _homeMenuController->DeInit();
    if (_profileMenuController) _profileMenuController->DeInit();
    if (_matchmakingMenuController) _matchmakingMenuController->DeInit();
    if (_settingsMenuController) _settingsMenuController->DeInit();
    for (DeclaredMenu& menu : _storeMenus) menu.Menu->DeInit();
    for (DeclaredMenu& menu : _tabMenus) menu.Menu->DeInit();
}

void LobbyController::OnShow() {
    // Without the lobby manager nothing tells the tab: a new lobby opens on Home.
    const Application::Managers::LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnShow");
    // Goes through the same path as a tab change, so a store overlay left visible is closed too.
    SetLobbyMenuState(lobby != nullptr ? lobby->LobbyMenu() : LobbyMenu::Home);
}

// Everything is added to one subscription set, which OnRemoveEvents clears in a single step.
// Without a lobby manager only the view's connect button is followed.
void LobbyController::OnAddEvents() {
    if (LobbyView* view = View())
        _subscriptions.Add(view->OnProfileBarBtnConnectClickedEvent, this,
                           &LobbyController::OnProfileBarBtnConnectClicked);
    if (Application::Managers::LobbyManager* lobby =
            App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(lobby->OnLobbyStateChangedEvent, this, &LobbyController::OnLobbyStateChanged);
        _subscriptions.Add(lobby->OnStoreStateChangedEvent, this, &LobbyController::OnStoreStateChanged);
    }
}

void LobbyController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Hides everything first, including the tab that is already open, so choosing the current tab
// again hides and reshows it. The built-in tabs return from the switch; other values fall through
// to the declared tabs. A tab with Order 7 is shown when the menu value casts to 7, and if no
// Order matches, no menu is shown.
void LobbyController::SetLobbyMenuState(LobbyMenu menu) {
    if (_homeMenuController) _homeMenuController->Hide();
    if (_profileMenuController) _profileMenuController->Hide();
    if (_matchmakingMenuController) _matchmakingMenuController->Hide();
    if (_settingsMenuController) _settingsMenuController->Hide();
    for (DeclaredMenu& tab : _tabMenus) tab.Menu->Hide();
    HideStore();
    switch (menu) {
        case LobbyMenu::Home:
            if (_homeMenuController) _homeMenuController->Show();
            return;
        case LobbyMenu::Matchmaking:
            return ShowMatchmakingMenu();
        case LobbyMenu::Profile:
            if (_profileMenuController) _profileMenuController->Show();
            return;
        case LobbyMenu::Settings:
            if (_settingsMenuController) _settingsMenuController->Show();
            return;
        default:
            break;
    }
    // A tab declared for the lobby, by its LobbyMenu value.
    for (DeclaredMenu& tab : _tabMenus)
        if (tab.Declared->Order == static_cast<int>(menu)) tab.Menu->Show();
}

void LobbyController::ShowMatchmakingMenu() {
    if (!_matchmakingMenuController) return;
    // The model is replaced before each show, while the other built-in menus keep the model they
    // got in InitializeInnerMVCs.
    _matchmakingMenuController->SetModel(LobbyMenuModels::CreateMatchmakingMenuModel());
    _matchmakingMenuController->Show();
}

// The backdrop's active state is the only record of whether the store is open; there is no
// separate flag to keep in step. Without a view or a backdrop the answer is false.
bool LobbyController::StoreVisible() const {
    LobbyView* view = View();
    Platform::SceneObject* background = view != nullptr ? view->StoreBackgroundContainer() : nullptr;
    return background != nullptr && background->ActiveSelf();
}

void LobbyController::ShowStore() {
    // A repeated open event must not show the store menus a second time.
    if (StoreVisible()) return;
    if (LobbyView* view = View()) view->SetStoreBackgroundState(true);
    for (DeclaredMenu& menu : _storeMenus) menu.Menu->Show();
}

void LobbyController::HideStore() {
    if (!StoreVisible()) return;
    // The reverse of ShowStore: the menus hide while the backdrop is still active.
    for (DeclaredMenu& menu : _storeMenus) menu.Menu->Hide();
    if (LobbyView* view = View()) view->SetStoreBackgroundState(false);
}

void LobbyController::OnProfileBarBtnConnectClicked(Core::KEventSender, const Core::KEventArgs&) {
    // The profile menu scrolls to its account-linking section.
    if (_profileMenuController) _profileMenuController->SnapToLogin();
}

void LobbyController::OnLobbyStateChanged(Core::KEventSender, const LobbyMenuChangedEventArgs& e) {
    // An open store has hidden the menu bar. SetLobbyMenuState closes the store but leaves the bar
    // alone, so it is brought back here.
    if (LobbyView* view = View()) view->SetMenuBarUIContainerState(true);
    SetLobbyMenuState(e.Menu);
}

void LobbyController::OnStoreStateChanged(Core::KEventSender, const StoreStateChangedEventArgs& e) {
    LobbyView* view = View();
    if (e.StoreVisibilityState) {
        // The menu bar and the store take turns: the bar goes before the store appears and returns
        // when it closes.
        if (view != nullptr) view->SetMenuBarUIContainerState(false);
        ShowStore();
    } else {
        if (view != nullptr) view->SetMenuBarUIContainerState(true);
        HideStore();
    }
}

}  // namespace Tessaly::Swishvale::Lobby
