/*
 * Opens SqliteDatabase on real paths and checks what ends up on disk: the modes of new files and
 * folders, the content and mode of a file that is already there, and the refusal of paths that
 * cannot hold a database. Each test works in a TempFolder of its own. A failed open is looked for
 * in two places, the object itself through IsOpen and LastError, and the captured log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "backendsim/SqliteDatabase.h"
#include "platform/core/Log.h"
#include "platform/storage/FileMode.h"
#include "platform/storage/TempFolder.h"

namespace Tessaly::BackendSim::Testing {
namespace {

using Platform::Testing::FileMode;

// The server's file holds every player's session tickets: nobody but its owner reads it, nor
// its journals, nor the folders the game made for it.
TEST(SqliteDatabaseTest, ANewDatabaseItsJournalsAndItsNewFoldersAreOwnerOnly) {
    Platform::Testing::TempFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    const std::string path = folder.File("server/state/backend.sqlite");
    SqliteDatabase db(path);
    ASSERT_TRUE(db.IsOpen()) << db.LastError();
    // The script writes a row, so the journals exist when their modes are read. SQLite removes
    // them once the last connection closes, so db has to stay open through the checks below.
    ASSERT_TRUE(db.ExecuteScript("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1);"));
    EXPECT_EQ(FileMode(path), "600");
    EXPECT_EQ(FileMode(path + "-wal"), "600");
    EXPECT_EQ(FileMode(path + "-shm"), "600");
    EXPECT_EQ(FileMode(folder.File("server")), "700");
    EXPECT_EQ(FileMode(folder.File("server/state")), "700");
    EXPECT_EQ(FileMode(folder.Path()), "755") << "a folder already there keeps its mode";
}

TEST(SqliteDatabaseTest, AnExistingDatabaseKeepsItsContentAndMode) {
    Platform::Testing::TempFolder folder;
    const std::string path = folder.File("backend.sqlite");
    {
        // The inner scope closes the first connection before the mode is changed and the file is
        // opened again.
        SqliteDatabase db(path);
        ASSERT_TRUE(db.ExecuteScript("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (7);"));
    }
    ::chmod(path.c_str(), 0640);
    SqliteDatabase again(path);
    ASSERT_TRUE(again.IsOpen()) << again.LastError();
    EXPECT_EQ(again.QueryOne("SELECT x FROM t")->at(0).Int(), 7);
    // 640 differs from the 600 a new file gets, so a reopening that reset the mode would show
    // here.
    EXPECT_EQ(FileMode(path), "640");
}

TEST(SqliteDatabaseTest, APlaceThatIsNoFileIsRefusedAndNothingIsMadeBesideIt) {
    Platform::Testing::TempFolder folder;
    folder.Write("file", "x");
    std::filesystem::create_directory(folder.File("folder"));
    struct Case {
        std::string path;
        std::string reason;
    };
    for (const Case& c :
         {Case{"/dev/null", "is not a regular file"}, Case{folder.File("folder"), "is a folder, not a file"},
          Case{folder.File("file/backend.sqlite"), "Not a directory"}}) {
        // A capture for each case, so that an earlier case's error cannot satisfy the check.
        Platform::LogCapture log;
        SqliteDatabase db(c.path);
        EXPECT_FALSE(db.IsOpen()) << c.path;
        EXPECT_NE(db.LastError().find(c.reason), std::string::npos) << db.LastError();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, c.reason));
    }
    for (const char* beside : {"/dev/null-wal", "/dev/null-shm", "/dev/null-journal"})
        EXPECT_FALSE(std::filesystem::exists(beside)) << beside;
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("folder")));
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
