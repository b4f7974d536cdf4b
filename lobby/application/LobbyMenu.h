#pragma once

#include "framework/core/KEventArgs.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby's first screens, read when the lobby begins.
enum class LobbyMenu : int { Home = 0, Profile = 1, Matchmaking = 2, Settings = 3, Cards = 4, FreeTv = 5 };
TESSALY_ENUM_NAMES(LobbyMenu, Home, Profile, Matchmaking, Settings, Cards, FreeTv)
enum class HomeMenu : int {
    Main = 0,
    PlayArea = 1,
    Leaderboard = 2,
    SeasonPass = 3,
    Character = 4,
    Events = 5
};
TESSALY_ENUM_NAMES(HomeMenu, Main, PlayArea, Leaderboard, SeasonPass, Character, Events)
enum class PlayAreaMenu : int { Main = 0, NormalMode = 1, Blacktop = 2 };
TESSALY_ENUM_NAMES(PlayAreaMenu, Main, NormalMode, Blacktop)
// The two steps of the matchmaking tab: the opponent search, then the card selection.
enum class MatchmakingMenu : int { OpponentSearch = 0, CardSelection = 1 };
TESSALY_ENUM_NAMES(MatchmakingMenu, OpponentSearch, CardSelection)

// The matchmaking step after a change.
struct MatchmakingMenuChangedEventArgs : Core::KEventArgs {
    MatchmakingMenu Menu = MatchmakingMenu::OpponentSearch;

    MatchmakingMenuChangedEventArgs() = default;
    explicit MatchmakingMenuChangedEventArgs(MatchmakingMenu menu) : Menu(menu) {}
};

}  // namespace Tessaly::Swishvale::Lobby
