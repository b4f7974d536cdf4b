// The login test scene as the runner loads it, against the local backend: each button's status
// texts, the linking flow's three ends (linked, an identity another account holds, any other
// failure), the two answers of the data choice, and the root controller kept across loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "backend/BackendTestFixture.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "debug/login/TestLoginAppController.h"
#include "debug/login/TestLoginManager.h"
#include "debug/login/TestLoginPopups.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Facebook.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Debug {
namespace {

using Backend::PlayFabLoginDataStore;
using Platform::BackendCallNames;
using Platform::Facebook;

// The trailing slash lets Press join a path relative to the canvas: "PlayFab/PlayFab_Login" is
// looked up as "TestLoginCanvas/PlayFab/PlayFab_Login".
constexpr const char* CANVAS = "TestLoginCanvas/";

// Works the scene from outside: helpers tap buttons by path, run the engine until a status line or
// panel changes, and read results through the manager's references. An ASSERT inside a helper
// returns from that helper alone, so a test that depends on its result checks the state again, as
// the tests after AliceLinkedOnAnotherAccount do with SelectShown.
class TestLoginSceneTest : public Backend::Testing::BackendTestFixture {
protected:
    // The scenes are registered before LoadScene asks for one by name. The ASSERTs stand in
    // LoadScene because they return from their function and do not compile in a constructor. A
    // fatal failure there still keeps googletest from running the test body.
    TestLoginSceneTest() {
        LocalBackend();
        App::AppScenes::Register(engine.Scenes());
        LoadScene();
    }

    // Also called in mid-test to load the scene again: the manager is looked up afresh, so the
    // status and panel helpers read the newly loaded scene.
    void LoadScene() {
        engine.Scenes().LoadImmediately(App::AppSceneName::TestLogin);
        engine.Tick(0.1f);
        Platform::SceneObject* object = Platform::SceneObject::Find(std::string(CANVAS) + "TestLoginManager");
        ASSERT_NE(object, nullptr);
        manager = object->Get<TestLoginManager>();
    }

    // Taps the operation's button as a player would; its click comes a moment later.
    void Press(const std::string& path) {
        Platform::SceneObject* object = Platform::SceneObject::Find(CANVAS + path);
        ASSERT_NE(object, nullptr) << path;
        // A button inside a hidden panel fails here; clicking it from code would test something no
        // player can do.
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        object->Get<UI::Controls::KButton>()->Button()->Click();
        // Without this tick the line could still hold its old text, say "Initialized.", which
        // already differs from "Login...", and PressAndWait would stop before the operation began.
        engine.Tick(0.2f);
    }
    // Presses and waits until the line leaves `progress`.
    void PressAndWait(const std::string& path, Platform::Text* line, const std::string& progress) {
        Press(path);
        // Leaving the progress text ends the wait on success and on failure alike, so the caller
        // compares the line with the outcome it wants.
        EXPECT_TRUE(RunUntil([&] { return line->GetText() != progress; }, 20.0)) << path;
    }

    std::string PlayFab() const { return manager->References().TxtPlayFabStatus->GetText(); }
    std::string FacebookLine() const { return manager->References().TxtFacebookStatus->GetText(); }
    std::string AppleLine() const { return manager->References().TxtAppleStatus->GetText(); }
    bool CompleteShown() const { return manager->References().LoginCompletePopup->IsShown(); }
    bool FailShown() const { return manager->References().LoginFailPopup->IsShown(); }
    bool SelectShown() const { return manager->References().SelectDataResourcePopup->IsShown(); }

    // The custom id decides the account, so it is stored before the button is pressed. The
    // expected line is built from the id the store holds after the login, as no fixed id is known
    // beforehand.
    void GuestLogin(const std::string& customId) {
        PlayFabLoginDataStore::SetPlayerLoginGuid(customId);
        PressAndWait("PlayFab/PlayFab_Login", manager->References().TxtPlayFabStatus, "Login...");
        ASSERT_EQ(PlayFab(), "Login Success. PlayFabId: " + PlayFabLoginDataStore::PlayFabId());
    }
    // Leaves the Facebook line at "Initializing Success.", the text a following LinkingFlow
    // compares against and the one the offline test expects to find untouched.
    void InitFacebook() {
        PressAndWait("Facebook/PlatformFacebook_Init", manager->References().TxtFacebookStatus,
                     "Initializing...");
        ASSERT_EQ(FacebookLine(), "Initializing Success.");
    }
    // Runs the linking flow until its line or a panel changes.
    void LinkingFlow() {
        const std::string before = FacebookLine();
        Press("Facebook/UserAction_LinkAccount_Facebook");
        // The panels belong to the condition because the line can end with the text it began with:
        // a second link goes from "Link Success" to "Link Success", and the open panel ends the
        // wait. The result is dropped, so callers check the line or the panels themselves.
        RunUntil([&] { return FacebookLine() != before || CompleteShown() || SelectShown(); }, 20.0);
    }
    // Device A's account holds alice's Facebook identity; this device is then device B,
    // logged in as its own guest, with nobody signed in to Facebook.
    void AliceLinkedOnAnotherAccount() {
        GuestLogin("device-A");
        accountA = PlayFabLoginDataStore::PlayFabId();
        InitFacebook();
        Facebook::QueueSignIn("alice");
        LinkingFlow();
        ASSERT_EQ(FacebookLine(), "Link Success");
        // LinkingFlow stops as soon as the complete panel is shown, so a panel left open here
        // would end the second flow's wait before device B's link was answered.
        manager->References().LoginCompletePopup->Hide();
        Facebook::LogOut();
        GuestLogin("device-B");
        accountB = PlayFabLoginDataStore::PlayFabId();
        // With one account behind both ids the second link would meet no conflict, and the tests
        // built on this helper would prove nothing.
        ASSERT_NE(accountA, accountB);
        Facebook::QueueSignIn("alice");
        LinkingFlow();
    }

    // Default member initialisers run before the constructor's body, so the pointer LoadScene
    // assigns there is kept.
    TestLoginManager* manager = nullptr;
    std::string accountA;
    std::string accountB;
};

TEST_F(TestLoginSceneTest, EachButtonWritesItsProgressAndItsOutcomeOnItsOwnLine) {
    EXPECT_EQ(PlayFab(), "Initialized.");
    EXPECT_NE(TestLoginAppController::Instance(), nullptr);
    EXPECT_FALSE(CompleteShown() || FailShown() || SelectShown());

    struct Step {
        const char* button;
        bool facebookLine;  // else the Apple line
        // Shown while the operation runs; the wait in the loop ends once the line differs from it.
        const char* progress;
        std::string outcome;
    };
    // The steps share one session and depend on their order. The same Facebook login fails as the
    // first step and succeeds as the third, with the Apple init between them, and both link steps
    // come after the sign-in that succeeded.
    const std::vector<Step> steps = {
        {"Facebook/PlatformFacebook_LoginWithPlatform", true, "LoginWithPlatform...",
         "LoginWithPlatform: Fail. (Error: FB is not IsInitialized)"},
        {"Apple/PlatformApple_Init", false, "Initializing...", "Initializing Success."},
        {"Facebook/PlatformFacebook_LoginWithPlatform", true, "LoginWithPlatform...",
         "LoginWithPlatform: Success."},
        {"Facebook/PlatformFacebook_LinkAccount", true, "Account Linking...", "Account Linking: Success"},
        {"Facebook/PlatformFacebook_ForceLinkAccount", true, "Account ForceLinking...",
         "ForceLinking Success"},
        {"Apple/PlatformApple_LoginWithPlayFab", false, "LoginWithPlayFab...", "LoginWithPlayFab: Success"},
    };
    GuestLogin("device-A");
    Facebook::QueueSignIn("alice");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        auto line = [&](bool facebook) { return facebook ? FacebookLine() : AppleLine(); };
        // Taken before the press, so a step that also writes to the other platform's line is
        // caught even when its own line ends right.
        const std::string other = line(!step.facebookLine);
        Press(step.button);
        // A timeout needs no check of its own: the line would still hold the progress text and the
        // comparison below would fail.
        RunUntil([&] { return line(step.facebookLine) != step.progress; }, 20.0);
        EXPECT_EQ(line(step.facebookLine), step.outcome);
        EXPECT_EQ(line(!step.facebookLine), other) << "the other platform's line stays";
    }
    // Signed out, the platform's login has no token to show.
    Facebook::LogOut();
    Press("Facebook/PlatformFacebook_LoginWithPlayFab");
    RunUntil([&] { return FacebookLine() != "LoginWithPlayFab..."; }, 20.0);
    EXPECT_EQ(FacebookLine(), "LoginWithPlayFab: Fail. (Error: InvalidFacebookToken)");
    // Neither the platform's token nor the device's id is shown or logged.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("device-A"), std::string::npos) << line.text;
}

TEST_F(TestLoginSceneTest, TheLinkingFlowSignsInLinksAndOpensTheCompletePanel) {
    GuestLogin("device-A");
    InitFacebook();
    Facebook::QueueSignIn("alice");
    // The test compares against this starting count, so sign-ins made earlier do not matter.
    const int signIns = Facebook::LogInCount();
    LinkingFlow();
    EXPECT_EQ(FacebookLine(), "Link Success");
    EXPECT_TRUE(CompleteShown());
    EXPECT_FALSE(SelectShown());
    EXPECT_EQ(Facebook::LogInCount(), signIns + 1);
    EXPECT_TRUE(log.Contains("[TestLoginManager] - StartProcess_LinkAccount: Success"));

    // Signed in already: the flow links at once.
    Press("TestLoginCompletePopup/Panel/BtnClose");
    EXPECT_FALSE(CompleteShown());
    // The line already reads "Link Success", so the reopened panel is what ends this wait. The
    // count must still be one above the start, which shows that the second flow did not sign in
    // again.
    LinkingFlow();
    EXPECT_TRUE(CompleteShown());
    EXPECT_EQ(Facebook::LogInCount(), signIns + 1);
}

TEST_F(TestLoginSceneTest, AnIdentityHeldByAnotherAccountAsksWhichDataToKeep) {
    AliceLinkedOnAnotherAccount();
    ASSERT_TRUE(SelectShown());
    EXPECT_EQ(FacebookLine(),
              "Link Fail -> Show Select Data Resource Popup\nError: LinkedAccountAlreadyClaimed");
    EXPECT_FALSE(CompleteShown());

    // The cloud's data: a login to the account that holds the identity; nothing is restored.
    const std::size_t callsBefore = Platform::BackendClient::SentCalls().size();
    Press("TestSelectDataResourcePopup/Panel/UserAction_SelectDataResource_Cloud");
    EXPECT_FALSE(SelectShown());
    EXPECT_TRUE(RunUntil([&] { return FacebookLine() == "Data Restoring..."; }, 20.0)) << FacebookLine();
    // The session has moved from device B's own guest account to account A.
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountA);
    EXPECT_TRUE(log.Contains("[TestLoginManager] - SelectDataResourceCloud: RestoreData"));
    EXPECT_FALSE(CompleteShown());
    std::vector<std::string> calls;
    const auto& sent = Platform::BackendClient::SentCalls();
    // Starting at callsBefore leaves out the calls of the set-up, so one extra call or a changed
    // order after the choice fails the comparison.
    for (std::size_t i = callsBefore; i < sent.size(); ++i) calls.push_back(sent[i].Name);
    EXPECT_EQ(calls, (std::vector<std::string>{BackendCallNames::LOGIN_WITH_FACEBOOK,
                                               BackendCallNames::GET_ACCOUNT_INFO}))
        << "no forced link, no data read";
}

// Needs neither scene nor backend, as the check is a static function of the code. The false cases
// include 1183 and 1185, both neighbours of 1184, so a test for a range around it would fail.
TEST(TestLoginManagerTest, OnlyTheCodesOfAnIdentityHeldElsewhereAskWhichDataToKeep) {
    const std::pair<int, bool> cases[] = {{1011, true}, {1012, true},  {1184, true},  {0, false},
                                          {2, false},   {1001, false}, {1183, false}, {1185, false}};
    for (const auto& [code, taken] : cases) EXPECT_EQ(TestLoginManager::IsIdentityTaken(code), taken) << code;
}

TEST_F(TestLoginSceneTest, KeepingThisDevicesDataForceLinksAndAFailedForcedLinkOpensTheFailPanel) {
    AliceLinkedOnAnotherAccount();
    ASSERT_TRUE(SelectShown());
    // Set after the conflict is reached, since the select panel opens on an answer from the
    // backend; the forced link is what then fails.
    Platform::BackendClient::SetOffline(true);
    Press("TestSelectDataResourcePopup/Panel/UserAction_SelectDataResource_Local");
    EXPECT_TRUE(RunUntil([&] { return FailShown(); }, 30.0));
    EXPECT_FALSE(CompleteShown());
    Platform::BackendClient::SetOffline(false);
    Press("TestLoginFailPopup/Panel/BtnClose");

    // The failed forced link moved nothing: account A still holds alice's identity, so the flow
    // asks the same question again.
    LinkingFlow();
    ASSERT_TRUE(SelectShown());
    Press("TestSelectDataResourcePopup/Panel/UserAction_SelectDataResource_Local");
    EXPECT_TRUE(RunUntil([&] { return FacebookLine() == "Login Completed"; }, 20.0)) << FacebookLine();
    EXPECT_TRUE(CompleteShown());
    // Unlike the cloud choice, which switches to account A, this one keeps the session on account
    // B.
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountB) << "the identity moved here";
    EXPECT_TRUE(log.Contains("[TestLoginManager] - SelectDataResourceLocal: LoginCompleted"));
}

TEST_F(TestLoginSceneTest, ALinkFailureOfAnotherKindLeavesTheLineAndEveryPanel) {
    GuestLogin("device-A");
    InitFacebook();
    Facebook::QueueSignIn("alice");
    Platform::BackendClient::SetOffline(true);
    Press("Facebook/UserAction_LinkAccount_Facebook");
    // The expected result is that nothing changes, so there is no condition to wait for. The
    // predicate stays false and the engine runs for the full 12.0, giving a wrong text or panel
    // time to appear.
    RunUntil([] { return false; }, 12.0);
    EXPECT_EQ(FacebookLine(), "Initializing Success.");
    EXPECT_FALSE(CompleteShown() || FailShown() || SelectShown());
}

TEST_F(TestLoginSceneTest, LoadingTheSceneAgainKeepsTheFirstControllerAndEnterAndExitAreLogged) {
    TestLoginAppController* first = TestLoginAppController::Instance();
    ASSERT_NE(first, nullptr);
    // The constructor has loaded the scene once already, so this is the second load. The
    // controller must be the same object, while the PlayFab line is back at its starting text.
    LoadScene();
    EXPECT_EQ(TestLoginAppController::Instance(), first);
    EXPECT_EQ(PlayFab(), "Initialized.");

    // Flags are kept in the order of the calls, so the final comparison checks both the number of
    // exit events and the argument of each.
    std::vector<bool> exits;
    int enters = 0;
    first->OnAppExitEvent.Add(
        first, [&](Core::KEventSender, const App::AppExitEventArgs& e) { exits.push_back(e.IsQuit); });
    first->OnAppEnterEvent.Add(first, [&](Core::KEventSender, const App::AppEnterEventArgs&) { ++enters; });
    first->ExitApp(false);
    first->EnterApp();
    first->ExitApp(true);
    EXPECT_EQ(exits, (std::vector<bool>{false, true}));
    EXPECT_EQ(enters, 1);
    for (const char* line :
         {"[TestLoginAppController]: ExitApp (isQuit: False)", "[TestLoginAppController]: EnterApp",
          "[TestLoginAppController]: ExitApp (isQuit: True)"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

// The scene as a developer sees it after the guest login and both platforms' initialisation:
// every status line legible on its dark box, each button's label on its button.
TEST_F(TestLoginSceneTest, ScreenshotOfTheScreenWithItsStatusLines) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    // The same size as the image captured below, so an area taken from a draw command covers the
    // matching pixels.
    Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
    GuestLogin("device-A");
    InitFacebook();
    PressAndWait("Apple/PlatformApple_Init", manager->References().TxtAppleStatus, "Initializing...");

    Platform::DrawList list;
    // The engine does not tick between this recording and the capture, so the command list and the
    // image show the same state.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const std::pair<const char*, std::string> expected[] = {
        {"PlayFab/TxtPlayFabStatus/Text", PlayFab()},
        {"Facebook/TxtFacebookStatus/Text", "Initializing Success."},
        {"Apple/TxtAppleStatus/Text", "Initializing Success."},
        {"Facebook/UserAction_LinkAccount_Facebook/Label", "LINKING FLOW"},
        {"PlayFab/PlayFab_Login/Label", "GUEST LOGIN"},
    };
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    const std::string path = Platform::Testing::ShotPath("swishvale-login-test-scene.png");
    // Written before the checks, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "login test scene: " << path << "\n";
    for (const auto& [at, text] : expected) {
        const Platform::DrawCommand* command = Platform::Testing::Drawn(list, at);
        ASSERT_NE(command, nullptr) << at;
        std::string drawn = command->text;  // wrapped at the box's width
        // A line break from wrapping stands where a space was: "Initializing\nSuccess." must
        // compare equal to "Initializing Success."
        std::replace(drawn.begin(), drawn.end(), '\n', ' ');
        EXPECT_EQ(drawn, text) << at;
        // A recorded command does not prove that its text can be seen, so more than 20 pixels of
        // its area must lie within 0.1 of its colour; exactly 20 fails.
        EXPECT_GT(Platform::Testing::CountNear(shot, Platform::Testing::Area(*command), command->color, 0.1f),
                  20)
            << at;
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Debug
