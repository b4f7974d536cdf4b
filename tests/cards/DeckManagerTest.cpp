/*
 * Drives the deck manager through CreateDeckFromCardIdList and Clear, and checks what a build
 * leaves behind in the decks, the owned cards, the save state and the analytics events. The
 * contrast that runs through the tests is the side: a player's deck spends cards, reports to tasks
 * and sends events, while an enemy's deck only fills its list. Matchmaking has to start before a
 * build, since the events carry the match's game id and court. Managers absent from the fixture
 * show up as counted log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardsTestFixture.h"
#include "game/AITestSupport.h"
#include "app/AppSceneController.h"
#include "app/AppStateManager.h"
#include "framework/core/KMissing.h"
#include "common/GameplayModeConfigData.h"
#include "matchmaking/application/managers/OpponentManager.h"

namespace Tessaly::Swishvale::Cards::Testing {
namespace {

using Core::MissingLine;
using Infrastructure::Services::Analytics::Testing::Params;

// A normal match on court "3" being prepared by a level-4 player.
class DeckManagerTest : public CardsFixture {
protected:
    // The base SetUp comes first because appState is used right after it. The court and level set
    // here come back in the events as Court_Id "3" and Level 4.
    void SetUp() override {
        CardsFixture::SetUp();
        Data::GameplayModeConfigData match;
        match.CourtId = "3";
        appState->OnStartMatchmaking(match);
        SetLevel(4);
    }
};

TEST_F(DeckManagerTest, ThePlayersDeckSpendsOneCopyOfEachCardAndReportsEachThenTheCount) {
    Own({{CardId::Magnet, 1}, {CardId::Gravity, 1}, {CardId::SlowMo, 2}});
    // Taken after Own, so the difference checked below comes from the build alone.
    const int usedBefore = TotalUsedCard();

    decks->CreateDeckFromCardIdList(UserType::Player, {CardId::Magnet, CardId::Gravity});

    EXPECT_EQ(AsStacks(decks->GetDeck(UserType::Player)),
              (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 1}}));
    EXPECT_EQ(Owned(), (Stacks{{CardId::SlowMo, 2}})) << "both last copies gone";
    EXPECT_TRUE(Saved());
    EXPECT_EQ(TotalUsedCard(), usedBefore + 2) << "two used cards";
    // One line per card: the task report is attempted for each of the two cards, not once for the
    // deck.
    EXPECT_EQ(MissingLine::Count(log, "DeckManager", "TasksManager"), 2);

    ASSERT_EQ(EventNames(),
              (std::vector<std::string>{"Card_Choose_Magnet", "Card_Choose_Gravity", "Amount_Card_Choose"}));
    const std::string& gameId = appState->GameId();
    ASSERT_FALSE(gameId.empty());
    // No opponent is generated (its manager is not built): the copy is still spent and the
    // event still goes out, its opponent fields empty.
    const Params cardChoose{{"Game_Id", gameId},        {"Level", 4},
                            {"Court_Id", "3"},          {"Opponent_Level", 0},
                            {"Opponent_Player_Id", ""}, {"Opponent_Ratio_1_Pt", 0},
                            {"Opponent_Ratio_2_Pt", 0}, {"Opponent_Ratio_3_Pt", 0}};
    // The card appears only in the event's name, so two different cards carry equal parameters.
    EXPECT_EQ(Parameters(0), cardChoose);
    EXPECT_EQ(Parameters(1), cardChoose);
    EXPECT_EQ(MissingLine::Count(log, "DeckManager", "OpponentManager"), 2);
    EXPECT_EQ(Parameters(2), (Params{{"Game_Id", gameId}, {"Level", 4}, {"Court_Id", "3"}, {"Total", 2}}));
}

TEST_F(DeckManagerTest, ACardChoiceNamesTheGeneratedOpponent) {
    Own({{CardId::Magnet, 1}});
    Data::OpponentInfo info;
    info.ProfileData.Name = "Player_42";
    info.Level = 6;
    info.ShotCount1PointRatio = 71.9f;
    info.ShotCount2PointRatio = 50.0f;
    info.ShotCount3PointRatio = 0.5f;
    managers->Set<Slot::Opponent>(std::make_unique<Game::Testing::ReadyOpponent>(info));

    decks->CreateDeckFromCardIdList(UserType::Player, {CardId::Magnet});

    ASSERT_EQ(EventNames(), (std::vector<std::string>{"Card_Choose_Magnet", "Amount_Card_Choose"}));
    const Params own = Parameters(0);
    // Skips Game_Id, Level and Court_Id, the three parameters ahead of the opponent's, so this
    // holds only while that order stays.
    const Params opponent(own.begin() + 3, own.end());
    // 71.9 becomes 71 and 0.5 becomes 0; rounding to nearest would give 72 for the first.
    EXPECT_EQ(opponent, (Params{{"Opponent_Level", 6},
                                {"Opponent_Player_Id", "Player_42"},
                                {"Opponent_Ratio_1_Pt", 71},
                                {"Opponent_Ratio_2_Pt", 50},
                                {"Opponent_Ratio_3_Pt", 0}}))
        << "ratios truncated";
    EXPECT_EQ(MissingLine::Count(log, "DeckManager", "OpponentManager"), 0);
}

TEST_F(DeckManagerTest, AnEmptySelectionSpendsNothingAndStillSendsATotalOfZero) {
    Own({{CardId::Magnet, 1}});
    decks->CreateDeckFromCardIdList(UserType::Player, {});
    EXPECT_TRUE(decks->GetDeck(UserType::Player).empty());
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}}));
    EXPECT_FALSE(Saved());
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"Amount_Card_Choose"}));
    // Total is the last parameter, so back() finds it.
    EXPECT_EQ(Parameters(0).back(), (Platform::AnalyticsParameter{"Total", 0}));
}

TEST_F(DeckManagerTest, TheOpponentsDeckCostsNothingSendsNothingAndAdvancesNoTask) {
    Own({{CardId::Magnet, 1}, {CardId::Gravity, 1}});
    // SlowMo is not among the owned cards, yet it is dealt: ownership does not limit an enemy
    // deck.
    decks->CreateDeckFromCardIdList(UserType::Enemy, {CardId::Magnet, CardId::Gravity, CardId::SlowMo});
    EXPECT_EQ(AsStacks(decks->GetDeck(UserType::Enemy)),
              (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 1}, {CardId::SlowMo, 1}}));
    EXPECT_TRUE(decks->GetDeck(UserType::Player).empty());
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 1}}));
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(MissingLine::Count(log, "TasksManager"), 0);
}

TEST_F(DeckManagerTest, BuildingTwiceAppendsAndClearEmptiesTheSameListsInPlace) {
    Own({{CardId::Magnet, 3}});
    decks->CreateDeckFromCardIdList(UserType::Player, {CardId::Magnet});
    decks->CreateDeckFromCardIdList(UserType::Player, {CardId::Magnet, CardId::SlowMo});
    decks->CreateDeckFromCardIdList(UserType::Enemy, {CardId::Gravity});
    // Repeats stay separate entries of one copy each instead of merging into a stack of two. Three
    // Magnets were owned and each player build spent one, so one is left; SlowMo was never owned
    // and costs nothing.
    EXPECT_EQ(AsStacks(decks->GetDeck(UserType::Player)),
              (Stacks{{CardId::Magnet, 1}, {CardId::Magnet, 1}, {CardId::SlowMo, 1}}));
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}})) << "a card no longer owned is still dealt";

    // The addresses are kept so that the checks after Clear can tell an emptied list from a
    // replaced one. A reference from GetDeck stays usable across a clear.
    const Application::Managers::DeckManager::Deck* player = &decks->GetDeck(UserType::Player);
    const Application::Managers::DeckManager::Deck* enemy = &decks->GetDeck(UserType::Enemy);
    ASSERT_EQ(decks->DeckMap().size(), 2u);
    EXPECT_EQ(&decks->DeckMap().at(UserType::Player), player) << "the map holds the lists themselves";

    decks->Clear(UserType::Enemy);
    EXPECT_TRUE(enemy->empty());
    EXPECT_EQ(player->size(), 3u) << "one side only";
    decks->Clear();
    EXPECT_TRUE(player->empty());
    EXPECT_EQ(&decks->GetDeck(UserType::Player), player);
    EXPECT_EQ(&decks->GetDeck(UserType::Enemy), enemy);
}

TEST_F(DeckManagerTest, TheAppStateManagersClearReachesTheDeckManagerThroughItsSlot) {
    // The stop of a match clears the decks on its way back to the lobby.
    // Without the init scene's scene controller, so the first stop's scene change does not hold
    // back the second.
    Platform::SceneObject::Destroy(&App::AppSceneController::Instance()->Object());
    engine.Tick(0.02f);
    decks->CreateDeckFromCardIdList(UserType::Enemy, {CardId::Gravity});
    appState->StopGame();
    EXPECT_TRUE(decks->GetDeck(UserType::Enemy).empty());
    EXPECT_EQ(MissingLine::Count(log, "DeckManager"), 0);

    // With the slot emptied the stop still completes and logs one line naming both managers. decks
    // is not used from here on.
    managers->Set<Slot::Deck>(nullptr);
    appState->StopGame();
    EXPECT_EQ(MissingLine::Count(log, "AppStateManager", "DeckManager"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Cards::Testing
