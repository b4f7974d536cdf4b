#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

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

}  // namespace
}  // namespace Tessaly::Platform
