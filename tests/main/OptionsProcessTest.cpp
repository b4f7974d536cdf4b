// The command line as a careless or hostile caller may write it: a court that cannot be one,
// paths the game cannot keep its files in, a script that throws the clock off the calendar.
// Each stops before the launch with one line and status 2; a real court the game refuses ends
// the run with status 1 as soon as it is refused.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "platform/storage/FileMode.h"
#include "platform/storage/ScopedEnv.h"

namespace Tessaly::Testing {
namespace {

namespace fs = std::filesystem;

using Platform::Testing::FileMode;
using Platform::Testing::ScopedEnv;

// Runs the executable headless for at most half a second of frame time; "@name" in `args`
// stands for that name in the test's folder.
GameRun RunWith(GameProcess& game, const std::vector<std::string>& args, const std::string& seconds = "0.5") {
    // The caller's arguments come after these. The time limit bounds a case whose bad option is
    // wrongly accepted: the game then ends by itself instead of leaving the wait below hanging.
    std::vector<std::string> all = {"--headless", "--seconds", seconds};
    // Just a leading '@' is expanded: "@file/b.sqlite" becomes the file b.sqlite under "file" in
    // the test's folder. An empty argument has no '@' to find and is passed on as an empty text,
    // which several cases rely on.
    for (const std::string& arg : args)
        all.push_back(arg.rfind('@', 0) == 0 ? game.Folder().File(arg.substr(1)) : arg);
    // Many runs share one game folder, so the counter, kept across calls and tests in this
    // process, gives each run its own log file.
    static int runs = 0;
    const std::string log = game.Folder().File("log-" + std::to_string(++runs) + ".txt");
    GameRun run;
    // The log is read after the wait, once the game has finished writing it. Status and log are
    // the two fields filled in here, which is all that ExpectOneLine needs.
    run.status = GameProcess::Wait(GameProcess::Spawn(all, log));
    run.log = ReadFile(log);
    return run;
}

// The whole output is one line: "swishvale: " and the reason.
void ExpectOneLine(const GameRun& run, const std::string& reason, const std::string& what) {
    // These are expectations rather than assertions, so one failing case is reported and the rest
    // of the table still runs.
    EXPECT_EQ(run.status, 2) << what << "\n" << run.log;
    EXPECT_EQ(run.log.rfind("swishvale: ", 0), 0u) << what << "\n" << run.log;
    // The first line break must also be the last character. With an empty log both sides come out
    // as npos and this check passes; the prefix check above is what catches a silent exit.
    EXPECT_EQ(run.log.find('\n'), run.log.size() - 1) << what << ": more than one line\n" << run.log;
    EXPECT_NE(run.log.find(reason), std::string::npos) << what << "\n" << run.log;
}

TEST(OptionsProcessTest, AnUnusableOptionStopsBeforeTheLaunchWithOneLine) {
    GameProcess game;
    game.Folder().Write("file", "x");
    // Writing a file beneath this name makes "taken-backend.sqlite" a folder. It sits exactly
    // where the default database for the data folder "taken" would go, which the "@taken" case
    // needs.
    game.Folder().Write("taken-backend.sqlite/x", "");
    game.Folder().Write("far.txt", "1.0 clock 1e12\n");
    game.Folder().Write("back.txt", "0.5 clock 3600\n1.0 clock -7e10\n");
    // Three ways to be no configuration: broken JSON, valid JSON with a text where a boolean
    // belongs, and valid JSON that is not an object.
    game.Folder().Write("config-cut.json", "{\"SRDebugEnable\": true, ");
    game.Folder().Write("config-typed.json", "{\"SRDebugEnable\": \"yes\"}");
    game.Folder().Write("config-list.json", "[]");
    fs::create_directory(game.Folder().File("folder"));
    // A link to itself can't be resolved, so opening it fails with the system's "Too many levels
    // of symbolic links".
    fs::create_symlink(game.Folder().File("loop"), game.Folder().File("loop"));
    // Noted before any run, so that a file already on the machine is not blamed on the game at the
    // end of the test.
    const bool devNullKeptBefore = fs::exists("/dev/null-backend.sqlite");

    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const std::vector<std::string> files = {"--data-dir", "@data", "--backend-db", "@backend.sqlite"};
    // Puts usable data and database paths in front, leaving the option under test as the one thing
    // wrong. Cases about those two paths spell out their own arguments instead. The list is taken
    // by value, so inserting changes a private copy.
    auto with = [&files](std::vector<std::string> args) {
        args.insert(args.begin(), files.begin(), files.end());
        return args;
    };
    // A reason may be just part of the message, since ExpectOneLine searches for it; the first
    // case of a group tends to hold the full wording. The values 841 and -721 lie one past either
    // end of the allowed -720 to 840.
    const std::vector<Case> cases = {
        {with({"--match", "0"}), "--match takes a court's number (1, 2, ...), not '0'"},
        {with({"--match", "-1"}), "--match takes a court's number (1, 2, ...), not '-1'"},
        {with({"--match", "abc"}), "not 'abc'"},
        {with({"--match", "1e99"}), "not '1e99'"},
        {with({"--match", "01"}), "not '01'"},
        {with({"--match", "99999999999"}), "not '99999999999'"},
        {with({"--match", ""}), "--match needs a value, not an empty text"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
        {{"--data-dir", "@file", "--backend-db", "@backend.sqlite"}, "the data folder @file is not a folder"},
        {{"--data-dir", "@file/data"}, "the data folder @file/data cannot be opened: Not a directory"},
        {{"--data-dir", "/dev/null"}, "the data folder /dev/null is not a folder"},
        {{"--data-dir", "@loop"},
         "the data folder @loop cannot be opened: Too many levels of symbolic links"},
        {{"--data-dir", "/sys"}, "the data folder /sys cannot be written in: Permission denied"},
        {{"--data-dir", "@data", "--backend-db", ""}, "--backend-db needs a value, not an empty text"},
        {{"--data-dir", "@data", "--backend-db", "@folder"},
         "the backend database @folder is a folder, not a file"},
        {{"--data-dir", "@data", "--backend-db", "@file/b.sqlite"},
         "@file/b.sqlite cannot be opened: Not a directory"},
        {{"--data-dir", "@data", "--backend-db", "/dev/null"},
         "the backend database /dev/null is not a regular file"},
        {{"--data-dir", "@data", "--backend-db", "@loop"},
         "@loop cannot be opened: Too many levels of symbolic links"},
        {{"--data-dir", "@data", "--backend-db", "/sys/b.sqlite"},
         "cannot be written in /sys: Permission denied"},
        {{"--data-dir", "@taken"}, "the backend database @taken-backend.sqlite is a folder, not a file"},
        {with({"--utc-offset", "841"}),
         "--utc-offset takes whole minutes from -720 to 840 (e.g. 60 for UTC+01:00), not '841'"},
        {with({"--utc-offset", "-721"}), "not '-721'"},
        {with({"--utc-offset", "1.5"}), "not '1.5'"},
        {with({"--utc-offset", "+"}), "not '+'"},
        {with({"--utc-offset", "60m"}), "not '60m'"},
        {with({"--utc-offset", "99999999999"}), "not '99999999999'"},
        {with({"--utc-offset", ""}), "--utc-offset needs a value, not an empty text"},
        {with({"--app-config", "@missing.json"}), "--app-config: '@missing.json' is no readable file"},
        {with({"--app-config", "@folder"}), "--app-config: '@folder' is no readable file"},
        {with({"--app-config", "/dev/null"}), "--app-config: '/dev/null' is no readable file"},
        {with({"--app-config", "@config-cut.json"}), "'@config-cut.json' is no app configuration"},
        {with({"--app-config", "@config-typed.json"}), "'@config-typed.json' is no app configuration"},
        {with({"--app-config", "@config-list.json"}), "'@config-list.json' is no app configuration"},
        {with({"--input", "@far.txt"}), "input script @far.txt: line 1: the clock would leave the calendar"},
        {with({"--input", "@back.txt", "--clock", "2026-01-01T00:00:00Z"}),
         "@back.txt: line 2: the clock would leave"},
    };
    for (const Case& c : cases) {
        std::string reason = c.reason;
        // Unlike in the arguments, an '@' anywhere in the reason is replaced: "folder @file is"
        // becomes the full path of "file". The search restarts from the front each time, so the
        // test folder's own path must not contain an '@'.
        for (std::size_t at = reason.find('@'); at != std::string::npos; at = reason.find('@'))
            reason.replace(at, 1, game.Folder().Path() + "/");
        std::string what;
        // The quotes keep an empty argument visible in a failure message.
        for (const std::string& arg : c.args) what += "'" + arg + "' ";
        ExpectOneLine(RunWith(game, c.args), reason, what);
    }
    // The cases share this database path, so one check after the loop covers them all.
    EXPECT_FALSE(fs::exists(game.Folder().File("backend.sqlite"))) << "nothing reached the backend";
    // The first name is the default database for a data folder of /dev/null; the other two are
    // side files SQLite would put beside a database opened there.
    for (const char* beside : {"/dev/null-backend.sqlite", "/dev/null-wal", "/dev/null-journal"})
        EXPECT_TRUE(!fs::exists(beside) ||
                    (devNullKeptBefore && std::string(beside) == "/dev/null-backend.sqlite"))
            << beside;
}

TEST(OptionsProcessTest, WithoutAHomeTheGameNamesNoSharedFolderAndStops) {
    GameProcess game;
    // Both variables must be gone before the game is spawned, because either one would give it a
    // data folder.
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    ExpectOneLine(RunWith(game, {}),
                  "there is no data folder: neither XDG_DATA_HOME nor HOME is set (pass --data-dir DIR)",
                  "no HOME");
    // Naming a database does not make up for the missing data folder, and the file must not be
    // created on the way to the error.
    ExpectOneLine(RunWith(game, {"--backend-db", "@backend.sqlite"}), "neither XDG_DATA_HOME nor HOME is set",
                  "no HOME, a backend file given");
    EXPECT_FALSE(fs::exists(game.Folder().File("backend.sqlite")));
}

// Courts that exist as numbers but are not to be played: the run ends at the refusal, long
// before its 30 s of frame time.
TEST(OptionsProcessTest, ARefusedCourtEndsTheRunAtOnceWithStatusOne) {
    struct Case {
        const char* court;
        const char* line;
    };
    for (const Case& c :
         {Case{"99", "--match: there is no court \"99\", no match started"},
          Case{"7", "--match: court \"7\" is coming soon and cannot be played, no match started"},
          Case{"2", "--match: the entry to court \"2\" was refused or failed, no match started"}}) {
        // A new game for each court keeps one refusal's saved files from influencing the next.
        GameProcess game;
        GameRun run = game.RunHeadless("", {"--match", c.court, "--seconds", "30"});
        EXPECT_EQ(run.status, 1) << c.court << "\n" << run.log;
        EXPECT_EQ(run.CountLogged(c.line), 1) << c.court << "\n" << run.log;
        // An end time above zero shows that the game had launched before it refused, unlike the
        // status 2 cases, which stop earlier.
        EXPECT_GT(run.EndSeconds(), 0.0) << c.court;
        EXPECT_LT(run.EndSeconds(), 5.0) << c.court << ": the run went on after the refusal";
        EXPECT_FALSE(run.Logged("starting a match")) << c.court;
    }
}

// A fresh install under the player's home: every folder the game makes, and the server's file
// of session tickets, are the player's alone.
TEST(OptionsProcessTest, AFreshInstallKeepsTheBackendDatabaseAndItsFoldersOwnerOnly) {
    GameProcess game;
    ::chmod(game.Folder().Path().c_str(), 0755);
    // The test does not create this folder, so the game has to make the whole chain from "home"
    // down, and each level's mode can be checked.
    const std::string home = game.Folder().File("home");
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnv homeVariable("HOME", home.c_str());
    GameRun run = RunWith(game, {"--frames", "30"});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string share = home + "/.local/share";
    EXPECT_EQ(FileMode(share + "/swishvale-backend.sqlite"), "600");
    for (const std::string& folder : {home, home + "/.local", share, share + "/swishvale"})
        EXPECT_EQ(FileMode(folder), "700") << folder;

    // HOME is still set here, but both paths are given. Two missing levels, "server" and "state",
    // must be created, and both must be private, not just the innermost.
    GameRun elsewhere = RunWith(
        game, {"--data-dir", "@data", "--backend-db", "@server/state/backend.sqlite", "--frames", "30"});
    ASSERT_EQ(elsewhere.status, 0) << elsewhere.log;
    EXPECT_EQ(FileMode(game.Folder().File("server/state/backend.sqlite")), "600");
    EXPECT_EQ(FileMode(game.Folder().File("server")) + " " + FileMode(game.Folder().File("server/state")),
              "700 700");
    // The test folder was set to 0755 at the start, so this shows that the game restricts what it
    // creates and leaves existing folders alone.
    EXPECT_EQ(FileMode(game.Folder().Path()), "755") << "a folder already there keeps its mode";
}

// "D/." is the folder D: its database is kept beside it, as for "D".
TEST(OptionsProcessTest, ADataFolderEndingInADotKeepsTheDatabaseBesideIt) {
    GameProcess game;
    fs::create_directory(game.Folder().File("D"));
    GameRun run = RunWith(game, {"--data-dir", "@D/.", "--frames", "30"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(fs::is_regular_file(game.Folder().File("D-backend.sqlite"))) << run.log;
    // Simply appending the suffix to the path as typed would give this name, a hidden file inside
    // the data folder. The expected "D-backend.sqlite" requires the trailing "/." to be dropped
    // first.
    EXPECT_FALSE(fs::exists(game.Folder().File("D/.-backend.sqlite")));
    EXPECT_TRUE(fs::exists(game.Folder().File("D/launch-count.txt"))) << "the player's files are inside";
}

}  // namespace
}  // namespace Tessaly::Testing
