// The computer opponent through the built executable: --match 1 with the tutorial saved
// complete, a career past the manipulated first matches and the player idle. The log lists
// the opponent's card schedule and each play, its block goes up over the player's hoop, the
// player loses, and the same seed plays the same match again. Before the tutorial's first
// normal match is complete the direct entry builds no decks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* SEED = "7";
constexpr const char* COURT = "1";
constexpr double MATCH_SECONDS = 120.0;
constexpr const char* PLAYER_HOOP = "GameView/GameplayView_1/Hoops/LeftHoop/HoopBlock/Content";
constexpr const char* ENEMY_HOOP = "GameView/GameplayView_1/Hoops/RightHoop/HoopBlock/Content";

nlohmann::json ReadJson(const std::string& path) {
    return nlohmann::json::parse(ReadFile(path), nullptr, false);
}

// A career of `matches` played matches, no streak either way.
void SaveCareer(const GameProcess& game, int matches) {
    nlohmann::json stats =
        ReadJson(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Stats.json");
    stats["StatsData"]["CareerData"]["TotalMatchCount"] = matches;
    stats["StatsData"]["CareerData"]["WinCount"] = matches / 2;
    stats["StatsData"]["CareerData"]["LostCount"] = matches - matches / 2;
    stats["StatsData"]["RecentData"]["WinStreak"] = 0;
    stats["StatsData"]["RecentData"]["LoseStreak"] = 0;
    std::filesystem::create_directories(game.DataDir() + "/Data/Common");
    std::ofstream(game.DataDir() + "/Data/Common/Stats.json") << stats.dump();
}

struct ScheduleEntry {
    std::string card;
    double useTime = 0.0;
};

// The opponent's schedule as its start-up logged it.
std::vector<ScheduleEntry> Schedule(const std::string& log) {
    std::vector<ScheduleEntry> entries;
    const std::size_t start = log.find("[GameAIModule] - CardUseData:\n");
    if (start == std::string::npos) return entries;
    std::istringstream lines(log.substr(start));
    std::string line;
    std::getline(lines, line);
    const std::regex entry(R"(^\(CardId: (\w+)\) - \(UseTime: ([0-9.eE+-]+)\)$)");
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, entry)) break;
        entries.push_back({m[1], std::stod(m[2])});
    }
    return entries;
}

// The cards the opponent played, in order.
std::vector<std::string> Plays(const std::string& log) {
    std::vector<std::string> cards;
    const std::regex play(R"(\[GameAIModule\] - UseCard: \(CardId: (\w+)\)\))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), play); it != std::sregex_iterator(); ++it)
        cards.push_back((*it)[1]);
    return cards;
}

// Every line the opponent's module logged, in order.
std::vector<std::string> OpponentLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("[GameAIModule]") != std::string::npos || line.rfind("(CardId: ", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The decks the direct entry logged: {player, enemy}; none without the line.
std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>> Decks(const std::string& log) {
    std::smatch m;
    if (!std::regex_search(log, m,
                           std::regex(R"(--match: decks built, Player: \[([^\]]*)\], Enemy: \[([^\]]*)\])")))
        return std::nullopt;
    auto split = [](const std::string& text) {
        std::vector<std::string> names;
        std::istringstream in(text);
        for (std::string name; std::getline(in, name, ',');) {
            name.erase(0, name.find_first_not_of(' '));
            if (!name.empty()) names.push_back(name);
        }
        return names;
    };
    return std::make_pair(split(m[1]), split(m[2]));
}

// The parameters of the run's last analytics event of this name.
std::map<std::string, nlohmann::json> EventParameters(const GameProcess& game, const std::string& name) {
    std::map<std::string, nlohmann::json> parameters;
    const std::vector<nlohmann::json> events = game.Analytics(name);
    if (events.empty()) return parameters;
    for (const auto& parameter : events.back().value("parameters", nlohmann::json::array()))
        parameters[parameter.value("name", std::string())] = parameter.value("value", nlohmann::json());
    return parameters;
}

// The card-use times of court 1 the opponent plays by: the manipulated list up to the
// configured player level, the normal one above it.
std::map<std::string, std::pair<double, double>> CardTimes(int playerLevel) {
    const nlohmann::json config =
        ReadJson(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/AICardConfig_v2.json");
    const char* list = playerLevel > config.at("ManipulatedLevel").get<int>()
                           ? "AICardUseTimeCourtConfigDataList"
                           : "ManipulatedAICardUseTimeCourtConfigDataList";
    std::map<std::string, std::pair<double, double>> times;
    for (const auto& court : config.at(list))
        if (court.at("CourtId") == COURT)
            for (const auto& entry : court.at("AICardUseTimeDataList"))
                times[entry.at("CardId").get<std::string>()] = {entry.at("MinUseTime").get<double>(),
                                                                entry.at("MaxUseTime").get<double>()};
    return times;
}

class OpponentProcessTest : public ::testing::Test {
protected:
    // A player past the manipulated first matches with the tutorial behind them.
    static void PrepareVeteran(const GameProcess& game) {
        game.SaveTutorialComplete();
        SaveCareer(game, 10);
    }
    static GameRun Run(GameProcess& game, double seconds) {
        return game.RunHeadless("", {"--match", COURT, "--seconds", std::to_string(seconds), "--seed", SEED});
    }
};

TEST_F(OpponentProcessTest, TheIdlePlayerLosesToTheOpponentsShotsCardsAndBlockAndTheSeedRepeatsTheMatch) {
    GameProcess game;
    PrepareVeteran(game);
    const GameRun run = Run(game, MATCH_SECONDS);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ASSERT_TRUE(run.Logged("Match ended")) << run.log;

    // Both decks were built; the opponent's three cards are its schedule, each at a time in
    // its configured range.
    const auto decks = Decks(run.log);
    ASSERT_TRUE(decks) << run.log;
    EXPECT_FALSE(decks->first.empty()) << "the player owns cards";
    ASSERT_EQ(decks->second.size(), 3u);
    const std::vector<ScheduleEntry> schedule = Schedule(run.log);
    ASSERT_EQ(schedule.size(), 3u) << run.log;
    const nlohmann::json level = ReadJson(game.DataDir() + "/Data/Common/Level.json");
    const auto times = CardTimes(level.at("PlayerLevelData").at("Level").get<int>());
    std::multiset<std::string> scheduled;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduleEntry& entry = schedule[i];
        SCOPED_TRACE(entry.card);
        scheduled.insert(entry.card);
        ASSERT_TRUE(times.count(entry.card));
        EXPECT_GE(entry.useTime, times.at(entry.card).first);
        EXPECT_LE(entry.useTime, times.at(entry.card).second);
        if (i > 0) {
            EXPECT_LE(schedule[i - 1].useTime, entry.useTime) << "by time";
        }
    }
    EXPECT_EQ(scheduled, std::multiset<std::string>(decks->second.begin(), decks->second.end()));

    // Every play due within the period was made, in schedule order; ClutchPlus10 only once
    // the opponent leads by the threshold (the idle player never leads).
    const nlohmann::json cardConfig =
        ReadJson(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/AICardConfig_v2.json");
    const std::map<std::string, nlohmann::json> end = EventParameters(game, "Game_Play_End");
    ASSERT_FALSE(end.empty());
    std::vector<std::string> due;
    for (const ScheduleEntry& entry : schedule)
        if (entry.useTime < 60.0 && entry.card != "ClutchPlus10") due.push_back(entry.card);
    std::vector<std::string> plays = Plays(run.log);
    const auto clutch = std::find(plays.begin(), plays.end(), "ClutchPlus10");
    if (clutch != plays.end()) {
        EXPECT_EQ(std::count(plays.begin(), plays.end(), "ClutchPlus10"), 1);
        EXPECT_GE(end.at("Score_Diff").get<int>(),
                  cardConfig.at("AICardUseClutchPlus10ScoreThreshold").get<int>())
            << "played once allowed";
        plays.erase(clutch);
    }
    EXPECT_EQ(plays, due);

    // The opponent raised its block; the player lost by the opponent's points.
    EXPECT_TRUE(run.Logged("[GameAIModule] - ActivateHoopBlock")) << run.log;
    EXPECT_EQ(end.at("Game_End_Status"), "Lose");
    EXPECT_GT(end.at("Score_Diff").get<int>(), 0);

    // The same seed on the same saved data plays the same match.
    GameProcess again;
    PrepareVeteran(again);
    const GameRun repeat = Run(again, MATCH_SECONDS);
    ASSERT_EQ(repeat.status, 0) << repeat.log;
    EXPECT_EQ(OpponentLines(repeat.log), OpponentLines(run.log));
    EXPECT_EQ(EventParameters(again, "Game_Play_End").at("Score_Diff"), end.at("Score_Diff"));
}

TEST_F(OpponentProcessTest, WhileTheOpponentsBlockIsUpTheRedHandStandsOverThePlayersHoop) {
    GameProcess game;
    PrepareVeteran(game);
    const GameRun full = Run(game, MATCH_SECONDS);
    ASSERT_EQ(full.status, 0) << full.log;
    std::smatch raised;
    ASSERT_TRUE(std::regex_search(
        full.log, raised, std::regex(R"(\[GameAIModule\] - ActivateHoopBlock: \(Seconds: ([0-9.]+)\))")))
        << full.log;

    // The same seed again, stopped a second after the block went up (it stays for seconds).
    GameProcess replay;
    PrepareVeteran(replay);
    const GameRun run = Run(replay, std::stod(raised[1]) + 1.0);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged(raised[0])) << "the replay raised it at the same moment";
    EXPECT_TRUE(run.Shows(PLAYER_HOOP)) << "the hand over the player's hoop";
    EXPECT_TRUE(run.Shows(std::string(PLAYER_HOOP) + "/Block"));
    const nlohmann::json* hand = run.Object(std::string(PLAYER_HOOP) + "/Block");
    ASSERT_NE(hand, nullptr);
    // Red: the opponent's hand.
    const nlohmann::json colour = hand->value("color", nlohmann::json::array());
    ASSERT_EQ(colour.size(), 4u) << hand->dump();
    EXPECT_GT(colour[0].get<float>(), 0.7f) << hand->dump();
    EXPECT_LT(colour[1].get<float>(), 0.4f);
    EXPECT_LT(colour[2].get<float>(), 0.4f);
    EXPECT_FALSE(run.Shows(ENEMY_HOOP)) << "the player raised none";
}

TEST_F(OpponentProcessTest, TheDirectEntryBuildsBothDecksOnlyOnceTheFirstNormalMatchIsComplete) {
    {
        GameProcess game;  // a fresh install: the tutorial's first match is still to come
        SaveCareer(game, 10);
        const GameRun run = Run(game, 20.0);
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_TRUE(run.Logged("--match: starting a match")) << run.log;
        EXPECT_FALSE(Decks(run.log)) << run.log;
        EXPECT_TRUE(run.Logged("[GameAIModule] - CardUseData:\n")) << run.log;
        EXPECT_TRUE(Schedule(run.log).empty()) << "an empty deck, an empty schedule";
        EXPECT_TRUE(Plays(run.log).empty());
    }
    GameProcess game;
    PrepareVeteran(game);
    const GameRun run = Run(game, 20.0);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto decks = Decks(run.log);
    ASSERT_TRUE(decks) << run.log;
    // The player's deck by the Auto rule: distinct cards the player owns.
    const nlohmann::json owned = ReadJson(game.DataDir() + "/Data/Common/Card.json");
    ASSERT_FALSE(decks->first.empty());
    std::set<std::string> distinct(decks->first.begin(), decks->first.end());
    EXPECT_EQ(distinct.size(), decks->first.size());
    EXPECT_LE(decks->first.size(), owned.at("CardDataList").size());
    // The opponent's: three different cards.
    ASSERT_EQ(decks->second.size(), 3u);
    EXPECT_EQ(std::set<std::string>(decks->second.begin(), decks->second.end()).size(), 3u);
}

}  // namespace
}  // namespace Tessaly::Testing
