#pragma once

#include <map>
#include <string>

namespace Tessaly::Swishvale::Lobby {
enum class LobbyMenu : int;
enum class HomeMenu : int;
enum class MatchmakingMenu : int;
enum class PlayAreaMenu : int;
enum class CardsMenu : int;
enum class EventsMenu : int;
}  // namespace Tessaly::Swishvale::Lobby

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

    // The names of the lobby's buttons, bars and tiles ("Menu_Button_Name"); a court's
    // watch-advert button names itself with CourtWatchAdButtonClick.
    static constexpr const char* ButtonHome = "Home";
    static constexpr const char* ButtonSettings = "Settings";
    static constexpr const char* ButtonProfile = "Profile";
    static constexpr const char* ButtonCards = "Cards";
    static constexpr const char* ButtonStore = "Store";
    static constexpr const char* ButtonMissions = "Missions";
    static constexpr const char* ButtonFreeTv = "Free_Tv";
    static constexpr const char* ButtonLevelBar = "Level_Bar";
    static constexpr const char* ButtonGoldBar = "Gold_Bar";
    static constexpr const char* ButtonGemBar = "Gem_Bar";
    static constexpr const char* ButtonConnectBar = "Connect_Bar";
    static constexpr const char* ButtonNewsBar = "News_Bar";
    static constexpr const char* ButtonDailyRewards = "DailyRewards_Bar";
    static constexpr const char* ButtonPlay = "Play";
    static constexpr const char* ButtonRanking = "Ranking";
    static constexpr const char* ButtonMegaDeal = "MegaDeal";
    static constexpr const char* ButtonSeasonPass = "Season_Pass";
    static constexpr const char* ButtonCharacters = "Characters";
    static constexpr const char* ButtonWeekly = "Weekly";
    static constexpr const char* Button1v1 = "1v1";
    static constexpr const char* ButtonBlacktop = "Blacktop";
    static constexpr const char* ButtonPlayoffs = "Playoffs";
    static constexpr const char* ButtonWithFriends = "With_Friends";
    static constexpr const char* ButtonTraining = "Training";
    static constexpr const char* ButtonEvents = "Events";
    static constexpr const char* ButtonWhatsapp = "Whatsapp";
    static constexpr const char* ButtonMail = "Mail";
    static constexpr const char* ButtonTelegram = "Telegram";
    static constexpr const char* ButtonInstagram = "Instagram";
    static constexpr const char* ButtonTwitter = "Twitter";
    static constexpr const char* ButtonYoutube = "Youtube";
    static constexpr const char* ButtonFacebook = "Facebook";
    static constexpr const char* ButtonDiscord = "Discord";
    static constexpr const char* ButtonBoxSlotEmpty = "Box_Slot_Empty";
    static constexpr const char* ButtonLastWeekResult = "Last_Week_Result";
    static constexpr const char* ButtonRewardsTable = "Rewards_Table";
    static constexpr const char* ButtonCardBurn = "CardBurn";
    static constexpr const char* ButtonDezaZevor = "DezaZevor";
    static constexpr const char* ButtonBlacktopReturn = "BlacktopReturn";
    static constexpr const char* ButtonPlayAreaCasinoRoyale = "PlayAreaCasinoRoyale";
    static constexpr const char* ButtonPlayAreaWorldTour = "PlayAreaWorldTour";
    static constexpr const char* ButtonPlayAreaKingsCup = "PlayAreaKingsCup";
    static constexpr const char* ButtonPlayAreaGOAT = "PlayAreaGOAT";
    static constexpr const char* ButtonEventsCasinoRoyale = "EventsCasinoRoyale";
    static constexpr const char* ButtonEventsWorldTour = "EventsWorldTour";
    static constexpr const char* ButtonEventsKingsCup = "EventsKingsCup";
    static constexpr const char* ButtonEventsGOAT = "EventsGOAT";

    // The screen name of a navigation state. The top menu decides; only the sub-menu of that
    // tab is read (Home reads HomeMenu, and PlayAreaMenu or EventsMenu under it).
    static std::string GetScreenParameterValue(Lobby::LobbyMenu lobbyMenu, Lobby::HomeMenu homeMenu,
                                               Lobby::MatchmakingMenu matchmakingMenu,
                                               Lobby::PlayAreaMenu playAreaMenu, Lobby::CardsMenu cardsMenu,
                                               Lobby::EventsMenu eventsMenu);
    // The store's screen name, "Store".
    static std::string GetStoreScreenParameterValue();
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
