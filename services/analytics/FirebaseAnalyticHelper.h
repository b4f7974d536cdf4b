#pragma once

#include <map>
#include <string>

#include "lobby/application/LobbyMenu.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// Names the analytics events share: the lobby's screen names ("Screen_Name" and "From"), the
// mapping from the lobby's navigation state to a screen name, and the tutorial's steps,
// reported by id, each with the name this table gives it.
class FirebaseAnalyticHelper {
public:
    FirebaseAnalyticHelper() = delete;

    static constexpr const char* LobbyScreen = "Lobby";
    static constexpr const char* ProfileScreen = "Profile";
    static constexpr const char* MatchmakingScreen = "Matchmaking";
    static constexpr const char* SettingsScreen = "Settings";
    static constexpr const char* CardsScreen = "Cards";
    static constexpr const char* StoreScreen = "Store";
    static constexpr const char* FreeTvScreen = "Free_Tv";
    static constexpr const char* PlayAreaScreen = "Play_Area";
    static constexpr const char* CourtScreen = "Court";
    static constexpr const char* BlacktopScreen = "Blacktop";
    static constexpr const char* LeaderboardScreen = "Leaderboard";
    static constexpr const char* SeasonPassScreen = "SeasonPass";
    static constexpr const char* MatchmakingCardSelectionScreen = "Matchmaking_Card_Selection_Screen";
    static constexpr const char* CardBurnScreen = "CardBurn";
    static constexpr const char* DezaZevorScreen = "DezaZevor";
    static constexpr const char* CasinoRoyaleScreen = "CasinoRoyale";
    static constexpr const char* WorldTourScreen = "WorldTour";
    static constexpr const char* EventsScreen = "Events";
    static constexpr const char* KingsCupScreen = "KingsCup";
    static constexpr const char* GoatScreen = "Goat";
    // The name of a state without one: the character menu, or a value outside its enum.
    static constexpr const char* ErrorScreen = "Error";

    // The screen name of a navigation state. The top menu decides; only the sub-menu of that
    // tab is read (Home reads HomeMenu, and PlayAreaMenu or EventsMenu under it).
    static std::string GetScreenParameterValue(Lobby::LobbyMenu lobbyMenu, Lobby::HomeMenu homeMenu,
                                               Lobby::MatchmakingMenu matchmakingMenu,
                                               Lobby::PlayAreaMenu playAreaMenu, Lobby::CardsMenu cardsMenu,
                                               Lobby::EventsMenu eventsMenu);
    // The click name of a court's watch-advert button: "Court_" + id + "_WatchAd".
    static std::string CourtWatchAdButtonClick(const std::string& courtId);

    static constexpr int Tutorial_Step_1 = 1;
    static constexpr int Tutorial_Step_2 = 2;
    static constexpr int Tutorial_Step_3 = 3;
    static constexpr int Tutorial_Step_4 = 4;
    static constexpr int Tutorial_Step_5 = 5;
    static constexpr int Tutorial_Step_6 = 6;
    static constexpr int Tutorial_Step_7 = 7;
    static constexpr int Tutorial_Step_8 = 8;
    static constexpr int Tutorial_Step_9 = 9;
    static constexpr int Tutorial_Step_10 = 10;
    static constexpr int Tutorial_Step_11 = 11;
    static constexpr int Tutorial_Step_12 = 12;
    static constexpr int Tutorial_Step_13 = 13;
    static constexpr int Tutorial_Step_14 = 14;
    static constexpr int Tutorial_Step_15 = 15;
    static constexpr int Tutorial_Step_16 = 16;
    static constexpr int Tutorial_Step_17 = 17;
    static constexpr int Tutorial_Step_18 = 18;

    // Step id -> step name, for the ids 1 to 18.
    static const std::map<int, std::string>& TutorialIdNamePair();
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
