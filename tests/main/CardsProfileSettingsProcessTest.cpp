// The Cards, profile and settings tabs and the name popup as a player meets them in the built
// game: a player past the tutorial at level 6 who never chose a display name.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

// The prefixes end in a slash so that child names can be appended directly. SLOT is built from
// CARDS during static initialization, which runs in definition order within a file, so CARDS has
// to stay above it.
const std::string BAR = std::string(MENU_BAR) + "/ContainerContent/";
const std::string NAME_POPUP = std::string(POPUPS) + "ProfileNamePopup/Panel/";
const std::string HOME = "LobbyView/HomeMenuView/MainContainer/";
const std::string CARDS = "LobbyView/CardsMenuView/";
const std::string SLOT = CARDS + "MainContainer/CardSlotContainer/CardSlot_Gravity/BtnCard";
const std::string NICKNAME = "LobbyView/ProfileMenuView/ScrollRect/Content/NicknameScreenView/";
const std::string SETTINGS = "LobbyView/SettingsMenuView/Panel/";

// The player's display name on the backend.
std::string ServerDisplayName(const GameProcess& game) {
    // Stays empty when the database cannot be opened, the query fails, no row matches or the
    // column is NULL, so a comparison with a real name then fails instead of crashing.
    std::string name;
    sqlite3* db = nullptr;
    // SQLite can hand back a handle even when opening fails, which is why the close below sits
    // outside this branch.
    if (sqlite3_open(game.BackendDb().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql =
            std::string("SELECT display_name FROM accounts WHERE id = ") + GameProcess::PLAYER_ACCOUNT;
        // The conditions run left to right: the statement is stepped only once prepared, and the
        // column is read only when a row came back. A NULL column yields a null pointer, which
        // std::string must not be given.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The column text belongs to the statement, so it has to be copied into the string before
        // this call. Finalizing a null statement after a failed prepare does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return name;
}

// The dumped sound source playing `clip`, or nullptr.
const nlohmann::json* SourceOf(const nlohmann::json& node, const std::string& clip) {
    // Searches depth first, testing a node's own audio entry before its children. The result
    // points into the tree passed in, so that tree must outlive it.
    if (node.is_object()) {
        const auto audio = node.find("audio");
        if (audio != node.end() && audio->value("clip", std::string()) == clip &&
            audio->value("playing", false))
            return &*audio;
        // Scalars cannot hold a source, so only containers are descended into; the first match
        // ends the whole search.
        for (const auto& [key, value] : node.items())
            if (value.is_array() || value.is_object())
                if (const nlohmann::json* found = SourceOf(value, clip)) return found;
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (const nlohmann::json* found = SourceOf(value, clip)) return found;
    }
    return nullptr;
}

// Both fragments must occur on the same log line. The first such line is recorded as a non-fatal
// failure, so the report shows the log text as well as the caller's failed expectation.
bool NoSkipOf(const GameRun& run, const char* what) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" is missing, skipped") != std::string::npos && line.find(what) != std::string::npos) {
            ADD_FAILURE() << line;
            return false;
        }
    return true;
}

TEST(CardsProfileSettingsProcessTest, ANameTheCardsTabTheFeatureButtonsTheProfileAndTheSettings) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(6);
    game.SaveOfferCounter(100);
    game.AskForDisplayName();
    std::ostringstream script;
    // Each line is a time in seconds and an action, and later steps rely on earlier ones: the
    // field is tapped at 9.0 before typing at 9.2, and the card popup is closed at 11.6 before the
    // next button at 12.2. Home's button at 14.0 leads to a view under the Cards tab, hence the
    // CARDS prefix on its hide button.
    script << "9.0 tap-object " << NAME_POPUP << "InputName\n"
           << "9.2 type Swisher\n"
           << "9.4 tap-object " << NAME_POPUP << "Btn_Done\n"
           << "10.4 tap-object " << BAR << "Btn_MenuBar_Cards\n"
           << "11.0 tap-object " << SLOT << "\n"
           << "11.6 tap-object " << POPUPS << "CardInfoPopup/Panel/Btn_Ok\n"
           << "12.2 tap-object " << CARDS
           << "MainContainer/CardsMenuCardBurnButtonView/Btn_CardsMenu_CardBurn\n"
           << "12.8 tap-object " << CARDS << "CardBurnMenuView/Btn_CardBurn_Hide\n"
           << "13.4 tap-object " << BAR << "Btn_MenuBar_Home\n"
           << "14.0 tap-object " << HOME << "HomeMenuDezaZevorButtonView/Btn_HomeMenu_DezaZevor\n"
           << "14.6 tap-object " << CARDS << "DezaZevorMenuView/DezaZevorEntryView/Btn_DezaZevor_Hide\n"
           << "15.2 tap-object " << TOP_BARS << "XpBarUI/BtnProfile\n"
           << "16.0 tap-object " << MENU_BAR_SETTINGS << "\n"
           << "16.6 tap-object " << SETTINGS << "Btn_Settings_Music\n"
           << "17.0 tap-object " << SETTINGS << "Btn_Settings_HoopSide\n"
           << "17.4 tap-object " << SETTINGS << "Btn_Settings_Mail\n";
    // The last tap is at 17.4, which leaves 0.4 seconds for its effect before the run ends.
    const GameRun run = game.RunHeadless(script.str(), {"--seconds", "17.8"});
    ExpectCleanRun(run);
    // A tap that found no target or a covered one is reported here, which separates a broken route
    // from a wrong result in the checks below.
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;

    // The name popup took the typed name.
    EXPECT_TRUE(run.Logged("ProfileNamePopup")) << run.log;
    EXPECT_EQ(ServerDisplayName(game), "Swisher");
    const nlohmann::json profile = game.Saved("Data/Common/PlayerProfile");
    // The fallbacks here and below differ from the expected values, so a missing key fails the
    // check: an absent Music reads as 1, not 0.
    EXPECT_EQ(profile["PlayerProfileData"].value("Name", std::string()), "Swisher");
    EXPECT_EQ(profile["PlayerProfileData"].value("NameChangeCount", 0), 1);
    const nlohmann::json settings = game.Saved("settings");
    EXPECT_EQ(settings.value("TitleDisplayNameSet", 0), 1) << settings.dump();
    EXPECT_EQ(settings.value("Music", 1), 0) << "music switched off";

    // Home's buttons played their unlock animations; the Cards tab cleared its badge.
    const nlohmann::json menuState = game.Saved("Data/Common/MenuState");
    for (const auto& entry : menuState.value("MenuStateInfoDataList", nlohmann::json::array())) {
        const std::string id = entry.value("Id", std::string());
        if (id == "CardBurnButton" || id == "DezaZevorButton") {
            EXPECT_TRUE(entry.value("DidUnlockAnimationPlay", false)) << id;
        }
        if (id == "CardsMenu") {
            EXPECT_FALSE(entry.value("AllowShowNewIndicator", true));
        }
    }

    // The profile's nickname is locked after the one free change.
    EXPECT_TRUE(NoSkipOf(run, "ProfileMenuController"));
    EXPECT_TRUE(NoSkipOf(run, "SettingsMenuController"));
    EXPECT_TRUE(NoSkipOf(run, "MenuStateManager"));
    EXPECT_TRUE(NoSkipOf(run, "HomeMenuCardBurnButtonController"));
    EXPECT_TRUE(NoSkipOf(run, "HomeMenuDezaZevorButtonController"));
    EXPECT_TRUE(NoSkipOf(run, "ProfileNamePopup"));

    // Settings: the hoop moved right, the mail link carries the id.
    EXPECT_EQ(game.Saved("Data/Common/Settings").value("PlayerHoopSide", std::string()), "Right");
    // The text is the percent-encoded form of "ID: ", and the match stops there, so the id's own
    // value is not compared.
    EXPECT_TRUE(run.Logged("[Device] - OpenUrl: (Url: mailto:support@tessaly.games?subject=ID%3A%20"))
        << run.log;
    EXPECT_TRUE(run.Shows(SETTINGS + "Btn_Settings_Music/Off"));
    // SourceOf accepts only a playing source, so finding one shows that switching music off mutes
    // the clip and does not stop it.
    const nlohmann::json* music = SourceOf(run.tree, "Lobby_MusicAudioData");
    // Fatal, because the pointer is dereferenced next.
    ASSERT_NE(music, nullptr) << "the lobby music plays on";
    EXPECT_FLOAT_EQ(music->value("volume", 1.0f), 0.0f) << "heard at volume 0 with music off";
    EXPECT_FALSE(run.Shows(SETTINGS + "Btn_Settings_Music/On"));
}

}  // namespace
}  // namespace Tessaly::Testing
