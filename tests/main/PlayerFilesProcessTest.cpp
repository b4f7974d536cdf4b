// The player's progression files as the real executable writes them: the registration day
// of a first launch on a fresh data folder, kept by the launches after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"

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

}  // namespace
}  // namespace Tessaly::Testing
