// The developer build's login steps through the built executable: the login test scene that
// --login-test opens (refused by the shipped configuration), its guest login, Facebook
// initialisation and linking flow; and a fresh tutorial that ends on the profile step, where
// an avatar and a typed name are taken before the lobby.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "main/GameProcess.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* LOGIN = "TestLoginCanvas/";
constexpr const char* PROFILE = "TutorialView/TutorialProfileView/Panel/";

// A developer build's configuration: the shipped one with the debug switch on.
std::string DebugAppConfig(GameProcess& game) {
    nlohmann::json config =
        nlohmann::json::parse(ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/AppConfig.json"));
    config["SRDebugEnable"] = true;
    game.Folder().Write("AppConfig.json", config.dump());
    return game.Folder().File("AppConfig.json");
}

std::string Text(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

TEST(DeveloperLoginProcessTest, TheShippedConfigurationRefusesTheLoginTestScene) {
    GameProcess game;
    GameRun run = game.RunHeadless("", {"--login-test", "--frames", "2"});
    EXPECT_EQ(run.status, 2) << run.log;
    EXPECT_TRUE(run.Logged("--login-test needs a build whose app configuration has SRDebugEnable on"))
        << run.log;
}

TEST(DeveloperLoginProcessTest, TheLoginTestSceneLogsInInitialisesFacebookAndLinksAlice) {
    GameProcess game;
    const std::string config = DebugAppConfig(game);
    const std::string login = std::string("1.0 tap-object ") + LOGIN + "PlayFab/PlayFab_Login\n" +
                              "1.5 tap-object " + LOGIN + "Facebook/PlatformFacebook_Init\n";
    GameRun first = game.RunHeadless(login, {"--app-config", config, "--login-test", "--seconds", "3"});
    ExpectCleanRun(first);
    EXPECT_TRUE(first.SceneLoaded("98-TestLogin")) << first.log;
    EXPECT_FALSE(first.SceneLoaded("01-Init"));
    const std::string playFab = Text(first, std::string(LOGIN) + "PlayFab/TxtPlayFabStatus/Text");
    EXPECT_EQ(playFab.rfind("Login Success. PlayFabId: ", 0), 0u) << playFab;
    EXPECT_GT(playFab.size(), std::string("Login Success. PlayFabId: ").size()) << playFab;
    EXPECT_EQ(Text(first, std::string(LOGIN) + "Facebook/TxtFacebookStatus/Text"), "Initializing Success.");
    // The developer build's debug panel is there too, its trigger in the corner.
    EXPECT_TRUE(first.Shows("DebugPanel/Trigger")) << first.log;
    EXPECT_FALSE(first.Logged("the debug panel (SRDebug) is missing"));

    GameRun flow = game.RunHeadless(login + "2.0 signin facebook alice\n2.5 tap-object " + LOGIN +
                                        "Facebook/UserAction_LinkAccount_Facebook\n",
                                    {"--app-config", config, "--login-test", "--seconds", "5"});
    ExpectCleanRun(flow);
    EXPECT_EQ(Text(flow, std::string(LOGIN) + "Facebook/TxtFacebookStatus/Text"), "Link Success") << flow.log;
    EXPECT_TRUE(flow.Shows(std::string(LOGIN) + "TestLoginCompletePopup")) << flow.log;
    EXPECT_FALSE(flow.Shows(std::string(LOGIN) + "TestSelectDataResourcePopup"));
    EXPECT_TRUE(flow.Logged("[TestLoginManager] - StartProcess_LinkAccount: Success")) << flow.log;
}

TEST(DeveloperLoginProcessTest, AFreshTutorialEndsOnTheProfileStepWhoseNameReachesTheLobby) {
    GameProcess game;
    const std::string config = DebugAppConfig(game);
    // The tutorial's three baskets (the drags of the tutorial's own process test); the scene
    // ends about 4 s after the third, on the profile step.
    const std::string script =
        std::string("5.0 drag 960 540 947 464 0.5\n") + "9.0 drag 960 540 933 463 0.5\n" +
        "15.0 drag 960 540 921 461 0.5\n" + "16.0 tap-when-shown " + PROFILE +
        "AvatarItemUIContainer/TutorialProfileAvatarItemUI_2/BtnSelect\n" + "24.0 tap-object " + PROFILE +
        "InputName\n" + "24.5 type Swisher\n" + "25.0 tap-object " + PROFILE + "Btn_Done\n";
    GameRun run = game.RunHeadless(script, {"--app-config", config, "--seconds", "32", "--seed", "1"});
    ExpectCleanRun(run);
    EXPECT_TRUE(run.SceneLoaded("03-Lobby")) << run.log;
    const nlohmann::json profile = game.Saved("Data/Common/PlayerProfile")["PlayerProfileData"];
    EXPECT_EQ(profile.value("Name", ""), "Swisher") << profile.dump();
    EXPECT_EQ(profile.value("AvatarId", ""), "2") << profile.dump();
    ASSERT_EQ(game.Analytics("Avatar_Name_Change_Complete").size(), 1u);
    // The backend's profile carries the new name.
    EXPECT_TRUE(run.Logged("\"Name\":\"Swisher\"")) << run.log;
}

}  // namespace
}  // namespace Tessaly::Testing
