/*
 * Runs the built game headless as a child process and reads back what it leaves behind: its log,
 * its dumped object tree, its save files, its analytics lines and its backend database. A test
 * first shapes the data folder and the database, then runs an input script, then queries the
 * returned run or the files. Runs from the same GameProcess share one data folder and one
 * database, so a second run continues from the first one's saves. Save files are seeded by
 * patching the shipped JSON, so fields a test does not set keep their shipped values.
 */
#include "main/GameProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/storage/TextAssets.h"

// Spawn hands this to the child, so the game sees the test process's own environment variables.
extern char** environ;

namespace Tessaly::Testing {
namespace {

// Depth-first search comparing the full path stored on each node, so the first match in tree order
// wins when two objects share a path. The result points into the tree passed in and copies
// nothing.
const nlohmann::json* FindIn(const nlohmann::json& object, const std::string& path) {
    if (object.value("path", std::string()) == path) return &object;
    if (auto it = object.find("children"); it != object.end())
        for (const auto& child : *it)
            if (const nlohmann::json* found = FindIn(child, path)) return found;
    return nullptr;
}

}  // namespace

// A file that cannot be opened gives an empty string, not an error; Saved and Records rely on this
// to treat a missing file as having no content.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Resumes after the end of each match, so overlapping matches are not counted: "aa" in "aaaa"
// gives 2.
int GameRun::CountLogged(const std::string& text) const {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
        ++count;
    return count;
}

// Takes the last end marker in the log and the first "Seconds: " after it; the 9 skipped is that
// label's length, and stod stops at the first character that is no part of the number. Returns -1
// when the run logged no end.
double GameRun::EndSeconds() const {
    const std::string marker = "Headless run ended (Frames: ";
    std::size_t at = log.rfind(marker);
    if (at == std::string::npos) return -1.0;
    std::size_t seconds = log.find("Seconds: ", at);
    return seconds == std::string::npos ? -1.0 : std::stod(log.substr(seconds + 9));
}

// The pointer leads into this run's tree, so it must not outlive the GameRun. Null means that the
// path is in no dumped scene, or that there is no usable tree: contains() is false for anything
// but an object.
const nlohmann::json* GameRun::Object(const std::string& path) const {
    if (!tree.contains("scenes")) return nullptr;
    for (const auto& scene : tree["scenes"])
        if (scene.contains("objects"))
            for (const auto& root : scene["objects"])
                if (const nlohmann::json* found = FindIn(root, path)) return found;
    return nullptr;
}

// False for an object that is absent as well as for one that is inactive, so EXPECT_FALSE on it
// cannot tell the two apart; use Object for that.
bool GameRun::Shows(const std::string& path) const {
    const nlohmann::json* object = Object(path);
    return object && object->value("activeInHierarchy", false);
}

bool GameRun::SceneLoaded(const std::string& scene) const {
    for (const auto& s : tree.value("scenes", nlohmann::json::array()))
        if (s.value("name", std::string()) == scene) return true;
    return false;
}

// Names come in the dump's order, from the roots of the scene called "KeepAcrossLoads" and not
// from their children.
std::vector<std::string> GameRun::KeptRoots() const {
    std::vector<std::string> names;
    if (!tree.contains("scenes")) return names;
    for (const auto& scene : tree["scenes"])
        if (scene.value("name", std::string()) == "KeepAcrossLoads")
            for (const auto& root : scene.value("objects", nlohmann::json::array()))
                names.push_back(root.value("name", std::string()));
    return names;
}

// Both paths derive from _folder, which has to be constructed before them. The three calls then
// write saves that keep events, the login calendar and the name prompt out of a test's way; a test
// that wants one back calls UseShippedEvents, UseShippedCalendar or AskForDisplayName before its
// run.
GameProcess::GameProcess() : _dataDir(_folder.File("data")), _backendDb(_folder.File("backend.sqlite")) {
    KeepEventsOut();
    KeepCalendarShut();
    KeepDisplayNameChosen();
}

void GameProcess::KeepDisplayNameChosen() const {
    std::filesystem::create_directories(_dataDir);
    // Replaces the whole settings file. The temporary stream closes at the end of the statement,
    // so the file is complete before a run can start.
    std::ofstream(_dataDir + "/settings.json") << nlohmann::json{{"TitleDisplayNameSet", 1}}.dump();
}

void GameProcess::AskForDisplayName() const {
    std::filesystem::remove(_dataDir + "/settings.json");
}

// Marks each day in the shipped config as claimed, inside a window from 2000 to 2100, so a test
// clock in 2026 finds a running calendar with nothing left to collect. Taking the ids from the
// config keeps the save in step with its list of days.
void GameProcess::KeepCalendarShut() const {
    nlohmann::json config = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Config/ConfigDailyRewards.json"));
    nlohmann::json days = nlohmann::json::array();
    for (const auto& day : config["DailyRewardsConfigData"]["DayRewardConfigList"])
        days.push_back({{"Id", day["Id"]}, {"State", "Claimed"}});
    nlohmann::json calendar = {{"Version", "1.0"},
                               {"DailyRewardsData",
                                {{"DayRewardDataList", days},
                                 {"StartDate", "2000-01-01T00:00:00.0000000"},
                                 {"EndDate", "2100-01-01T00:00:00.0000000"},
                                 {"LastRewardClaimedDate", "2000-01-01T00:00:00.0000000"}}}};
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/DailyRewards.json") << calendar.dump();
}

// Deletes the save written by the constructor; remove() does not complain when the file is already
// gone.
void GameProcess::UseShippedCalendar() const {
    std::filesystem::remove(_dataDir + "/Data/Common/DailyRewards.json");
}

void GameProcess::KeepEventsOut() const {
    nlohmann::json events = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Events.json"));
    // An event already running from 2000 to 2100 whose start popup counts as shown and whose
    // boards are empty, so a clock within those years falls inside it.
    auto window = [](const char* type) {
        return nlohmann::json{{"Type", type},
                              {"State", "Active"},
                              {"StartDate", "2000-01-01T00:00:00.0000000"},
                              {"EndDate", "2100-01-01T00:00:00.0000000"},
                              {"AIPlayFabIdList", nlohmann::json::array()},
                              {"LeaderboardEntryDataList", nlohmann::json::array()},
                              {"TargetLeaderboardEntryDataList", nlohmann::json::array()},
                              {"IsEventStartedPopupShown", true},
                              {"MatchCount", 0},
                              {"MatchWinCount", 0}};
    };
    events["KingsCupUserActiveData"] = window("KingsCup");
    events["GOATUserActiveData"] = window("GOAT");
    events["DateOnGOATEventInstalled"] = "2000-01-01T00:00:00.0000000";
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/Events.json") << events.dump();
}

void GameProcess::UseShippedEvents() const {
    std::filesystem::remove(_dataDir + "/Data/Common/Events.json");
}

// Gives a test its own copy of the backend content to edit without touching the shipped files.
// Call it once per GameProcess: with no overwrite option, copy throws on a file that already
// exists.
std::string GameProcess::CopyBackendContent() {
    std::string content = _folder.File("content");
    std::filesystem::copy(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend", content,
                          std::filesystem::copy_options::recursive);
    return content;
}

void GameProcess::SaveOfferCounter(int count) const {
    nlohmann::json offer = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Offer.json"));
    offer["RemainingGameOpenCountToShowPopup"] = count;
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/Offer.json") << offer.dump();
}

void GameProcess::SaveUnlockAnimationsPlayed() const {
    nlohmann::json menuState = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/MenuState.json"));
    // An entry without a StateType reads as -1 and is left alone, as are the other state types.
    for (auto& entry : menuState["MenuStateInfoDataList"])
        if (entry.value("StateType", -1) == 0) entry["DidUnlockAnimationPlay"] = true;
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/MenuState.json") << menuState.dump();
}

void GameProcess::SaveTutorialComplete() const {
    nlohmann::json tutorial = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Tutorial.json"));
    nlohmann::json& data = tutorial["TutorialData"];
    // 3 is the state FirstRunTutorialProcessTest finds on the scene, on both parts and on each of
    // their steps after a tutorial played to its end.
    data["ScenePartState"] = 3;
    for (const char* part : {"BoxPartData", "PlayNormalModePartData"}) {
        data[part]["State"] = 3;
        for (auto& step : data[part]["StepDataList"]) step["State"] = 3;
    }
    // The scene's reward was granted long ago: the lobby opens no reward popup.
    tutorial["SceneTutorialRewardData"] = {{"IsRewardGiven", true}, {"RewardPairs", {{"GO", 0}, {"GM", 0}}}};
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/Tutorial.json") << tutorial.dump();
}

// Starts from the shipped file on each call, so a later call replaces an earlier one.
// SavePlayerLevel(1, 95), for example, leaves the player 5 points short of the 100 that
// FirstLostMatch.h gives for level 1.
void GameProcess::SavePlayerLevel(int level, int xp) const {
    nlohmann::json levels = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Level.json"));
    levels["PlayerLevelData"]["Level"] = level;
    levels["PlayerLevelData"]["Xp"] = xp;
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/Level.json") << levels.dump();
}

void GameProcess::SaveCareerMatches(int matches) const {
    nlohmann::json stats = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Stats.json"));
    stats["StatsData"]["CareerData"]["TotalMatchCount"] = matches;
    std::filesystem::create_directories(_dataDir + "/Data/Common");
    std::ofstream(_dataDir + "/Data/Common/Stats.json") << stats.dump();
}

std::string GameProcess::Executable() {
    return SWISHVALE_EXECUTABLE;
}

// Returns the child's pid, or -1 when it could not be started; the caller must pass the pid to
// Wait so that the child is reaped.
int GameProcess::Spawn(const std::vector<std::string>& args, const std::string& logFile) {
    std::vector<std::string> argv = {Executable()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // These pointers lead into the strings of argv, so argv must not change from here until the
    // spawn. The closing null marks the end of the list.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The actions run in the order added: stdout has to be the log file before stderr is
    // duplicated from it, or stderr would go to the test's own stdout. Sharing one descriptor also
    // keeps both streams at one file offset.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number rather than setting errno, so any non-zero value means
    // failure.
    int failed = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Blocks until the child ends. A failed spawn, a failed wait and a death by signal all give -1, so
// a crash can never look like exit status 0.
int GameProcess::Wait(int pid) {
    if (pid <= 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GameRun GameProcess::RunHeadless(const std::string& script, std::vector<std::string> args) {
    // Numbers the input, tree and log files, so a second run writes input-2.txt and leaves the
    // first run's files in place for inspection.
    ++_runs;
    std::string scriptFile = _folder.File("input-" + std::to_string(_runs) + ".txt");
    std::string treeFile = _folder.File("tree-" + std::to_string(_runs) + ".json");
    std::string logFile = _folder.File("log-" + std::to_string(_runs) + ".txt");
    _folder.Write("input-" + std::to_string(_runs) + ".txt", script);
    std::vector<std::string> all = {"--headless", "--data-dir", _dataDir,      "--backend-db", _backendDb,
                                    "--input",    scriptFile,   "--dump-tree", treeFile};
    all.insert(all.end(), args.begin(), args.end());

    GameRun run;
    // The log and tree are read after the child has ended, when it can no longer be writing them.
    run.status = Wait(Spawn(all, logFile));
    run.log = ReadFile(logFile);
    if (std::filesystem::exists(treeFile))
        run.tree = nlohmann::json::parse(ReadFile(treeFile), nullptr, false);
    return run;
}

// The file is named without its extension, relative to the data folder. A missing or malformed
// file gives a discarded value instead of throwing, which callers test with is_discarded() or
// is_object().
nlohmann::json GameProcess::Saved(const std::string& file) const {
    return nlohmann::json::parse(ReadFile(_dataDir + "/" + file + ".json"), nullptr, false);
}

// Lets a short run of the game create the database, in a separate scratch data folder so the
// test's own install stays unlaunched. When the database exists already, it returns true at once
// and the country has no effect.
bool GameProcess::MakeServerAccount(const std::string& country) {
    if (std::filesystem::exists(_backendDb)) return true;
    std::vector<std::string> args = {"--headless", "--data-dir", _folder.File("scratch-install")};
    args.insert(args.end(), {"--backend-db", _backendDb, "--seconds", "3"});
    if (!country.empty()) args.insert(args.end(), {"--country", country});
    return Wait(Spawn(args, _folder.File("scratch-install.txt"))) == 0;
}

bool GameProcess::ExecuteOnBackend(const std::string& sql) const {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(_backendDb.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed on failure too, since sqlite3_open usually hands out a handle even when it reports an
    // error.
    sqlite3_close(db);
    return ok;
}

// The account must exist before the row is written, hence the order. With matches = 3 the stored
// value is {"OpenEntries":[],"EnteredCount":3}.
bool GameProcess::SaveServerMatches(int matches, const std::string& country) {
    return MakeServerAccount(country) &&
           ExecuteOnBackend(
               std::string(
                   "INSERT OR REPLACE INTO internal_data (account_id, key, value, updated_ms) VALUES (") +
               PLAYER_ACCOUNT + ", 'MatchmakingEntries', '{\"OpenEntries\":[],\"EnteredCount\":" +
               std::to_string(matches) + "}', 0)");
}

// Builds one statement with a row per tier: {1: 50, 2: 0} becomes (account, 1, 50), (account, 2,
// 0). The map's order makes begin() the first row, the one without a leading comma. An empty map
// returns false before any game run or SQL.
bool GameProcess::SaveServerSeasonXp(const std::map<int, int>& xpByTier) {
    std::string sql = "INSERT OR REPLACE INTO season_pass_tiers (account_id, tier_id, xp) VALUES ";
    for (const auto& [tier, xp] : xpByTier)
        sql += (tier == xpByTier.begin()->first ? "(" : ", (") + std::string(PLAYER_ACCOUNT) + ", " +
               std::to_string(tier) + ", " + std::to_string(xp) + ")";
    return !xpByTier.empty() && MakeServerAccount() && ExecuteOnBackend(sql);
}

// Keyed by currency code, such as "GO" or "GM". A database that cannot be read gives an empty map,
// where operator[] on the returned map would yield 0, so check count() when absence matters.
std::map<std::string, int> GameProcess::ServerBalances() const {
    std::map<std::string, int> balances;
    sqlite3* db = nullptr;
    if (sqlite3_open(_backendDb.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql =
            std::string("SELECT code, balance FROM currencies WHERE account_id = ") + PLAYER_ACCOUNT;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                balances[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                    sqlite3_column_int(statement, 1);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return balances;
}

// One drag each half second, with the end time excluded: ShotScript(74.0, 40.0) gives 68 lines,
// from 40.0 to 73.5. Steps of 0.5 are exact in a double, so the times do not drift.
std::string ShotScript(double untilSeconds, double fromSeconds) {
    std::string script;
    char line[64];
    for (double t = fromSeconds; t < untilSeconds; t += 0.5) {
        std::snprintf(line, sizeof line, "%.1f drag 960 540 990 460 0.3\n", t);
        script += line;
    }
    return script;
}

std::string CloseGameEndBoard(double fromSeconds) {
    char line[32];
    std::snprintf(line, sizeof line, "%.1f tap-when-shown ", fromSeconds);
    // The object path is joined outside the buffer, which has room for just the time and the verb.
    return line + std::string(GAME_END_BOARD_HIDE) + "\n";
}

// Sum of the red, green and blue differences; alpha is ignored. (200, 10, 0) against (190, 30, 0)
// gives 30.
int ColourDistance(Platform::Rgba a, Platform::Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Lays a colour with components from 0 to 1 over an opaque pixel, weighting each by the colour's
// alpha. White at alpha 0.5 over a channel of 100 gives 127.5 + 50 = 177.5, rounded to 178. The
// result is opaque.
Platform::Rgba Blend(const nlohmann::json& colour, Platform::Rgba under) {
    const float a = colour[3].get<float>();
    auto mix = [&](int index, std::uint8_t below) {
        return static_cast<std::uint8_t>(
            std::lround(colour[index].get<float>() * 255.0f * a + below * (1.0f - a)));
    };
    return {mix(0, under.r), mix(1, under.g), mix(2, under.b), 255};
}

// Counts near-white pixels in a rect given as left, top, width and height. Each number is cut to a
// whole pixel on its own, so a left of 10.6 with a width of 5.9 covers columns 10 to 14.
int LightPixels(const Platform::PixelImage& image, const nlohmann::json& screenRect) {
    const int x0 = static_cast<int>(screenRect[0].get<float>());
    const int y0 = static_cast<int>(screenRect[1].get<float>());
    const int x1 = x0 + static_cast<int>(screenRect[2].get<float>());
    const int y1 = y0 + static_cast<int>(screenRect[3].get<float>());
    int light = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Platform::Rgba p = image.Pixel(x, y);
            // All three channels must exceed 200, so a saturated colour, or one at exactly 200,
            // does not count.
            if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
        }
    return light;
}

void ExpectCleanRun(const GameRun& run) {
    // A failed ASSERT leaves this function but not the calling test, which carries on with its own
    // checks. A tap on a covered object is not checked here; the tutorial test counts those
    // itself.
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is off screen")) << run.log;
}

// Reads a file with one JSON object per line and keeps the file's order. Lines that do not parse
// or are not objects are skipped; an empty key selects all the rest, otherwise the member must
// equal value.
std::vector<nlohmann::json> GameProcess::Records(const std::string& fileName, const std::string& key,
                                                 const std::string& value) const {
    std::vector<nlohmann::json> records;
    std::istringstream lines(ReadFile(_dataDir + "/" + fileName));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded() || !record.is_object()) continue;
        if (key.empty() || record.value(key, std::string()) == value) records.push_back(std::move(record));
    }
    return records;
}

std::vector<nlohmann::json> GameProcess::Analytics(const std::string& name) const {
    return name.empty() ? Records("Analytics.jsonl") : Records("Analytics.jsonl", "name", name);
}

// Gives the value of the first parameter with that name, or JSON null when the event has none.
nlohmann::json AnalyticsParameter(const nlohmann::json& event, const std::string& name) {
    for (const auto& parameter : event.value("parameters", nlohmann::json::array()))
        if (parameter.value("name", std::string()) == name) return parameter.value("value", nlohmann::json());
    return nullptr;
}

// Ids in the order logged, with repeats kept: a step reported twice appears twice, as 17 does when
// the box countdown runs out.
std::vector<int> TutorialStepIds(const GameProcess& game) {
    std::vector<int> ids;
    for (const nlohmann::json& event : game.Analytics("tutorial_step")) {
        const nlohmann::json id = AnalyticsParameter(event, "Step_Id");
        // The id may be logged as a number or as text; 11 and "11" both give 11.
        ids.push_back(id.is_number() ? id.get<int>() : std::stoi(id.get<std::string>()));
    }
    return ids;
}

}  // namespace Tessaly::Testing
