// The debug options that change a running match's score: only in the match scene once its
// managers are ready, through the score module's own rules.

#include <gtest/gtest.h>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "debug/SROptions.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Swishvale::Debug {
namespace {

// Loads the match scene with its managers and presses the score options directly on the options
// object. The scores are read back from the score module, so the tests see what its rules made of
// the change. The constructor hands over the scene managers before loading the scene, then ticks
// once.
class SROptionsMatchTest : public Game::Testing::MatchServicesFixture {
protected:
    SROptionsMatchTest() {
        // The ad manager is optional here: when the object is not found, null is passed on.
        auto* ads = Platform::SceneObject::Find("AppManagerContainer/AdManager");
        managers->SetSceneManagers(ads ? ads->Get<Application::Managers::AdManager>() : nullptr, nullptr);
        engine.Scenes().LoadImmediately("04-Game");
        engine.Tick(0.125f);
    }
    Game::GameScoreModule& Score() {
        return *Game::GameManagerContainer::FindModule<Game::GameModuleSlot::Score>();
    }
    int Player() { return Score().PlayerScore().Value; }
    int Enemy() { return Score().EnemyScore().Value; }

    SROptions options;
};

TEST_F(SROptionsMatchTest, TheScoreOptionsActOnlyInTheMatchScene) {
    ASSERT_TRUE(Game::GameManagerContainer::Instance()->IsAllManagersReady());
    App::AppSceneController* scenes = App::AppSceneController::Instance();
    ASSERT_NE(scenes, nullptr);
    // Only the controller's current scene name changes. The match stays loaded, so the options
    // could reach the score and must hold back because of the name.
    scenes->SetCurrentAppScene("03-Lobby");
    options.IncreasePlayerScore_10();
    options.EqualizeScore();
    EXPECT_EQ(Player(), 0) << "outside the match scene";

    scenes->SetCurrentAppScene("04-Game");
    options.IncreasePlayerScore_10();
    EXPECT_EQ(Player(), 10);
    options.IncreasePlayerScore_100();
    EXPECT_EQ(Player(), 110);
    // The player has 110 and the enemy gains 150, so equalizing has 40 to add to the player. The
    // enemy's score is not lowered.
    Score().IncreaseScore(150, 0, Common::UserType::Enemy);
    options.EqualizeScore();
    EXPECT_EQ(Player(), Enemy()) << "the enemy's lead added to the player";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Debug
