// The --match entry: a launch straight into a match on the given court, and the courts it
// refuses.

#include <gtest/gtest.h>

#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

TEST(MatchProcessTest, MatchOnCourtOneGoesFromTheFirstSceneIntoTheMatchScene) {
    GameProcess game;
    GameRun run = game.RunHeadless("", {"--match", "1", "--seconds", "20"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Logged("[Main] - --match: starting a match on court \"1\"")) << run.log;
    EXPECT_TRUE(run.SceneLoaded("04-Game")) << run.log;
    EXPECT_TRUE(run.Shows("GameManagerContainer")) << run.log;
    EXPECT_TRUE(run.Shows("GameView")) << run.log;
    EXPECT_TRUE(run.Shows("Main Camera")) << run.log;
    // The court's play field: both hoops with their rims and boards, the spawn and shoot areas.
    for (const char* path :
         {"GameView/GameplayView_1/Ground/Floor", "GameView/GameplayView_1/Hoops/LeftHoop/Backboard",
          "GameView/GameplayView_1/Hoops/RightHoop/ColliderContainer/LeftCollider",
          "GameView/GameplayView_1/BallSpawnArea", "GameView/GameplayView_1/ShootArea",
          "GameView/GameplayView_1/BallRemovalZone"})
        EXPECT_TRUE(run.Shows(path)) << path;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
}

TEST(MatchProcessTest, AnUnknownOrComingSoonCourtIsRefusedAndTheGameStaysInItsFirstScene) {
    struct Case {
        const char* court;
        const char* line;
    };
    for (const Case& c : {Case{"99", "there is no court \"99\""}, Case{"7", "court \"7\" is coming soon"}}) {
        GameProcess game;
        GameRun run = game.RunHeadless("", {"--match", c.court, "--seconds", "12"});
        EXPECT_EQ(run.status, 1) << c.court << "\n" << run.log;
        EXPECT_TRUE(run.Logged(c.line)) << c.court << "\n" << run.log;
        EXPECT_FALSE(run.SceneLoaded("04-Game")) << c.court;
        EXPECT_FALSE(run.Logged("starting a match")) << c.court;
    }
}

}  // namespace
}  // namespace Tessaly::Testing
