#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/random/LaunchCounter.h"
#include "platform/random/Random.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"

namespace Tessaly::Platform {
namespace {

constexpr std::uint64_t SEED = 31337;

// Each test owns its data folders; a launch is what the executable does at start: the data
// folder and the seed set, then the first per-launch id drawn.
class PerLaunchTest : public ::testing::Test {
protected:
    static std::string Launch(const Testing::TempFolder& folder, std::uint64_t seed = SEED) {
        DataFolder::Set(folder.Path());
        Random::SetSeed(seed);
        return Random::PerLaunch().NewGuid();
    }

    static std::string StoredCount(const Testing::TempFolder& folder) {
        return folder.Read(LaunchCounter::FILE_NAME);
    }

    Testing::TempFolder first;
    Testing::TempFolder second;
};

TEST_F(PerLaunchTest, LaunchesOfOneFolderDifferAndAFreshFolderReplaysThem) {
    std::vector<std::string> ids;
    for (int launch = 0; launch < 4; ++launch) ids.push_back(Launch(first));
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(StoredCount(first), "4\n");

    // A reinstall under the same seed replays the same launches in the same order.
    for (int launch = 0; launch < 4; ++launch) EXPECT_EQ(Launch(second), ids[launch]) << launch;
    // Another seed is another run.
    Testing::TempFolder third;
    EXPECT_NE(Launch(third, SEED + 1), ids[0]);
}

TEST_F(PerLaunchTest, OneLaunchKeepsOneGeneratorAndRaisesTheCountOnce) {
    const std::string id = Launch(first);
    EXPECT_NE(Random::PerLaunch().NewGuid(), id) << "the same stream goes on";
    Random::Shared().NewGuid();
    Random::PerLaunch();
    EXPECT_EQ(StoredCount(first), "1\n");

    // Switching data folders is a launch over the other folder.
    DataFolder::Set(second.Path());
    Random::PerLaunch();
    EXPECT_EQ(StoredCount(second), "1\n");
    EXPECT_EQ(StoredCount(first), "1\n");
}

TEST_F(PerLaunchTest, TheSameSeedAndLaunchCountGiveTheSameIds) {
    first.Write(LaunchCounter::FILE_NAME, "41\n");
    const std::string id = Launch(first);
    EXPECT_EQ(StoredCount(first), "42\n");
    second.Write(LaunchCounter::FILE_NAME, "41\n");
    EXPECT_EQ(Launch(second), id);
    second.Write(LaunchCounter::FILE_NAME, "42\n");
    EXPECT_NE(Launch(second), id);
}

// Under a fixed seed every launch replays the shared stream, whose first ids the first
// launch stored (the player id): per-launch ids must never land on them.
TEST_F(PerLaunchTest, PerLaunchIdsNeverRepeatTheSharedStream) {
    Random::SetSeed(SEED);
    std::set<std::string> sharedIds;
    for (int i = 0; i < 16; ++i) sharedIds.insert(Random::Shared().NewGuid());

    for (int launch = 0; launch < 8; ++launch) {
        DataFolder::Set(first.Path());
        Random::SetSeed(SEED);
        const std::string id = Random::PerLaunch().NewGuid();
        EXPECT_EQ(sharedIds.count(id), 0u) << launch;
        // Drawing per-launch ids takes nothing from the shared stream.
        EXPECT_TRUE(sharedIds.count(Random::Shared().NewGuid())) << launch;
    }
}

TEST_F(PerLaunchTest, TheCounterStartsAtOneAndSurvivesAGarbledFile) {
    DataFolder::Set(first.Path());
    EXPECT_EQ(LaunchCounter::Advance(), 1u);
    EXPECT_EQ(LaunchCounter::Advance(), 2u);

    struct Case {
        const char* content;
        std::uint64_t expected;  // 0: a count far above any real one
    } cases[] = {
        {"7", 8},
        {"7\r\n", 8},
        {"", 0},
        {"banana", 0},
        {"-3", 0},
        {"12abc", 0},
        {"4611686018427387904", 0},      // at the limit no folder reaches
        {"99999999999999999999999", 0},  // beyond 64 bits
    };
    for (const Case& c : cases) {
        first.Write(LaunchCounter::FILE_NAME, c.content);
        LogCapture log;
        const std::optional<std::uint64_t> count = LaunchCounter::Advance();
        ASSERT_TRUE(count.has_value()) << c.content;
        if (c.expected != 0) {
            EXPECT_EQ(*count, c.expected) << c.content;
            EXPECT_FALSE(log.Contains(LogLevel::Error, "[LaunchCounter]")) << c.content;
        } else {
            // Going on from 1 would reuse the ids of launches already made.
            EXPECT_GT(*count, std::uint64_t{1} << 32) << c.content;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "the file holds no launch count")) << c.content;
        }
        EXPECT_EQ(StoredCount(first), std::to_string(*count) + "\n") << c.content;
        EXPECT_EQ(LaunchCounter::Advance(), *count + 1) << c.content;
    }
}

// A count that cannot be stored would come back next launch: the launch then draws from the
// machine's entropy, so two such launches still differ.
TEST_F(PerLaunchTest, ACountThatCannotBeStoredFallsBackToEntropy) {
    first.Write(LaunchCounter::FILE_NAME, "5\n");
    std::set<std::string> ids;
    for (int launch = 0; launch < 3; ++launch) {
        LogCapture log;
        AtomicFile::FailNextWriteAfterBytes(0);
        ids.insert(Launch(first));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot store the launch count")) << launch;
        EXPECT_EQ(StoredCount(first), "5\n") << "the old count is kept";
    }
    EXPECT_EQ(ids.size(), 3u);

    // Once it can be stored again the count goes on, as reproducible as before.
    const std::string id = Launch(first);
    second.Write(LaunchCounter::FILE_NAME, "5\n");
    EXPECT_EQ(Launch(second), id);
}

}  // namespace
}  // namespace Tessaly::Platform
