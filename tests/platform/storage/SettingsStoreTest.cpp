/*
 * Exercises a store of typed values kept as one JSON file, settings.json in the data folder unless
 * a store is given its own path. A change goes to disk at once while auto-save is on; with it off,
 * Save writes and Reload drops what was not saved. Many tests therefore change one store and look
 * through a second, newly made one, which knows only what reached the file. The fixture gives each
 * test an empty folder, and the shared store is static and follows whichever data folder is set.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Platform {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Runs before a test makes its stores, so they read and write in the temporary folder.
    void SetUp() override { DataFolder::Set(_folder.Path()); }

    Testing::TempFolder _folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    SettingsStore store;
    store.SetInt("Vibrate", 0);
    // The smallest int is written as a difference because 2147483648 does not fit an int literal.
    store.SetInt("Big", -2147483647 - 1);
    store.SetFloat("Volume", 0.1f);
    store.SetFloat("Whole", 2.0f);
    store.SetString("PlayerLoginGuid", "1b4e28ba-2fa1-41d2-883f-0016d3cca427-05/01/2024");
    store.SetString("Empty", "");
    ASSERT_TRUE(store.Save());

    SettingsStore reread;
    EXPECT_EQ(reread.GetInt("Vibrate", 1), 0);
    EXPECT_EQ(reread.GetInt("Big"), -2147483647 - 1);
    EXPECT_EQ(reread.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(reread.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(reread.GetString("PlayerLoginGuid"), "1b4e28ba-2fa1-41d2-883f-0016d3cca427-05/01/2024");
    // An empty string is a stored value, so the key itself is asked for.
    EXPECT_TRUE(reread.HasKey("Empty"));
    // A float stays a float even when whole, so it does not come back as an int.
    EXPECT_EQ(reread.GetInt("Whole", -1), -1);

    const std::string text = _folder.Read("settings.json");
    // Widened to double, 0.1f would print as 0.10000000149011612; the file must hold the short
    // form. The comma marks the end of the digits, so another key has to follow this one.
    EXPECT_NE(text.find("\"Volume\":0.1,"), std::string::npos) << text;
    // The ".0" is what tells a whole float from an int when the file is read again.
    EXPECT_NE(text.find("\"Whole\":2.0"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(SettingsStoreTest, TheFileIsMadeReadableAndWritableByItsOwnerAlone) {
    SettingsStore store;
    // No Save is needed before the stat below, as the set itself makes the file.
    store.SetInt("Music", 1);
    struct stat info {};
    ASSERT_EQ(::stat(_folder.File("settings.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SettingsStoreTest, WrongTypeOrAbsentKeyGivesTheDefault) {
    SettingsStore store;
    store.SetString("Music", "1");
    store.SetInt("Sfx", 1);
    // Nothing is converted: the text "1" is not read as a number, nor the int 1 as a float.
    EXPECT_EQ(store.GetInt("Music", 7), 7);
    EXPECT_EQ(store.GetFloat("Sfx", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Sfx", "none"), "none");
    EXPECT_EQ(store.GetInt("Absent", 1), 1);
    EXPECT_FALSE(store.HasKey("Absent"));
    // A later set of another type replaces the value and its type.
    store.SetFloat("Music", 1.5f);
    EXPECT_EQ(store.GetFloat("Music"), 1.5f);
}

TEST_F(SettingsStoreTest, ChangesAreWrittenAtOnceUnlessAutoSaveIsOff) {
    SettingsStore store;
    store.SetInt("OnResetLayerInitIsActive", 1);
    // The temporary store reads the file afresh, so it shows what is on disk and not what the
    // first store holds in memory.
    EXPECT_EQ(SettingsStore().GetInt("OnResetLayerInitIsActive"), 1);

    store.SetAutoSave(false);
    store.SetInt("Later", 5);
    EXPECT_FALSE(SettingsStore().HasKey("Later"));
    store.Reload();  // unsaved changes are dropped
    EXPECT_FALSE(store.HasKey("Later"));
    // Reload dropped the value, so it is set again; auto-save is still off, and only Save brings
    // it to disk.
    store.SetInt("Later", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore().GetInt("Later"), 5);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllLeaveNoFileBehind) {
    SettingsStore store;
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    store.DeleteKey("A");
    EXPECT_FALSE(SettingsStore().HasKey("A"));
    EXPECT_TRUE(SettingsStore().HasKey("B"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
    // Emptying the store removes the file instead of writing "{}".
    EXPECT_FALSE(_folder.Exists("settings.json"));
    EXPECT_EQ(_folder.Count(), 0);  // an empty store keeps the data folder empty
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    _folder.Write("settings.json", "{\"Music\":1,");
    LogCapture log;
    SettingsStore store;
    EXPECT_FALSE(store.HasKey("Music"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt settings file"));
    EXPECT_EQ(_folder.Read("settings.json.corrupt"), "{\"Music\":1,");

    // The new save makes a fresh settings.json and must leave the copy set aside as it was.
    store.SetInt("Music", 0);
    EXPECT_EQ(_folder.Read("settings.json.corrupt"), "{\"Music\":1,");
    EXPECT_EQ(SettingsStore().GetInt("Music", 1), 0);
}

TEST_F(SettingsStoreTest, NonObjectFileCountsAsCorruptAndOddValuesAreSkipped) {
    _folder.Write("settings.json", "[1,2]");
    {
        LogCapture log;
        SettingsStore store;
        // The text is valid JSON but an array, and its positions must not turn into keys.
        EXPECT_FALSE(store.HasKey("0"));
        EXPECT_TRUE(_folder.Exists("settings.json.corrupt"));
    }
    // A bool, a list and a number too large for an int are each skipped with a log line, and the
    // good value beside them is still loaded.
    _folder.Write("settings.json", R"({"Flag":true,"List":[1],"Huge":9999999999,"Kept":3})");
    LogCapture log;
    SettingsStore store;
    EXPECT_FALSE(store.HasKey("Flag"));
    EXPECT_FALSE(store.HasKey("List"));
    EXPECT_FALSE(store.HasKey("Huge"));
    EXPECT_EQ(store.GetInt("Kept"), 3);
    EXPECT_EQ(log.Count("skipped"), 3);
}

TEST_F(SettingsStoreTest, FailedWriteKeepsTheFileAndRetriesOnSave) {
    SettingsStore store;
    store.SetInt("Keep", 1);
    LogCapture log;
    // Armed after the first set, so that it is the write of 2 that fails.
    AtomicFile::FailNextWriteAfterBytes(3);
    store.SetInt("Keep", 2);
    EXPECT_EQ(SettingsStore().GetInt("Keep"), 1);
    EXPECT_EQ(store.GetInt("Keep"), 2);
    // Nothing changed since the failed write, yet Save must still write: disk holds 1 and memory
    // holds 2 until then.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore().GetInt("Keep"), 2);
}

TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefused) {
    SettingsStore store;
    LogCapture log;
    // JSON has no number for infinity, so such a value could not be saved and read back.
    store.SetFloat("Bad", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(store.HasKey("Bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "non-finite"));
}

TEST_F(SettingsStoreTest, SharedStoreFollowsTheDataFolder) {
    SettingsStore::Shared().SetString("PLAYFAB_ID", "first");
    Testing::TempFolder other;
    // The shared store has to notice the new folder and drop the values it holds from the old one.
    DataFolder::Set(other.Path() + "/");
    EXPECT_FALSE(SettingsStore::Shared().HasKey("PLAYFAB_ID"));
    SettingsStore::Shared().SetString("PLAYFAB_ID", "second");
    EXPECT_TRUE(other.Exists("settings.json"));

    DataFolder::Set(_folder.Path());
    EXPECT_EQ(SettingsStore::Shared().GetString("PLAYFAB_ID"), "first");
    // This discards the shared store's memory, so the last check reads "first" from the file.
    SettingsStore::ResetShared();
    EXPECT_EQ(SettingsStore::Shared().GetString("PLAYFAB_ID"), "first");
}

TEST_F(SettingsStoreTest, FixedFileStoreIgnoresTheDataFolder) {
    Testing::TempFolder other;
    // The "prefs" folder does not exist yet; the first write makes it.
    SettingsStore store(other.File("prefs/custom.json"));
    store.SetInt("X", 4);
    EXPECT_TRUE(other.Exists("prefs/custom.json"));
    EXPECT_FALSE(_folder.Exists("settings.json"));
    EXPECT_EQ(store.FilePath(), other.File("prefs/custom.json"));
}

}  // namespace
}  // namespace Tessaly::Platform
