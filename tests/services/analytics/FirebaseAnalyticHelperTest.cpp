/*
 * Pins the text that analytics reports for a lobby screen and for a court's advert button. A table
 * gives the helper one value from each of six menu enumerations and compares the returned screen
 * name with the expected one. The helper is called statically, so the rows share no state and
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/application/LobbyMenu.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using namespace Lobby;

TEST(FirebaseAnalyticHelperTest, TheTopMenuDecidesAndOnlyItsOwnSubMenuIsRead) {
    // One row: the six menu values in the order the helper takes them, then the expected screen
    // name.
    struct Case {
        LobbyMenu lobby;
        HomeMenu home;
        MatchmakingMenu matchmaking;
        PlayAreaMenu playArea;
        CardsMenu cards;
        EventsMenu events;
        const char* screen;
    };
    // M and S keep the rows short. S changes the result in the Matchmaking rows alone; the Home
    // and Profile rows that carry it show that it is ignored there.
    constexpr auto M = MatchmakingMenu::OpponentSearch;
    constexpr auto S = MatchmakingMenu::CardSelection;
    // Menus that should not be read often hold values that would give another name if they were.
    // The first row has Blacktop, DezaZevor and GOAT set, yet expects "Lobby", because Home with
    // HomeMenu::Main settles the answer. Likewise the "Events" row carries
    // PlayAreaMenu::NormalMode, which would give "Court" under HomeMenu::PlayArea.
    const std::vector<Case> cases = {
        {LobbyMenu::Home, HomeMenu::Main, S, PlayAreaMenu::Blacktop, CardsMenu::DezaZevor, EventsMenu::GOAT,
         "Lobby"},
        {LobbyMenu::Home, HomeMenu::PlayArea, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::GOAT,
         "Play_Area"},
        {LobbyMenu::Home, HomeMenu::PlayArea, M, PlayAreaMenu::NormalMode, CardsMenu::Info, EventsMenu::Main,
         "Court"},
        {LobbyMenu::Home, HomeMenu::PlayArea, M, PlayAreaMenu::Blacktop, CardsMenu::Info, EventsMenu::Main,
         "Blacktop"},
        {LobbyMenu::Home, HomeMenu::Leaderboard, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Leaderboard"},
        {LobbyMenu::Home, HomeMenu::SeasonPass, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "SeasonPass"},
        {LobbyMenu::Home, HomeMenu::Character, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Error"},
        {LobbyMenu::Home, HomeMenu::Events, M, PlayAreaMenu::NormalMode, CardsMenu::Info, EventsMenu::Main,
         "Events"},
        {LobbyMenu::Home, HomeMenu::Events, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::KingsCup,
         "KingsCup"},
        {LobbyMenu::Home, HomeMenu::Events, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::GOAT, "Goat"},
        {LobbyMenu::Home, HomeMenu::Events, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::CasinoRoyale,
         "CasinoRoyale"},
        {LobbyMenu::Home, HomeMenu::Events, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::WorldTour,
         "WorldTour"},
        {LobbyMenu::Profile, HomeMenu::PlayArea, S, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Profile"},
        {LobbyMenu::Matchmaking, HomeMenu::PlayArea, M, PlayAreaMenu::NormalMode, CardsMenu::Info,
         EventsMenu::Main, "Matchmaking"},
        {LobbyMenu::Matchmaking, HomeMenu::PlayArea, S, PlayAreaMenu::NormalMode, CardsMenu::Info,
         EventsMenu::Main, "Matchmaking_Card_Selection_Screen"},
        {LobbyMenu::Settings, HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Settings"},
        {LobbyMenu::Cards, HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main, "Cards"},
        {LobbyMenu::Cards, HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::Config, EventsMenu::Main,
         "Cards"},
        {LobbyMenu::Cards, HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::CardBurn, EventsMenu::Main,
         "CardBurn"},
        {LobbyMenu::Cards, HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::DezaZevor, EventsMenu::Main,
         "DezaZevor"},
        {LobbyMenu::FreeTv, HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Free_Tv"},
        // Values outside an enumeration's members.
        {static_cast<LobbyMenu>(9), HomeMenu::Main, M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Error"},
        {LobbyMenu::Home, static_cast<HomeMenu>(9), M, PlayAreaMenu::Main, CardsMenu::Info, EventsMenu::Main,
         "Error"},
        {LobbyMenu::Cards, HomeMenu::Main, M, PlayAreaMenu::Main, static_cast<CardsMenu>(9), EventsMenu::Main,
         "Error"},
    };
    for (const Case& c : cases) {
        // The menu values are printed as integers so that a failing row can be found: the expected
        // text is not enough, since "Error" ends four rows and "Cards" two. A value cast from 9
        // prints as 9.
        EXPECT_EQ(FirebaseAnalyticHelper::GetScreenParameterValue(c.lobby, c.home, c.matchmaking, c.playArea,
                                                                  c.cards, c.events),
                  c.screen)
            << int(c.lobby) << "/" << int(c.home) << "/" << int(c.matchmaking) << "/" << int(c.playArea)
            << "/" << int(c.cards) << "/" << int(c.events);
    }
}

TEST(FirebaseAnalyticHelperTest, ACourtsWatchAdvertButtonIsNamedAfterTheCourt) {
    // The court id is passed as text and placed between the fixed parts, so "2" gives
    // "Court_2_WatchAd".
    EXPECT_EQ(FirebaseAnalyticHelper::CourtWatchAdButtonClick("2"), "Court_2_WatchAd");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
