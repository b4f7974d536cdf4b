/*
 * Checks how the data folder is chosen, how its path is tidied, what opening it creates and clears
 * away, and which folders and files are refused with which words. The choice is static state: Set
 * or UseDefault makes it, and Path, Join or Open then acts on it, so tests that use the folder
 * choose their own first. Set alone creates nothing; missing folders are made and stale
 * temporaries removed when the folder is opened. Open, CheckFile and CreateFolders hand back a
 * reason on failure, while Path and Join put it in the log. Several refusals rely on Linux paths
 * such as /proc and /sys.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FileMode.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

using Testing::FileMode;
using Testing::ScopedEnv;

class DataFolderTest : public ::testing::Test {};

TEST_F(DataFolderTest, SetFolderIsCreatedOnDemandWithoutTrailingSlash) {
    Testing::TempFolder folder;
    const std::string target = folder.File("nested/data");
    // Only a change is checked, not a value, so it does not matter how often the folder was set
    // before.
    const unsigned generation = DataFolder::Generation();
    DataFolder::Set(target + "//");
    EXPECT_NE(DataFolder::Generation(), generation);
    // This has to come before Path, which creates the folder.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(DataFolder::Path(), target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(DataFolder::Join("Data/Common/AppState.json"), target + "/Data/Common/AppState.json");
}

TEST_F(DataFolderTest, DefaultComesFromTheEnvironment) {
    {
        // The slash at the end of the variable must not double up in the result.
        ScopedEnv dataHome("XDG_DATA_HOME", "/xdg/home/");
        EXPECT_EQ(DataFolder::DefaultPath(), "/xdg/home/swishvale");
    }
    {
        // Each case has its own scope, so its variables are put back before the next one sets its
        // own.
        ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/swishvale");
    }
    {
        // A relative XDG_DATA_HOME counts as not set, so the path comes from HOME as in the case
        // before.
        ScopedEnv dataHome("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/swishvale");
    }
    Testing::TempFolder folder;
    ScopedEnv dataHome("XDG_DATA_HOME", folder.Path().c_str());
    DataFolder::UseDefault();
    EXPECT_EQ(DataFolder::Path(), folder.Path() + "/swishvale");
}

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // copied from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Once reaped, the id belongs to no process until the system hands it out again, so a
    // temporary carrying it has no living writer.
    return child;
}

TEST_F(DataFolderTest, OpeningTheFolderRemovesOnlyTheStaleTemporariesOfInterruptedWrites) {
    Testing::TempFolder folder;
    const std::string dead = std::to_string(EndedProcess());
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    const std::vector<std::string> stale = {
        "Data/Common/Currency.json.tmp-" + dead + "-0",
        "Data/Common/Currency.json.tmp-" + dead + "-17",
        "Data/Config/Deep/ConfigBox.json.tmp-" + dead + "-3",
        "settings.json.tmp-" + dead + "-2",
    };
    // Apart from the plain files, each name misses the stale form in one point: its writer still
    // runs, the id or the number is absent, a letter precedes the id, text follows the number, or
    // no file name stands before ".tmp-".
    const std::vector<std::string> kept = {
        "Data/Common/Currency.json",
        "settings.json",
        "Data/Common/Currency.json.tmp-" + self + "-4",    // this process may be writing it
        "Data/Common/Currency.json.tmp-" + parent + "-4",  // so may a running one
        "Data/Common/notes.tmp",
        "Data/Common/Currency.json.tmp-",
        "Data/Common/Currency.json.tmp-" + dead,
        "Data/Common/Currency.json.tmp-" + dead + "-",
        "Data/Common/Currency.json.tmp-x" + dead + "-1",
        "Data/Common/Currency.json.tmp-" + dead + "-1.bak",
        ".tmp-" + dead + "-1",
        "Log.txt",
    };
    // The name ending in "-0" is made empty and the others hold cut-off JSON, so both states an
    // interrupted write can leave are cleared.
    for (const std::string& name : stale) folder.Write(name, name.back() == '0' ? "" : "{\"Gold\":");
    for (const std::string& name : kept) folder.Write(name, "{}");
    // The link's name has the stale form, but it is not a regular file and so must stay.
    std::filesystem::create_symlink(folder.File("settings.json"),
                                    folder.File("Data/settings.json.tmp-" + dead + "-9"));

    LogCapture log;
    DataFolder::Set(folder.Path());
    // Path opens the folder, and that is when the stale files go.
    EXPECT_EQ(DataFolder::Path(), folder.Path());

    for (const std::string& name : stale) EXPECT_FALSE(folder.Exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "{}") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Data/settings.json.tmp-" + dead + "-9")));
    // The number is the size of the stale list and has to change with it.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "removed 4"));
}

// "D/." and "D/.." would put what is kept beside D (its backend database) inside a folder.
TEST_F(DataFolderTest, APathIsNamedByItsLastFolderWithoutDotsOrTrailingSlashes) {
    Testing::TempFolder folder;
    // Relative folders are made in the working folder: this test's own, for its length.
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process. The loop uses EXPECT, which does not return
    // on failure, so the line that puts it back is still reached.
    std::filesystem::current_path(folder.Path());
    // Asked of the system instead of taken from the TempFolder, because the two spellings differ
    // if the temporary path runs through a symbolic link.
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        std::string set;
        std::string path;
    };
    // For example "D/./E//" loses the dot and both slashes and becomes "D/E", and "D/E/.." steps
    // back to "D". A relative path stays relative unless no folder name is left: "." becomes the
    // full working folder.
    for (const Case& c :
         {Case{folder.File("D") + "/.", folder.File("D")}, Case{folder.File("D") + "/./", folder.File("D")},
          Case{folder.File("D/E") + "/..", folder.File("D")},
          Case{folder.File("D") + "/./E//", folder.File("D/E")}, Case{"relative/./data/", "relative/data"},
          Case{"relative/data/..", "relative"}, Case{".", cwd}, Case{"./", cwd}}) {
        DataFolder::Set(c.set);
        EXPECT_EQ(DataFolder::Path(), c.path) << c.set;
        EXPECT_TRUE(std::filesystem::is_directory(c.path)) << c.set;
    }
    std::filesystem::current_path(before);
}

TEST_F(DataFolderTest, OpeningMakesEveryMissingFolderOwnerOnlyAndKeepsTheModeOfOnesThere) {
    Testing::TempFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    // Four levels are missing, so the mode of the folders made on the way is checked as well as
    // that of the last.
    DataFolder::Set(folder.File("home/.local/share/swishvale"));
    std::string error;
    ASSERT_TRUE(DataFolder::Open(error)) << error;
    for (const char* made : {"home", "home/.local", "home/.local/share", "home/.local/share/swishvale"})
        EXPECT_EQ(FileMode(folder.File(made)), "700") << made;
    EXPECT_EQ(FileMode(folder.Path()), "755") << "a folder already there is the player's own";
    EXPECT_EQ(folder.Count(), 1) << "the write check leaves nothing behind";
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("home/.local/share/swishvale")));
}

TEST_F(DataFolderTest, AFolderThatCannotHoldThePlayersFilesIsRefusedWithItsReason) {
    Testing::TempFolder folder;
    folder.Write("file", "x");
    // A link to itself can never be resolved, which gives the "Too many levels" error.
    std::filesystem::create_symlink(folder.File("loop"), folder.File("loop"));
    struct Case {
        std::string path;
        std::string reason;
    };
    // The reasons are looked for as part of the message, so a row may leave out the path or the
    // system's own wording.
    for (const Case& c : {
             Case{folder.File("file"), "the data folder " + folder.File("file") + " is not a folder"},
             Case{folder.File("file/data"), "cannot be opened: Not a directory"},
             Case{"/dev/null", "the data folder /dev/null is not a folder"},
             Case{folder.File("loop"), "cannot be opened: Too many levels of symbolic links"},
             Case{folder.File("loop/data"), "cannot be opened: Too many levels of symbolic links"},
             Case{"/sys", "the data folder /sys cannot be written in: Permission denied"},
             Case{"/proc/swishvale", "the data folder /proc/swishvale cannot be created"},
             Case{"/", "the data folder cannot be /"},
         }) {
        // Set takes any path; the refusal comes only when the folder is opened.
        DataFolder::Set(c.path);
        std::string error;
        EXPECT_FALSE(DataFolder::Open(error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The capture starts after Open, so the reason found in it was logged by the Path call
        // below.
        LogCapture log;
        EXPECT_EQ(DataFolder::Path(), c.path) << "still answered, and logged";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.path;
    }
}

TEST_F(DataFolderTest, WithoutAHomeThereIsNoFolderAndNothingIsWritten) {
    // Both variables have to go, since HOME is the fallback for XDG_DATA_HOME.
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(DataFolder::DefaultPath(), "");
    DataFolder::UseDefault();
    std::string error;
    EXPECT_FALSE(DataFolder::Open(error));
    EXPECT_EQ(error, "there is no data folder: neither XDG_DATA_HOME nor HOME is set (pass --data-dir DIR)");
    LogCapture log;
    EXPECT_EQ(DataFolder::Join("settings.json"), "") << "never /settings.json, nor a shared temporary name";
    // Join has no error parameter, so the reason that Open returned is found in the log here.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "neither XDG_DATA_HOME nor HOME"));
}

TEST_F(DataFolderTest, AFileIsUsableOnlyWhereARegularFileCanBeWritten) {
    Testing::TempFolder folder;
    folder.Write("there.sqlite", "");
    folder.Write("file", "x");
    std::filesystem::create_directory(folder.File("folder"));
    std::filesystem::create_symlink(folder.File("loop"), folder.File("loop"));
    std::filesystem::create_symlink(folder.File("there.sqlite"), folder.File("link.sqlite"));
    // Usable are an empty file, a new name, a new name in folders not made yet, and a link that
    // leads to a regular file.
    for (const std::string& usable : {folder.File("there.sqlite"), folder.File("new.sqlite"),
                                      folder.File("a/b/new.sqlite"), folder.File("link.sqlite")}) {
        std::string error;
        EXPECT_TRUE(DataFolder::CheckFile(usable, "the database", error)) << usable << ": " << error;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("a"))) << "the check makes nothing";
    // The five are there.sqlite, file, folder, loop and link.sqlite; new.sqlite was checked but
    // not created.
    EXPECT_EQ(folder.Count(), 5);

    struct Case {
        std::string path;
        std::string reason;
    };
    // The second argument of CheckFile becomes the subject of the message, hence "the database" in
    // these reasons.
    for (const Case& c : {
             Case{folder.File("folder"),
                  "the database " + folder.File("folder") + " is a folder, not a file"},
             Case{"/dev/null", "the database /dev/null is not a regular file"},
             Case{folder.File("loop"), "cannot be opened: Too many levels of symbolic links"},
             Case{folder.File("file/db.sqlite"), "cannot be opened: Not a directory"},
             Case{"/sys/db.sqlite", "cannot be written in /sys: Permission denied"},
         }) {
        std::string error;
        EXPECT_FALSE(DataFolder::CheckFile(c.path, "the database", error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    // SQLite names its journal after the database with "-journal" added, so none may turn up
    // beside the refused device.
    EXPECT_FALSE(std::filesystem::exists("/dev/null-journal"));
}

TEST_F(DataFolderTest, CreatingFoldersStopsAtAFileInTheWay) {
    Testing::TempFolder folder;
    folder.Write("file", "x");
    std::string error;
    EXPECT_TRUE(DataFolder::CreateFolders(folder.File("a/b"), error)) << error;
    EXPECT_EQ(FileMode(folder.File("a")) + " " + FileMode(folder.File("a/b")), "700 700");
    EXPECT_TRUE(DataFolder::CreateFolders(folder.File("a/b"), error)) << "already there";
    EXPECT_FALSE(DataFolder::CreateFolders(folder.File("file/c"), error));
    // The error names the file in the way, not the longer path that was asked for.
    EXPECT_EQ(error, folder.File("file") + " is not a folder");
    EXPECT_FALSE(std::filesystem::exists(folder.File("file/c")));
}

}  // namespace
}  // namespace Tessaly::Platform
