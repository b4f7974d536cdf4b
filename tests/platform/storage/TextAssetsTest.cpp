/*
 * Checks the lookup of text assets against real files: a key is a path without extension, resolved
 * below a settable root, and a replacement takes precedence over the file. Root and replacements
 * are reached through static calls, so the fixture points the root at its own temporary folder
 * before each test and resets the process state afterwards.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Platform {
namespace {

class TextAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { TextAssets::SetRoot(_root.Path()); }
    void TearDown() override {
        // The root is changed while the folder still exists, because the fixture's members are
        // destroyed only after TearDown.
        TextAssets::SetRoot("");
        ProcessReset::All();
    }

    Testing::TempFolder _root;
};

TEST_F(TextAssetsTest, LooksUpByPathWithoutExtension) {
    _root.Write("Data/Common/AppState.json", "{\"Version\":\"1\"}");
    // Both files answer to the same key, which makes the order in which extensions are tried
    // visible.
    _root.Write("Data/Common/AppState.txt", "shadowed by the .json");
    _root.Write("Data/Config/Names.txt", "Ann\nBo");
    _root.Write("Data/Config/Bare", "bare");
    EXPECT_EQ(TextAssets::Load("Data/Common/AppState"), "{\"Version\":\"1\"}");
    EXPECT_EQ(TextAssets::Load("Data/Config/Names"), "Ann\nBo");
    EXPECT_EQ(TextAssets::Load("Data/Config/Bare"), "bare");
    EXPECT_TRUE(TextAssets::Exists("Data/Config/Names"));
    EXPECT_EQ(TextAssets::Load("Data/Common/Missing"), std::nullopt);
    EXPECT_EQ(TextAssets::Load("Data/Common"), std::nullopt);  // a folder is no asset
}

TEST_F(TextAssetsTest, RefusesPathsThatLeaveTheRoot) {
    Testing::TempFolder outside;
    outside.Write("secret.json", "{}");
    // The second folder is a sibling of _root, so one step up plus its name reaches a secret.json
    // that does exist. An empty result below therefore comes from the refusal and not from a
    // missing file.
    const std::string escape = "../" + std::filesystem::path(outside.Path()).filename().string() + "/secret";
    LogCapture log;
    for (const std::string& path :
         {escape, std::string("Data/../../etc/passwd"), std::string(".."), outside.Path() + "/secret",
          std::string("Data\\..\\x"), std::string("")}) {
        EXPECT_FALSE(TextAssets::IsSafePath(path)) << path;
        EXPECT_EQ(TextAssets::Load(path), std::nullopt) << path;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    EXPECT_TRUE(TextAssets::IsSafePath("Data/..hidden/x"));  // only a whole ".." step climbs
}

TEST_F(TextAssetsTest, DefaultRootIsTheShippedDataFolder) {
    TextAssets::SetRoot("");
    EXPECT_EQ(TextAssets::Root(), TextAssets::ShippedRoot());
    EXPECT_TRUE(TextAssets::Exists("Data/Common/AppState"));
}

TEST_F(TextAssetsTest, AFilesTextStandsForAnAssetForTheRun) {
    _root.Write("AppConfig.json", "{\"shipped\": true}");
    _root.Write("Other.json", "other");
    Testing::TempFolder elsewhere;
    elsewhere.Write("dev.json", "{\"dev\": true}");
    std::string error;
    ASSERT_TRUE(TextAssets::ReplaceFromFile("AppConfig", elsewhere.File("dev.json"), error)) << error;
    EXPECT_EQ(TextAssets::Load("AppConfig"), "{\"dev\": true}");
    EXPECT_EQ(TextAssets::Load("Other"), "other");
    // A replaced asset needs no file of its own; the root may change beneath it.
    TextAssets::Replace("Data/Config/Extra", "extra");
    // The new root holds only dev.json, so neither lookup below can be answered from a file of
    // that name.
    TextAssets::SetRoot(elsewhere.Path());
    EXPECT_TRUE(TextAssets::Exists("Data/Config/Extra"));
    EXPECT_EQ(TextAssets::Load("AppConfig"), "{\"dev\": true}");

    ProcessReset::All();
    TextAssets::SetRoot(_root.Path());
    EXPECT_EQ(TextAssets::Load("AppConfig"), "{\"shipped\": true}");
    EXPECT_FALSE(TextAssets::Exists("Data/Config/Extra"));
}

TEST_F(TextAssetsTest, AFileThatCannotBeReadReplacesNothing) {
    _root.Write("AppConfig.json", "shipped");
    // Three ways to fail: an absent file, a directory and a device that yields no text. Each must
    // name the file in the error and leave the earlier text in force.
    for (const std::string& file : {_root.File("missing.json"), _root.Path(), std::string("/dev/null")}) {
        std::string error;
        EXPECT_FALSE(TextAssets::ReplaceFromFile("AppConfig", file, error)) << file;
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_EQ(TextAssets::Load("AppConfig"), "shipped") << file;
    }
}

}  // namespace
}  // namespace Tessaly::Platform
