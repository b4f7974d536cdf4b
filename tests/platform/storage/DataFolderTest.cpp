#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"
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

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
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
    for (const std::string& name : stale) folder.Write(name, name.back() == '0' ? "" : "{\"Gold\":");
    for (const std::string& name : kept) folder.Write(name, "{}");
    std::filesystem::create_symlink(folder.File("settings.json"),
                                    folder.File("Data/settings.json.tmp-" + dead + "-9"));

    LogCapture log;
    DataFolder::Set(folder.Path());
    EXPECT_EQ(DataFolder::Path(), folder.Path());

    for (const std::string& name : stale) EXPECT_FALSE(folder.Exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "{}") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Data/settings.json.tmp-" + dead + "-9")));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "removed 4"));
}

}  // namespace
}  // namespace Tessaly::Platform
