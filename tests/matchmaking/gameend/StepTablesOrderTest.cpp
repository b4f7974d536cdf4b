// The two sequences that features join, as the game's own registrations leave them: the
// lobby's start-up checks and the match end's popups, printed in their running order.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../../game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/scene/SceneManager.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Names = std::vector<std::string>;

std::string Joined(const Names& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

class StepTablesOrderTest : public Game::Testing::MatchServicesFixture {};

TEST_F(StepTablesOrderTest, TheLobbyAndTheMatchEndRunTheirStepsInTheGamesOrder) {
    // The app managers joined both tables as the init scene built them; the match-end
    // screen's controller adds its level-up popup.
    Game::GameManagerContainer* match = Game::Testing::LaunchMatch();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    GameEndView* view = factory.PlaceView<GameEndView>(*engine.Scenes().ActiveScene());
    auto controller = factory.CreateController<GameEndController>(factory.CreateModel<GameEndModel>(), view);

    const Names lobby = Lobby::LobbyStartUpSteps::Table().Names();
    const Names gameEnd = GameEndPopupSteps::Table().Names();
    std::cout << "lobby start-up: " << Joined(lobby) << "\nmatch end: " << Joined(gameEnd) << "\n";
    EXPECT_EQ(lobby, (Names{"TutorialRewardPopup", "PlayNormalModePartTutorial", "BoxPartTutorial",
                            "ForceDailyRewardsPopup", "OfferPopup", "RatePopup", "NoAdsRewardPopup",
                            "NoAdsRewardEndPopup", "SeasonPassReminderPopup",
                            "BlacktopLastTournamentRewardsPopup", "ProfileNamePopup"}));
    EXPECT_EQ(gameEnd, (Names{"LevelUpPopup", "RatePopup", "DailyPassPopup", "NoAdsRewardPopup",
                              "NoAdsRewardEndPopup", "ProfileNamePopup"}));
    controller->DeInit();
    match->DeInit();
}

// An app manager container that holds no manager: no feature has joined the tables.
class StepTablesWithoutFeaturesTest : public Game::Testing::MatchServicesFixture {
protected:
    StepTablesWithoutFeaturesTest()
        : MatchServicesFixture([](Swishvale::Testing::GameHarness& harness) { harness.OnlySetManagers(); }) {}
};

// Before any feature joins, only the rows of the parts not built yet stand in the tables.
TEST_F(StepTablesWithoutFeaturesTest, WithoutTheirFeaturesOnlyTheMissingPartsRowsStand) {
    EXPECT_EQ(Lobby::LobbyStartUpSteps::Table().Names(), Names{});
    EXPECT_EQ(GameEndPopupSteps::Table().Names(), Names{"DailyPassPopup"});
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking
