#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "TempFolder.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test {};

TEST_F(DataFolderTest, SetFolderIsCreatedOnDemandWithoutTrailingSlash) {
    Testing::TempFolder folder;
    const std::string target = folder.File("nested/data");
    const unsigned generation = DataFolder::Generation();
    DataFolder::Set(target + "//");
    EXPECT_NE(DataFolder::Generation(), generation);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(DataFolder::Path(), target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(DataFolder::Join("Data/Common/AppState.json"), target + "/Data/Common/AppState.json");
}

TEST_F(DataFolderTest, DefaultComesFromTheEnvironment) {
    {
        ScopedEnv dataHome("XDG_DATA_HOME", "/xdg/home/");
        EXPECT_EQ(DataFolder::DefaultPath(), "/xdg/home/swishvale");
    }
    {
        ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/swishvale");
    }
    {
        ScopedEnv dataHome("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/swishvale");
    }
    Testing::TempFolder folder;
    ScopedEnv dataHome("XDG_DATA_HOME", folder.Path().c_str());
    DataFolder::UseDefault();
    EXPECT_EQ(DataFolder::Path(), folder.Path() + "/swishvale");
}

}  // namespace
}  // namespace Tessaly::Platform
