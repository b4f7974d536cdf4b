#pragma once

#include "framework/core/KEventArgs.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby's navigation state: the top tab and, per tab, the sub-screen open inside it. The
// values are fixed (other subsystems and stored analytics use them).
enum class LobbyMenu : int { Home = 0, Profile = 1, Matchmaking = 2, Settings = 3, Cards = 4, FreeTv = 5 };
TESSALY_ENUM_NAMES(LobbyMenu, Home, Profile, Matchmaking, Settings, Cards, FreeTv)
// The Home tab's sub-screens (1 to 5).
enum class HomeMenu : int {
    Main = 0,
    PlayArea = 1,
    Leaderboard = 2,
    SeasonPass = 3,
    Character = 4,
    Events = 5
};
TESSALY_ENUM_NAMES(HomeMenu, Main, PlayArea, Leaderboard, SeasonPass, Character, Events)
// Meaningful while HomeMenu is PlayArea.
enum class PlayAreaMenu : int { Main = 0, NormalMode = 1, Blacktop = 2 };
TESSALY_ENUM_NAMES(PlayAreaMenu, Main, NormalMode, Blacktop)
// Meaningful while HomeMenu is Events.
enum class EventsMenu : int { Main = 0, KingsCup = 1, GOAT = 2, CasinoRoyale = 3, WorldTour = 4 };
TESSALY_ENUM_NAMES(EventsMenu, Main, KingsCup, GOAT, CasinoRoyale, WorldTour)
// The two steps of the matchmaking tab: the opponent search, then the card selection.
enum class MatchmakingMenu : int { OpponentSearch = 0, CardSelection = 1 };
TESSALY_ENUM_NAMES(MatchmakingMenu, OpponentSearch, CardSelection)
// The Cards tab's sub-screens.
enum class CardsMenu : int { Info = 0, Config = 1, CardBurn = 2, DezaZevor = 3 };
TESSALY_ENUM_NAMES(CardsMenu, Info, Config, CardBurn, DezaZevor)

// The lobby manager's change events; each carries the state after the change.
struct LobbyMenuChangedEventArgs : Core::KEventArgs {
    LobbyMenu Menu = LobbyMenu::Home;

    LobbyMenuChangedEventArgs() = default;
    explicit LobbyMenuChangedEventArgs(LobbyMenu menu) : Menu(menu) {}
};

struct HomeMenuChangedEventArgs : Core::KEventArgs {
    HomeMenu Menu = HomeMenu::Main;

    HomeMenuChangedEventArgs() = default;
    explicit HomeMenuChangedEventArgs(HomeMenu menu) : Menu(menu) {}
};

struct PlayAreaMenuChangedEventArgs : Core::KEventArgs {
    PlayAreaMenu Menu = PlayAreaMenu::Main;

    PlayAreaMenuChangedEventArgs() = default;
    explicit PlayAreaMenuChangedEventArgs(PlayAreaMenu menu) : Menu(menu) {}
};

struct EventsMenuChangedEventArgs : Core::KEventArgs {
    EventsMenu Menu = EventsMenu::Main;

    EventsMenuChangedEventArgs() = default;
    explicit EventsMenuChangedEventArgs(EventsMenu menu) : Menu(menu) {}
};

struct MatchmakingMenuChangedEventArgs : Core::KEventArgs {
    MatchmakingMenu Menu = MatchmakingMenu::OpponentSearch;

    MatchmakingMenuChangedEventArgs() = default;
    explicit MatchmakingMenuChangedEventArgs(MatchmakingMenu menu) : Menu(menu) {}
};

struct CardsMenuChangedEventArgs : Core::KEventArgs {
    CardsMenu Menu = CardsMenu::Info;

    CardsMenuChangedEventArgs() = default;
    explicit CardsMenuChangedEventArgs(CardsMenu menu) : Menu(menu) {}
};

struct StoreStateChangedEventArgs : Core::KEventArgs {
    bool StoreVisibilityState = false;

    StoreStateChangedEventArgs() = default;
    explicit StoreStateChangedEventArgs(bool storeVisibilityState)
        : StoreVisibilityState(storeVisibilityState) {}
};

}  // namespace Tessaly::Swishvale::Lobby
