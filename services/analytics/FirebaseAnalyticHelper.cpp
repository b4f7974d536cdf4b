/*
 * Turns the lobby's navigation state into the screen name that events report, and holds the
 * tutorial's step names. GetScreenParameterValue picks by the top menu and passes the matching
 * sub-menu to a file-local function; under Home a second level follows for the play area and the
 * events. Each switch has no default and is followed by a return of "Error", so a value without a
 * case still gets a name.
 */
#include "services/analytics/FirebaseAnalyticHelper.h"

#include "lobby/application/LobbyMenu.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Lobby::CardsMenu;
using Lobby::EventsMenu;
using Lobby::HomeMenu;
using Lobby::LobbyMenu;
using Lobby::MatchmakingMenu;
using Lobby::PlayAreaMenu;

const char* PlayAreaScreenName(PlayAreaMenu menu) {
    switch (menu) {
        case PlayAreaMenu::Main:
            return FirebaseAnalyticHelper::PlayAreaScreen;
        case PlayAreaMenu::NormalMode:
            return FirebaseAnalyticHelper::CourtScreen;
        case PlayAreaMenu::Blacktop:
            return FirebaseAnalyticHelper::BlacktopScreen;
    }
    // Reached for a value without a case above; without this return control would run off the end
    // of a non-void function, which is undefined behaviour.
    return FirebaseAnalyticHelper::ErrorScreen;
}

const char* EventsScreenName(EventsMenu menu) {
    switch (menu) {
        case EventsMenu::Main:
            return FirebaseAnalyticHelper::EventsScreen;
        case EventsMenu::KingsCup:
            return FirebaseAnalyticHelper::KingsCupScreen;
        case EventsMenu::GOAT:
            return FirebaseAnalyticHelper::GoatScreen;
        case EventsMenu::CasinoRoyale:
            return FirebaseAnalyticHelper::CasinoRoyaleScreen;
        case EventsMenu::WorldTour:
            return FirebaseAnalyticHelper::WorldTourScreen;
    }
    return FirebaseAnalyticHelper::ErrorScreen;
}

// Reads playArea only under PlayArea and events only under Events, so a leftover value in the
// other has no effect: PlayArea with Blacktop gives "Blacktop" whatever events holds.
const char* HomeScreenName(HomeMenu home, PlayAreaMenu playArea, EventsMenu events) {
    switch (home) {
        case HomeMenu::Main:
            return FirebaseAnalyticHelper::LobbyScreen;
        case HomeMenu::PlayArea:
            return PlayAreaScreenName(playArea);
        case HomeMenu::Leaderboard:
            return FirebaseAnalyticHelper::LeaderboardScreen;
        case HomeMenu::SeasonPass:
            return FirebaseAnalyticHelper::SeasonPassScreen;
        case HomeMenu::Character:
            // The character menu has no screen name of its own.
            return FirebaseAnalyticHelper::ErrorScreen;
        case HomeMenu::Events:
            return EventsScreenName(events);
    }
    return FirebaseAnalyticHelper::ErrorScreen;
}

const char* MatchmakingScreenName(MatchmakingMenu menu) {
    switch (menu) {
        case MatchmakingMenu::OpponentSearch:
            return FirebaseAnalyticHelper::MatchmakingScreen;
        case MatchmakingMenu::CardSelection:
            return FirebaseAnalyticHelper::MatchmakingCardSelectionScreen;
    }
    return FirebaseAnalyticHelper::ErrorScreen;
}

const char* CardsScreenName(CardsMenu menu) {
    switch (menu) {
        // Info and Config share one name, so the reported screen does not tell them apart.
        case CardsMenu::Info:
        case CardsMenu::Config:
            return FirebaseAnalyticHelper::CardsScreen;
        case CardsMenu::CardBurn:
            return FirebaseAnalyticHelper::CardBurnScreen;
        case CardsMenu::DezaZevor:
            return FirebaseAnalyticHelper::DezaZevorScreen;
    }
    return FirebaseAnalyticHelper::ErrorScreen;
}

}  // namespace

// Home, Events and GOAT give "Goat"; Profile gives "Profile" whatever the five sub-menus hold. The
// chosen constant is copied into the returned string.
std::string FirebaseAnalyticHelper::GetScreenParameterValue(LobbyMenu lobbyMenu, HomeMenu homeMenu,
                                                            MatchmakingMenu matchmakingMenu,
                                                            PlayAreaMenu playAreaMenu, CardsMenu cardsMenu,
                                                            EventsMenu eventsMenu) {
    switch (lobbyMenu) {
        case LobbyMenu::Home:
            return HomeScreenName(homeMenu, playAreaMenu, eventsMenu);
        case LobbyMenu::Profile:
            return ProfileScreen;
        case LobbyMenu::Matchmaking:
            return MatchmakingScreenName(matchmakingMenu);
        case LobbyMenu::Settings:
            return SettingsScreen;
        case LobbyMenu::Cards:
            return CardsScreenName(cardsMenu);
        case LobbyMenu::FreeTv:
            return FreeTvScreen;
    }
    return ErrorScreen;
}

// The navigation switch has no case for the store, so its name comes from this separate call.
std::string FirebaseAnalyticHelper::GetStoreScreenParameterValue() {
    return StoreScreen;
}

std::string FirebaseAnalyticHelper::CourtWatchAdButtonClick(const std::string& courtId) {
    // The id goes in as it stands: "3" gives "Court_3_WatchAd", and an empty id gives
    // "Court__WatchAd".
    return "Court_" + courtId + "_WatchAd";
}

const std::map<int, std::string>& FirebaseAnalyticHelper::TutorialIdNamePair() {
    // Built on the first call and shared by reference afterwards; the language makes that first
    // initialisation thread-safe. The map is const, so look up with find or at: operator[] does
    // not compile, and at throws for an id outside 1 to 18.
    static const std::map<int, std::string> names = {
        {Tutorial_Step_1, "Lets_Make_Some_Shots"},
        {Tutorial_Step_2, "Pt1_Shot"},
        {Tutorial_Step_3, "Pt2_Shot"},
        {Tutorial_Step_4, "Pt3_Shot"},
        {Tutorial_Step_5, "Congratulations_Screen"},
        {Tutorial_Step_6, "Ball_says_Let's_Play"},
        {Tutorial_Step_7, "Ball_shows_1vs1"},
        {Tutorial_Step_8, "1vs1_Menu_Scroll"},
        {Tutorial_Step_9, "Ball_shows_Court1"},
        {Tutorial_Step_10, "Matchmaking"},
        {Tutorial_Step_11, "First_Match"},
        {Tutorial_Step_12, "Ranking"},
        {Tutorial_Step_13, "Matchend"},
        {Tutorial_Step_14, "Box_Slot_to_Unlock"},
        {Tutorial_Step_15, "Unlock_Buton_Click"},
        {Tutorial_Step_16, "Box_Unlock_With_Gem"},
        {Tutorial_Step_17, "Box_Unlock_With_Time"},
        {Tutorial_Step_18, "Box_Opening"},
    };
    return names;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
