// The way to linking an account as far as a player can reach it here, through the built
// executable and its local backend: past the tutorial, the main screen's connect bar invites a
// player nobody has signed in with Facebook, its button opens the profile tab, and the input
// script's sign-in step is taken. (The profile tab's login buttons, which start the link, are
// the profile screen's.)

#include <gtest/gtest.h>

#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

TEST(AccountLinkingProcessTest, TheConnectBarInvitesAPlayerNotSignedInAndOpensTheProfileTab) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    const std::string connect = std::string(TOP_BARS) + "ConnectBarUI/BtnConnect";
    GameRun before = game.RunHeadless("0.0 signin facebook alice\n", {"--seconds", "9.5", "--seed", "41"});
    ASSERT_EQ(before.status, 0) << before.log;
    EXPECT_TRUE(before.Shows(connect)) << before.log;
    EXPECT_FALSE(before.Logged("FacebookService (IsLoggedIn)")) << before.log;

    GameRun run = game.RunHeadless("0.0 signin facebook alice\n9.0 tap-object " + connect + "\n",
                                   {"--seconds", "10", "--seed", "41"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;
    EXPECT_FALSE(run.Shows(connect)) << "the profile tab shows no connect bar";
    bool profileOpened = false;
    for (const nlohmann::json& event : game.Analytics())
        if (event.dump().find("Profile") != std::string::npos) profileOpened = true;
    EXPECT_TRUE(profileOpened) << "the profile tab was opened";
    EXPECT_FALSE(run.Logged("account linking is missing")) << run.log;
}

}  // namespace
}  // namespace Tessaly::Testing
