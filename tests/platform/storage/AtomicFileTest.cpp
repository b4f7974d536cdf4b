#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

TEST(AtomicFileTest, WritesCreatesFoldersAndReadsBack) {
    Testing::TempFolder folder;
    const std::string path = folder.File("Data/Common/Currency.json");
    ASSERT_TRUE(AtomicFile::WriteText(path, "{\"Gold\":10}"));
    EXPECT_EQ(AtomicFile::ReadText(path), "{\"Gold\":10}");
    ASSERT_TRUE(AtomicFile::WriteText(path, "{}"));  // replaces the whole file
    EXPECT_EQ(folder.Read("Data/Common/Currency.json"), "{}");
    ASSERT_TRUE(AtomicFile::WriteText(path, ""));  // an empty text is a valid content
    EXPECT_EQ(AtomicFile::ReadText(path), "");
    EXPECT_EQ(AtomicFile::ReadText(folder.File("missing.json")), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadText(folder.Path()), std::nullopt);  // a folder is no file
}

// The mode bits of a file, as stat gives them.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(AtomicFileTest, EveryFileWrittenIsReadableAndWritableByItsOwnerAlone) {
    Testing::TempFolder folder;
    // A permissive umask takes nothing away: the mode is the writer's own.
    const mode_t umask = ::umask(0);
    const std::string made = folder.File("Data/Common/Stats.json");
    ASSERT_TRUE(AtomicFile::WriteText(made, "{}"));
    EXPECT_EQ(ModeOf(made), 0600u);

    // A file left readable by others by an older build is replaced by an owner-only one.
    const std::string open = folder.File("settings.json");
    folder.Write("settings.json", "{}");
    ::chmod(open.c_str(), 0644);
    ASSERT_TRUE(AtomicFile::WriteText(open, R"({"Music":1})"));
    EXPECT_EQ(ModeOf(open), 0600u);
    ::umask(umask);
}

TEST(AtomicFileTest, WriteFailingHalfWayLeavesThePreviousFileIntact) {
    Testing::TempFolder folder;
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(AtomicFile::WriteText(path, "old content"));

    LogCapture log;
    AtomicFile::FailNextWriteAfterBytes(4);
    EXPECT_FALSE(AtomicFile::WriteText(path, "new content that never lands"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "write failed"));
    EXPECT_EQ(folder.Read("save.json"), "old content");
    EXPECT_EQ(folder.Count(), 1);  // no temporary file left behind

    // The seam is spent: the next write goes through.
    EXPECT_TRUE(AtomicFile::WriteText(path, "new"));
    EXPECT_EQ(folder.Read("save.json"), "new");
}

TEST(AtomicFileTest, FailedFirstWriteLeavesNoFile) {
    Testing::TempFolder folder;
    LogCapture log;
    AtomicFile::FailNextWriteAfterBytes(0);
    EXPECT_FALSE(AtomicFile::WriteText(folder.File("first.json"), "{}"));
    EXPECT_FALSE(folder.Exists("first.json"));
}

TEST(AtomicFileTest, UnwritableFolderIsReportedNotThrown) {
    Testing::TempFolder folder;
    folder.Write("blocker", "a file where a folder should be");
    LogCapture log;
    EXPECT_FALSE(AtomicFile::WriteText(folder.File("blocker/inner.json"), "{}"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AtomicFile]"));
    EXPECT_FALSE(AtomicFile::WriteText(folder.Path() + "/", "{}"));
}

TEST(AtomicFileTest, RemoveIsQuietForMissingFiles) {
    Testing::TempFolder folder;
    folder.Write("a.json", "x");
    EXPECT_TRUE(AtomicFile::Remove(folder.File("a.json")));
    EXPECT_FALSE(folder.Exists("a.json"));
    EXPECT_TRUE(AtomicFile::Remove(folder.File("a.json")));
}

// --- a process killed while it saves ---

const std::vector<std::string> PLAYER_FILES = {"Data/Common/Currency.json", "Data/Common/Inventory.json",
                                               "settings.json"};

// A player file of the save numbered `save`: tens of kilobytes, so a write takes a while,
// and a count that tells a whole file from a cut one.
std::string PlayerFile(int save) {
    Json items = Json::array();
    const int count = 200 + (save * 37) % 800;
    for (int i = 0; i < count; ++i) items.push_back({{"Id", "card_" + std::to_string(i)}, {"Level", save}});
    return Json{{"Version", save}, {"Count", count}, {"Items", items}}.dump();
}

// Saves the player files in turn for ever, telling `report` after each completed save. The
// texts are made beforehand, so the saver does nothing but write and a kill lands inside a
// write or between two.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int first, int report) {
    std::vector<std::string> texts;
    for (int save = first; save < first + 7; ++save) texts.push_back(PlayerFile(save));
    for (std::size_t save = 0;; ++save) {
        const std::string& file = PLAYER_FILES[save % PLAYER_FILES.size()];
        if (!AtomicFile::WriteText(folder + "/" + file, texts[save % texts.size()])) ::_exit(2);
        const char done = 1;
        if (::write(report, &done, 1) != 1) ::_exit(3);
    }
}

// Starts a saving process, lets it complete `saves` saves, kills it and reaps it.
void KillAfterSaves(const std::string& folder, int first, int saves) {
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        SaveUntilKilled(folder, first, channel[1]);
    }
    ::close(channel[1]);
    int completed = 0;
    char buffer[64];
    while (completed < saves) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child ended by itself
        completed += static_cast<int>(n);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(channel[0]);
    EXPECT_GE(completed, saves);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver failed: " << status;
}

// Every file below `folder` by its path relative to it.
std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

TEST(AtomicFileTest, AKilledSaverLeavesWholeFilesAndTheNextOpenClearsItsTemporaries) {
    Testing::TempFolder folder;
    Random killPoints(20260101);
    for (int round = 0; round < 5; ++round)
        KillAfterSaves(folder.Path(), round * 100, killPoints.Range(1, 20));

    const std::set<std::string> real(PLAYER_FILES.begin(), PLAYER_FILES.end());
    int temporaries = 0;
    for (const std::string& file : FilesBelow(folder.Path())) {
        if (real.count(file)) continue;
        EXPECT_NE(file.find(".tmp-"), std::string::npos) << "a file no writer names: " << file;
        ++temporaries;
    }
    // How many kills landed inside a write (most land just after a report, before the next
    // temporary file is made) is the scheduler's; the outcome must not depend on it.
    RecordProperty("temporaries_left_by_kills", temporaries);
    LogCapture log;
    DataFolder::Set(folder.Path());
    DataFolder::Path();
    DataFolder::UseDefault();

    for (const std::string& file : FilesBelow(folder.Path())) {
        EXPECT_TRUE(real.count(file)) << "left behind: " << file;
        std::optional<Json> json = ParseJson(folder.Read(file));
        ASSERT_TRUE(json && json->is_object()) << file << " is not whole JSON";
        EXPECT_EQ(json->value("Count", -1), static_cast<int>((*json)["Items"].size())) << file;
    }
    EXPECT_FALSE(FilesBelow(folder.Path()).empty());
}

}  // namespace
}  // namespace Tessaly::Platform
