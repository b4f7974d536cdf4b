// The player's progression files as the real executable writes them: the registration day
// of a first launch on a fresh data folder, kept by the launches after it; the login id that
// a damaged settings file cannot take; files of the owner alone; a statistics file at the top
// of int played through a match.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

// The names the app manager container's skip lines give as missing, over every walk.
std::vector<std::string> MissingManagers(const GameRun& run) {
    std::vector<std::string> names;
    std::istringstream lines(run.log);
    const std::string owner = "[AppManagerContainer] - ";
    const std::string tail = " is missing, skipped";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(owner);
        const std::size_t end = line.rfind(tail);
        if (at == std::string::npos || end == std::string::npos) continue;
        const std::size_t colon = line.find(": ", at);
        std::string list = line.substr(colon + 2, end - colon - 2);
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t comma = list.find(", ", start);
            if (comma == std::string::npos) comma = list.size();
            names.push_back(list.substr(start, comma - start));
            start = comma + 2;
        }
    }
    return names;
}

std::string RegisterDay(const GameProcess& game) {
    const std::string text = ReadFile(game.DataDir() + "/Data/Common/Stats.json");
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded()) return "";
    return file["StatsData"]["CareerData"].value("RegisterDay", std::string());
}

TEST(PlayerFilesProcessTest, TheFirstLaunchRegistersThePlayerOnItsDayAndTheNextLaunchKeepsIt) {
    GameProcess game;
    const GameRun first = game.RunHeadless("", {"--seconds", "8", "--clock", "2027-03-01T10:00:00Z"});
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(RegisterDay(game).substr(0, 11), "2027-03-01T") << RegisterDay(game);

    const GameRun second = game.RunHeadless("", {"--seconds", "8", "--clock", "2027-03-02T10:00:00Z"});
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(RegisterDay(game).substr(0, 11), "2027-03-01T") << RegisterDay(game);

    for (const GameRun* run : {&first, &second}) {
        ASSERT_TRUE(run->Logged("[AppManagerContainer] - BeginManagers: ")) << "the managers were begun";
        const std::vector<std::string> missing = MissingManagers(*run);
        EXPECT_FALSE(missing.empty()) << "the walks were read";
        for (const char* built : {"Currency", "Stats", "Card", "Deck"})
            EXPECT_EQ(std::count(missing.begin(), missing.end(), built), 0) << built;
    }
}

struct Login {
    std::string playFabId;
    std::string newlyCreated;
};

// The backend account the run logged into, as its login line names it.
Login LoggedInAs(const GameRun& run) {
    std::smatch found;
    const std::regex line(R"(LoginPlayFab: Success\. \(PlayFabID: (\w+)\) \(NewlyCreated: (\w+)\))");
    if (!std::regex_search(run.log, found, line)) return {};
    return {found[1], found[2]};
}

unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Two launches under different seeds, so a login id made again would differ: the second finds
// settings.json cut short and still reaches the first launch's account.
TEST(PlayerFilesProcessTest, ADamagedSettingsFileKeepsTheSameAccountAndThePlayersFilesAreTheirOwnersAlone) {
    GameProcess game;
    const GameRun first = game.RunHeadless("", {"--seconds", "8", "--seed", "11"});
    ExpectCleanRun(first);
    const Login made = LoggedInAs(first);
    ASSERT_FALSE(made.playFabId.empty()) << first.log;
    EXPECT_EQ(made.newlyCreated, "true");
    for (const char* file : {"settings.json", "login-id.txt", "Data/Common/Stats.json"})
        EXPECT_EQ(ModeOf(game.DataDir() + "/" + file), 0600u) << file;

    std::ofstream(game.DataDir() + "/settings.json", std::ios::trunc) << R"({"Music":1,"PLAYFAB_)";
    const GameRun second = game.RunHeadless("", {"--seconds", "8", "--seed", "22"});
    ExpectCleanRun(second);
    EXPECT_TRUE(second.Logged("corrupt settings file")) << second.log;
    const Login again = LoggedInAs(second);
    EXPECT_EQ(again.playFabId, made.playFabId) << second.log;
    EXPECT_EQ(again.newlyCreated, "false");
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() + "/settings.json.corrupt"));
}

// Every counter of the statistics file one short of the top of int, the streaks at it, and one
// count a wrapped counter left negative: the match is played to its end and saved.
TEST(PlayerFilesProcessTest, AStatisticsFileAtTheTopOfIntPlaysAMatchToItsEnd) {
    GameProcess game;
    game.SaveTutorialComplete();
    nlohmann::json stats = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Stats.json"));
    nlohmann::json& career = stats["StatsData"]["CareerData"];
    for (auto& [name, value] : career.items())
        if (value.is_number_integer()) value = INT_MAX - 1;
    career["WorstLoseStreak"] = -5;
    career["CourtStatsList"] = {
        {{"CourtId", "1"}, {"TotalMatchCount", INT_MAX}, {"WinCount", INT_MAX}, {"LostCount", INT_MAX}}};
    stats["StatsData"]["RecentData"] = {{"WinStreak", INT_MAX}, {"LoseStreak", INT_MAX}};
    std::filesystem::create_directories(game.DataDir() + "/Data/Common");
    std::ofstream(game.DataDir() + "/Data/Common/Stats.json") << stats.dump();

    const GameRun run = game.RunHeadless(ShotScript(50.0), {"--match", "1", "--seconds", "62"});
    ExpectCleanRun(run);
    EXPECT_FALSE(run.Logged("runtime error")) << run.log;
    EXPECT_TRUE(
        run.Logged("[StatsDataRepository] - Load: StatsData.CareerData.WorstLoseStreak -5 is outside "
                   "0..2147483647; 0 is kept"))
        << run.log;
    ASSERT_TRUE(run.Logged("Match ended")) << run.log;

    const nlohmann::json saved = game.Saved("Data/Common/Stats");
    ASSERT_FALSE(saved.is_discarded());
    const nlohmann::json& after = saved["StatsData"]["CareerData"];
    EXPECT_EQ(after["TotalMatchCount"], INT_MAX);
    EXPECT_EQ(after["CourtStatsList"][0]["TotalMatchCount"], INT_MAX);
    EXPECT_GE(after["WorstLoseStreak"].get<int>(), 0);
}

}  // namespace
}  // namespace Tessaly::Testing
