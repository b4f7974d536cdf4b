#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {

// The lobby's navigation state: the top tab, each tab's open sub-screen and whether the store
// overlay is open. Lives only while "03-Lobby" is loaded (LobbyManagerContainer makes it) and
// is reached through its slot, App::Need<Lobby::LobbyManagerSlot::Lobby>. Views never switch screens
// themselves: they ask for a change here and the menus listening to the events show and hide
// their content.
//
// Every change that opens a screen first sends "Screen_Open", then sets the state, then
// raises its event (only when somebody listens). Events are delivered before the change
// returns. Main thread only; nothing is saved.
class LobbyManager : public Core::Managers::KManager {
public:
    Core::KEventHandler<Lobby::LobbyMenuChangedEventArgs> OnLobbyStateChangedEvent;
    Core::KEventHandler<Lobby::HomeMenuChangedEventArgs> OnHomeMenuChangedEvent;
    Core::KEventHandler<Lobby::MatchmakingMenuChangedEventArgs> OnMatchmakingMenuChangedEvent;
    Core::KEventHandler<Lobby::CardsMenuChangedEventArgs> OnCardsMenuChangedEvent;
    Core::KEventHandler<Lobby::PlayAreaMenuChangedEventArgs> OnPlayAreaMenuChangedEvent;
    Core::KEventHandler<Lobby::EventsMenuChangedEventArgs> OnEventsMenuChangedEvent;
    Core::KEventHandler<Lobby::StoreStateChangedEventArgs> OnStoreStateChangedEvent;

    Lobby::LobbyMenu LobbyMenu() const { return _lobbyMenu; }
    Lobby::HomeMenu HomeMenu() const { return _homeMenu; }
    Lobby::MatchmakingMenu MatchmakingMenu() const { return _matchmakingMenu; }
    Lobby::CardsMenu CardsMenu() const { return _cardsMenu; }
    Lobby::PlayAreaMenu PlayAreaMenu() const { return _playAreaMenu; }
    Lobby::EventsMenu EventsMenu() const { return _eventsMenu; }
    // True while the store overlay is open. A direct write raises nothing.
    bool StoreVisibilityState() const { return _storeVisibilityState; }
    void SetStoreVisibilityState(bool visible) { _storeVisibilityState = visible; }

    // Always returns every sub-menu to its first value and raises OnLobbyStateChangedEvent,
    // also for the current tab (which sends no "Screen_Open"), so the listeners rebuild it.
    void ChangeLobbyMenu(Lobby::LobbyMenu menu);
    // Nothing when the value is the current one; otherwise "Screen_Open" (none for the first
    // value), set, raise the own event. No other state variable changes.
    void ChangeHomeMenu(Lobby::HomeMenu menu);
    void ChangePlayAreaMenu(Lobby::PlayAreaMenu menu);
    void ChangeEventsMenu(Lobby::EventsMenu menu);
    void ChangeMatchmakingMenu(Lobby::MatchmakingMenu menu);
    void ChangeCardsMenu(Lobby::CardsMenu menu);
    // Sets the store state and raises OnStoreStateChangedEvent, at every call.
    void ShowStore();
    void HideStore();

protected:
    void OnBuild() override {}
    // Opens on LobbySceneDataStore's menus; no analytics, no event (the views read the state
    // when they are shown).
    void OnBegin() override;
    void OnReBegin() override {}
    // The store listeners of the card-reveal game and the characters.
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    // "Screen_Open" with this name, through the analytics service.
    void SendScreenOpen(const char* step, const std::string& screenName) const;
    // The sub-menu changes' one pattern: equal does nothing; else analytics, set, raise.
    template <typename TMenu, typename TArgs>
    void ChangeSubMenu(const char* step, TMenu& field, TMenu menu, Core::KEventHandler<TArgs>& event);

    Lobby::LobbyMenu _lobbyMenu = Lobby::LobbyMenu::Home;
    Lobby::HomeMenu _homeMenu = Lobby::HomeMenu::Main;
    Lobby::MatchmakingMenu _matchmakingMenu = Lobby::MatchmakingMenu::OpponentSearch;
    Lobby::CardsMenu _cardsMenu = Lobby::CardsMenu::Info;
    bool _storeVisibilityState = false;
    Lobby::PlayAreaMenu _playAreaMenu = Lobby::PlayAreaMenu::Main;
    Lobby::EventsMenu _eventsMenu = Lobby::EventsMenu::Main;
    // The managers this one subscribes to its own store event.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
