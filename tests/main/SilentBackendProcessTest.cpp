// A fresh launch against a backend that takes the requests but stops answering half a second
// in. The launch reaches the first scene once answers come back, through the no-server view's
// Retry when it got there. (tests/app/launch sweeps every request of the launch.)

#include <gtest/gtest.h>

#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

const std::string RETRY = "InitView/NoServerConnectionView/Panel/BtnRetry";
const std::string NO_SERVER_VIEW = "InitView/NoServerConnectionView";
const std::string LAUNCH_DONE = "[AppController] - Loading progress: 1";
const std::string FIRST_SCENE = "02-Tutorial";

TEST(SilentBackendProcessTest, SilentFromHalfASecondTheLaunchGoesOnOnceAnswersResumeWithoutATap) {
    GameProcess game;
    // The leaderboard step's three tries of 5 s come first.
    GameRun run = game.RunHeadless("0.5 no-answer\n45.5 answer\n", {"--seconds", "55"});
    ExpectCleanRun(run);
    EXPECT_TRUE(run.Logged("DataProcessor: FreeBoxAction_Initialize_v2: no answer after 15 s")) << run.log;
    EXPECT_TRUE(run.Logged(LAUNCH_DONE)) << run.log;
    EXPECT_TRUE(run.SceneLoaded(FIRST_SCENE)) << run.tree.dump();
}

// Silent for good: the leaderboard step's and the avatar's three tries of 5 s, then the launch
// entries' four waits of 15 s a second apart, end on the no-server view by 95 s.
TEST(SilentBackendProcessTest, SilentForGoodTheLaunchStopsOnTheNoServerViewAndOneRetryFinishesIt) {
    GameProcess game;
    GameRun run =
        game.RunHeadless("0.5 no-answer\n99 answer\n100 tap-object " + RETRY + "\n", {"--seconds", "110"});
    ExpectCleanRun(run);  // the tap found the Retry on screen
    const std::size_t tap = run.log.find("(tap-object");
    const std::size_t done = run.log.find(LAUNCH_DONE);
    ASSERT_NE(tap, std::string::npos) << run.log;
    ASSERT_NE(done, std::string::npos) << run.log;
    EXPECT_GT(done, tap) << "the launch finished after the Retry";
    EXPECT_GT(done, run.log.find("the launch waits for a retry"));
    EXPECT_TRUE(run.SceneLoaded(FIRST_SCENE)) << run.tree.dump();
    EXPECT_FALSE(run.Shows(NO_SERVER_VIEW));
}

}  // namespace
}  // namespace Tessaly::Testing
