// The card tuning editor through the built executable in a developer build (the shipped app
// configuration with the debug switch on, by --app-config): a player past the tutorial opens the
// Cards tab from the menu bar, its config button, picks SlowMo, sets its duration slider by a tap
// three quarters along it and saves; the live configuration takes the slider's value, and Exit
// goes back to Home.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* CARDS = "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Cards";
constexpr const char* CONFIG =
    "LobbyView/CardsMenuView/MainContainer/ConfigButtonContainer/Btn_CardsMenu_Config";
constexpr const char* EDITOR = "LobbyView/CardsMenuView/CardConfigMenuView";
const std::string INFO = std::string(EDITOR) + "/CardConfigMenuInfoUI";

// The shipped configuration with the debug switch on, as a developer build's asset.
std::string DeveloperAppConfig(GameProcess& game) {
    nlohmann::json config =
        nlohmann::json::parse(ReadFile(Platform::TextAssets::ShippedRoot() + "/AppConfig.json"));
    config["SRDebugEnable"] = true;
    const std::string path = game.Folder().File("AppConfig.json");
    std::ofstream(path) << config.dump();
    return path;
}

TEST(CardTuningProcessTest, TheConfigButtonOpensTheEditorWhoseSaveTunesTheLiveCardAndExitGoesHome) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.SaveUnlockAnimationsPlayed();
    // The duration slider spans 1260..1660 px at 610 px on the 1920 x 1080 screen.
    const std::string script = std::string("8.0 tap-object ") + CARDS + "\n8.6 tap-when-shown " + CONFIG +
                               "\n9.2 tap-object " + EDITOR +
                               "/SelectionUIContainer/CardConfigSelection_SlowMo/BtnSelect\n"
                               "9.6 tap 1560 610\n"
                               "9.8 tap-object " +
                               INFO + "/BtnSave\n10.2 tap-object " + EDITOR + "/BtnExit\n";
    const GameRun run =
        game.RunHeadless(script, {"--seconds", "10.6", "--app-config", DeveloperAppConfig(game)});
    ExpectCleanRun(run);
    // Three quarters of 0 to 30 seconds, in SlowMo's live configuration.
    EXPECT_TRUE(run.Logged("[CardConfigMenuInfoUI] - OnBtnSaveClicked: SlowMo saved (Duration 22.50)"))
        << run.log;
    EXPECT_FALSE(run.Shows(EDITOR));
    EXPECT_TRUE(run.Shows("LobbyView/HomeMenuView")) << "Exit goes Home";
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") == std::string::npos) continue;
        EXPECT_EQ(line.find("CardConfigMenu"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Tessaly::Testing
