// Linking an account as a player does it, through the built executable and its local backend:
// past the tutorial, the main screen's connect bar invites a player nobody has signed in with
// Facebook, its button opens the profile tab, whose Facebook button signs in (the input script's
// sign-in step) and links the guest account; the button then reads connected. A second device
// signing in with the same Facebook user is asked which progress to keep: restoring the linked
// one restarts the game on that account; keeping its own moves the sign-in to it.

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

// The PlayFab id a run logged in with last.
std::string LoggedInId(const GameRun& run) {
    const std::string mark = "PlayFab_Login: Success: (PlayFabId: ";
    const std::size_t at = run.log.rfind(mark);
    if (at == std::string::npos) return "";
    const std::size_t from = at + mark.size();
    return run.log.substr(from, run.log.find(')', from) - from);
}

// A player past the tutorial, offers and calendar out, who signs in to Facebook as "alice" from
// the profile tab; then, when the select popup opens, `choice` ("Old" or "Current") and its
// confirm.
std::string LinkScript(const std::string& choice = "") {
    const std::string popup = "LobbyView/PopupCanvas/PopupContainer/LoginSelectAccountPopup/Panel/";
    std::string script = "0.0 signin facebook alice\n9.0 tap-object " + std::string(TOP_BARS) +
                         "ConnectBarUI/BtnConnect\n11.5 tap-object "
                         "LobbyView/ProfileMenuView/ScrollRect/Content/LoginScreenView/ContainerFacebook/"
                         "Btn_ProfileLogin_Facebook\n";
    if (!choice.empty())
        script += "13.5 tap-object " + popup + "ButtonContainerMain/BtnUse" + choice + "Account\n14.5 tap-object " +
                  popup + "ButtonContainerUse" + choice + "Account/BtnConfirmUse" + choice + "Account\n";
    return script;
}

TEST(AccountLinkingProcessTest, ASecondDeviceRestoresTheLinkedAccountAndAThirdKeepsItsOwnProgress) {
    GameProcess a;
    a.SaveTutorialComplete();
    a.SaveOfferCounter(100);
    GameRun linked = a.RunHeadless(LinkScript(), {"--seconds", "13", "--seed", "41"});
    ASSERT_TRUE(linked.Logged("PFCommand_LinkAccountFacebook: OnRequestSuccess")) << linked.log;
    const std::string alice = LoggedInId(linked);
    ASSERT_FALSE(alice.empty());

    GameProcess b;
    b.ShareBackendWith(a);
    b.SaveTutorialComplete();
    b.SaveOfferCounter(100);
    GameRun restored = b.RunHeadless(LinkScript("Old"), {"--seconds", "26", "--seed", "43"});
    ExpectCleanRun(restored);
    EXPECT_TRUE(restored.Logged("LinkedAccountAlreadyClaimed (1012)")) << restored.log;
    EXPECT_TRUE(restored.Logged("ReadCloudDataAll(): Success -> ResetApp()")) << restored.log;
    EXPECT_EQ(LoggedInId(restored), alice) << "the restarted game plays the linked account";

    GameProcess c;
    c.ShareBackendWith(a);
    c.SaveTutorialComplete();
    c.SaveOfferCounter(100);
    GameRun kept = c.RunHeadless(LinkScript("Current"), {"--seconds", "17", "--seed", "47"});
    ExpectCleanRun(kept);
    EXPECT_TRUE(kept.Logged("OnLinkAccountSuccess: (Force: true)")) << kept.log;
    EXPECT_NE(LoggedInId(kept), alice) << "the device keeps its own account";
    EXPECT_EQ(c.Analytics("Connect_Completed").size(), 1u);
    EXPECT_NE(c.Analytics("Connect_Completed").front().dump().find("NewProfile"), std::string::npos);
    EXPECT_FALSE(kept.Logged("ResetApp")) << "no restart when the device keeps its progress";
}

}  // namespace
}  // namespace Tessaly::Testing
