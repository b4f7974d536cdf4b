/*
 * Tracks which tab and sub-menu the lobby shows and whether the store is open, and tells listeners
 * and analytics when that changes. A tab change puts each sub-menu back to its first screen and
 * raises one lobby event, while the sub-menu changes share one template that skips repeats,
 * reports the screen, stores the value and then raises that menu's event. The starting screens
 * come from LobbySceneDataStore in OnBegin. Store changes are also passed to the DezaZevor and
 * character managers through subscriptions that OnRegister makes and OnUnRegister drops.
 */
#include "lobby/application/LobbyManager.h"

#include <optional>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/ICharacters.h"
#include "lobby/application/ILobbyDezaZevor.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Analytics::FirebaseAnalyticHelper;
using Lobby::CardsMenu;
using Lobby::EventsMenu;
using Lobby::HomeMenu;
using Lobby::MatchmakingMenu;
using Lobby::PlayAreaMenu;

constexpr const char* OWNER = "LobbyManager";

// The screen name a sub-menu change sends: none for a tab's first screen, an empty name for a
// screen without one.
std::optional<std::string> ScreenNameOf(HomeMenu menu) {
    // An empty optional and an empty string are different answers: with the first ChangeSubMenu
    // sends nothing, with the second it sends a screen event whose name is empty. These overloads
    // must stay above that template, since its ordinary name lookup sees only what is declared
    // before it.
    switch (menu) {
        case HomeMenu::Main:
            return std::nullopt;
        case HomeMenu::PlayArea:
            return FirebaseAnalyticHelper::PlayAreaScreen;
        case HomeMenu::Leaderboard:
            return FirebaseAnalyticHelper::LeaderboardScreen;
        case HomeMenu::SeasonPass:
            return FirebaseAnalyticHelper::SeasonPassScreen;
        default:
            // Home screens without a case of their own land here and are still reported, with an
            // empty name.
            return std::string();
    }
}

std::optional<std::string> ScreenNameOf(PlayAreaMenu menu) {
    switch (menu) {
        case PlayAreaMenu::Main:
            return std::nullopt;
        case PlayAreaMenu::NormalMode:
            return FirebaseAnalyticHelper::CourtScreen;
        case PlayAreaMenu::Blacktop:
            return FirebaseAnalyticHelper::BlacktopScreen;
    }
    // Reached only by a value without a case. As the switch has no default, a compiler that checks
    // enum switches can point out a new menu that was not given a name.
    return std::string();
}

std::optional<std::string> ScreenNameOf(EventsMenu menu) {
    switch (menu) {
        case EventsMenu::Main:
            return std::nullopt;
        case EventsMenu::KingsCup:
            return FirebaseAnalyticHelper::KingsCupScreen;
        case EventsMenu::GOAT:
            return FirebaseAnalyticHelper::GoatScreen;
        case EventsMenu::CasinoRoyale:
            return FirebaseAnalyticHelper::CasinoRoyaleScreen;
        case EventsMenu::WorldTour:
            return FirebaseAnalyticHelper::WorldTourScreen;
    }
    return std::string();
}

std::optional<std::string> ScreenNameOf(MatchmakingMenu menu) {
    switch (menu) {
        // The search screen is the first one of matchmaking, so returning to it sends no screen
        // event.
        case MatchmakingMenu::OpponentSearch:
            return std::nullopt;
        case MatchmakingMenu::CardSelection:
            return FirebaseAnalyticHelper::MatchmakingCardSelectionScreen;
    }
    return std::string();
}

std::optional<std::string> ScreenNameOf(CardsMenu menu) {
    switch (menu) {
        case CardsMenu::Info:
            return std::nullopt;
        case CardsMenu::CardBurn:
            return FirebaseAnalyticHelper::CardBurnScreen;
        case CardsMenu::DezaZevor:
            return FirebaseAnalyticHelper::DezaZevorScreen;
        default:
            return std::string();
    }
}

}  // namespace

void LobbyManager::SendScreenOpen(const char* step, const std::string& screenName) const {
    Analytics::FirebaseAnalyticModule* module = Analytics::AnalyticService::Firebase(OWNER, step);
    // Without the Firebase module the report is skipped, and the menu change that asked for it
    // goes on as usual.
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_ScreenOpen data;
    data.EventName = Analytics::FirebaseAnalyticEventName::ScreenOpen;
    data.ScreenName = screenName;
    module->ScreenOpen(data);
}

void LobbyManager::ChangeLobbyMenu(Lobby::LobbyMenu menu) {
    // Only the screen report depends on a real change. Choosing the current tab again still resets
    // the sub-menus and raises the event: from the leaderboard, choosing the same tab leads back
    // to the home tab's main screen without a report.
    if (menu != _lobbyMenu) {
        // Runs before the resets below, so the name is worked out from the new tab and the
        // sub-menus as they were until now.
        SendScreenOpen("ChangeLobbyMenu",
                       FirebaseAnalyticHelper::GetScreenParameterValue(
                           menu, _homeMenu, _matchmakingMenu, _playAreaMenu, _cardsMenu, _eventsMenu));
    }
    // The sub-menus are reset by plain assignment, so their own events stay silent and listeners
    // must take the lobby event as a reset of all five.
    _playAreaMenu = PlayAreaMenu::Main;
    _eventsMenu = EventsMenu::Main;
    _homeMenu = HomeMenu::Main;
    _matchmakingMenu = MatchmakingMenu::OpponentSearch;
    _cardsMenu = CardsMenu::Info;
    _lobbyMenu = menu;
    // Raised last, so a handler that reads the menus, or opens a sub-menu from here, starts from
    // the finished reset.
    if (OnLobbyStateChangedEvent.HasHandlers())
        OnLobbyStateChangedEvent.Raise(this, Lobby::LobbyMenuChangedEventArgs(menu));
}

// Shared body of the sub-menu changes; the menu's type picks the ScreenNameOf overload. Going from
// the play area's Main to NormalMode sends the court screen and raises the event, while going back
// to Main only raises the event.
template <typename TMenu, typename TArgs>
void LobbyManager::ChangeSubMenu(const char* step, TMenu& field, TMenu menu,
                                 Core::KEventHandler<TArgs>& event) {
    // Unlike a tab change, choosing the current sub-menu again does nothing. This also ends the
    // call when a handler of the event below asks for the same menu again.
    if (menu == field) return;
    if (const std::optional<std::string> screen = ScreenNameOf(menu)) SendScreenOpen(step, *screen);
    // Stored before the event so that handlers reading the current menu find the new one.
    field = menu;
    if (event.HasHandlers()) event.Raise(this, TArgs(menu));
}

// The template's body is visible only in this source file, so code elsewhere goes through these
// typed methods. Each must pair a field with the event of the same menu.
void LobbyManager::ChangeHomeMenu(Lobby::HomeMenu menu) {
    ChangeSubMenu("ChangeHomeMenu", _homeMenu, menu, OnHomeMenuChangedEvent);
}

void LobbyManager::ChangePlayAreaMenu(Lobby::PlayAreaMenu menu) {
    ChangeSubMenu("ChangePlayAreaMenu", _playAreaMenu, menu, OnPlayAreaMenuChangedEvent);
}

void LobbyManager::ChangeEventsMenu(Lobby::EventsMenu menu) {
    ChangeSubMenu("ChangeEventsMenu", _eventsMenu, menu, OnEventsMenuChangedEvent);
}

void LobbyManager::ChangeMatchmakingMenu(Lobby::MatchmakingMenu menu) {
    ChangeSubMenu("ChangeMatchmakingMenu", _matchmakingMenu, menu, OnMatchmakingMenuChangedEvent);
}

void LobbyManager::ChangeCardsMenu(Lobby::CardsMenu menu) {
    ChangeSubMenu("ChangeCardsMenu", _cardsMenu, menu, OnCardsMenuChangedEvent);
}

void LobbyManager::ShowStore() {
    // Set before the raise, so listeners that ask for the store's state during the event get the
    // new one. There is no check for an open store: a second call raises the event with true
    // again.
    _storeVisibilityState = true;
    // Through the framework's raise: nobody listening is worth its warning here.
    Extensions::KExtensions::Raise(OnStoreStateChangedEvent, this, Lobby::StoreStateChangedEventArgs(true));
}

void LobbyManager::HideStore() {
    // Nothing checks that the store was open, so listeners must cope with a false that follows no
    // true.
    _storeVisibilityState = false;
    // Through the framework's raise: nobody listening is worth its warning here.
    Extensions::KExtensions::Raise(OnStoreStateChangedEvent, this, Lobby::StoreStateChangedEventArgs(false));
}

void LobbyManager::OnBegin() {
    // Assigned directly, not through ChangeLobbyMenu, which would put the home and play area menus
    // back to Main and lose the requested start screens. No event or screen report goes out for
    // the starting state.
    _lobbyMenu = Lobby::LobbySceneDataStore::InitialLobbyMenu;
    _homeMenu = Lobby::LobbySceneDataStore::InitialHomeMenu;
    _playAreaMenu = Lobby::LobbySceneDataStore::InitialPlayAreaMenu;
}

// The slots are tested once, here. A manager that fills its slot only after this call gets no
// subscription and misses the store's changes until OnRegister runs again.
void LobbyManager::OnRegister() {
    // Both reopen a popup of theirs when the store closes. Each is the slot's manager when the
    // store changes: one gone by then hears nothing.
    if (App::FindAs<App::AppManagerSlot::DezaZevor, ILobbyDezaZevor>() != nullptr)
        _subscriptions.Add(
            OnStoreStateChangedEvent, this,
            [](Core::KEventSender sender, const Lobby::StoreStateChangedEventArgs& e) {
                // The handler captures no manager and looks the slot up on each store change, so a
                // manager that has since replaced the first one receives the call.
                if (auto* dezaZevor = App::FindAs<App::AppManagerSlot::DezaZevor, ILobbyDezaZevor>())
                    dezaZevor->OnStoreStateChanged(sender, e);
            });
    else
        Core::Missing(OWNER, "OnRegister", "DezaZevorManager (store listener)");
    // Independent of the check above: either manager can be missing without costing the other its
    // subscription.
    if (App::FindAs<App::AppManagerSlot::Character, ICharacters>() != nullptr)
        _subscriptions.Add(
            OnStoreStateChangedEvent, this,
            [](Core::KEventSender sender, const Lobby::StoreStateChangedEventArgs& e) {
                if (auto* characters = App::FindAs<App::AppManagerSlot::Character, ICharacters>())
                    characters->OnStoreStateChanged(sender, e);
            });
    else
        Core::Missing(OWNER, "OnRegister", "CharacterManager (store listener)");
}

void LobbyManager::OnUnRegister() {
    // Drops both store subscriptions together; left in place, they would be doubled by the next
    // OnRegister and each store change would reach the managers twice.
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
