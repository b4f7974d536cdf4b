#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Platform {
namespace {

class TextAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { TextAssets::SetRoot(_root.Path()); }
    void TearDown() override { TextAssets::SetRoot(""); }

    Testing::TempFolder _root;
};

TEST_F(TextAssetsTest, LooksUpByPathWithoutExtension) {
    _root.Write("Data/Common/AppState.json", "{\"Version\":\"1\"}");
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

}  // namespace
}  // namespace Tessaly::Platform
