// Linking an account as a player does it, through the built executable and its local backend:
// past the tutorial, the main screen's connect bar invites a player nobody has signed in with
// Facebook, its button opens the profile tab, whose Facebook button signs in (the input script's
// sign-in step) and links the guest account; the button then reads connected.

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

TEST(AccountLinkingProcessTest, TheProfileTabsFacebookButtonLinksTheGuestAccountAndLocksItself) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    const std::string connect = std::string(TOP_BARS) + "ConnectBarUI/BtnConnect";
    const std::string login = "LobbyView/ProfileMenuView/ScrollRect/Content/LoginScreenView/ContainerFacebook/";
    GameRun run = game.RunHeadless("0.0 signin facebook alice\n9.0 tap-object " + connect + "\n11.5 tap-object " +
                                       login + "Btn_ProfileLogin_Facebook\n",
                                   {"--seconds", "14", "--seed", "41"});
    ExpectCleanRun(run);
    EXPECT_TRUE(run.Logged("PFCommand_LinkAccountFacebook: OnRequestSuccess")) << run.log;
    EXPECT_FALSE(run.Logged("OnStartProcessLinkAccountCompletedEvent")) << "the screen hears the link end";
    EXPECT_FALSE(run.Shows(login + "Btn_ProfileLogin_Facebook")) << run.log;
    EXPECT_TRUE(run.Shows(login + "Btn_ProfileLogin_Facebook_Disable"));
    EXPECT_FALSE(run.Shows(login + "IconLoadingAnim"));
}

}  // namespace
}  // namespace Tessaly::Testing
