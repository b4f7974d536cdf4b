// The device's copy of the leaderboards: rebuilt from the configuration at launch, merged
// answer by answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "platform/time/Clock.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Common::LeaderboardType;

// The display name is derived from the id, so a test that renames a player can tell the new value
// from the old one.
LeaderboardEntryData Row(const std::string& id, int position, int stat = 0) {
    LeaderboardEntryData row;
    row.PlayFabId = id;
    row.DisplayName = "name-" + id;
    row.Position = position;
    row.StatValue = stat;
    return row;
}

// Reduces the rows to ids in list order, which is what the merge and sort checks compare.
std::vector<std::string> Ids(const std::vector<LeaderboardEntryData>& rows) {
    std::vector<std::string> ids;
    for (const LeaderboardEntryData& row : rows) ids.push_back(row.PlayFabId);
    return ids;
}

// Sets only the name and the type, the two values that a fresh board is checked to copy; rewards
// stay empty.
LeaderboardConfigData Config(const std::string& name, LeaderboardType type) {
    LeaderboardConfigData config;
    config.LeaderboardName = name;
    config.LeaderboardType = type;
    return config;
}

class LeaderboardDataRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A standing clock makes the dates exact, so LastUpdateDate can be compared with UtcNow
        // for equality.
        Platform::Clock::SetManual(1'700'000'000'000);
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        ASSERT_NE(Boards().DataCollection(), nullptr);
        configs.push_back(Config("Crown", LeaderboardType::Crown));
        configs.push_back(Config("Ring", LeaderboardType::Ring));
        configs.push_back(Config("Crown_Blacktop_1", LeaderboardType::Crown));
        // Injection comes after the last push_back. The boards keep pointers to the elements of
        // configs, and a vector that grows may move its elements and leave those pointers
        // dangling.
        Boards().InjectConfigData(configs);
    }

    LeaderboardDataRepository& Boards() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    }

    Tessaly::Testing::ContainerTestFolders folders;
    // A member and not a local of SetUp, as the boards point into it for the whole test.
    std::vector<LeaderboardConfigData> configs;
};

// Both lists are dirtied first, one under a configured name and one under a name that no
// configuration has. The second injection must clear the rows of Crown and remove Ghost
// altogether.
TEST_F(LeaderboardDataRepositoryTest, InjectLeavesOneEmptyLeaderboardPerConfigInEachListAndDropsLoadedRows) {
    Boards().UpdateLeaderboard("Crown", LeaderboardType::Crown, {Row("A", 0)});
    Boards().UpdateLastLeaderboard("Ghost", LeaderboardType::Ring, {Row("B", 0)}, 4);
    Boards().InjectConfigData(configs);

    for (const auto* list :
         {&Boards().DataCollection()->LeaderboardList, &Boards().DataCollection()->LastLeaderboardList}) {
        ASSERT_EQ(list->size(), 3u);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const LeaderboardData& board = (*list)[i];
            EXPECT_EQ(board.LeaderboardName, configs[i].LeaderboardName) << "configuration order";
            EXPECT_EQ(board.LeaderboardType, configs[i].LeaderboardType);
            // Compares addresses: a board links to the caller's configuration and holds no copy of
            // it.
            EXPECT_EQ(board.LeaderboardConfigData, &configs[i]);
            EXPECT_TRUE(board.LeaderboardEntryDataList.empty());
            EXPECT_TRUE(board.LeaderboardAroundPlayerEntryDataList.empty());
            // Version 0 together with no reset date marks a board that no answer has touched yet.
            EXPECT_EQ(board.Version, 0);
            EXPECT_FALSE(board.NextResetDate.has_value());
        }
    }
    EXPECT_NE(Boards().GetLeaderboardData("Ring"), Boards().GetLastLeaderboardData("Ring"))
        << "the two periods hold separate leaderboards";
}

// C is missing from the second answer but stays. B is appended behind it with the same position 1,
// and the stable sort leaves C ahead of B, giving A, C, B. An unstable sort could swap the two.
TEST_F(LeaderboardDataRepositoryTest, AMergeKeepsMissingRowsAppendsNewOnesAndSortsStably) {
    Boards().UpdateLeaderboard("Crown", LeaderboardType::Crown, {Row("A", 0), Row("C", 1)});
    Boards().UpdateLeaderboard("Crown", LeaderboardType::Crown, {Row("A", 0), Row("B", 1)});
    EXPECT_EQ(Ids(Boards().GetLeaderboardData("Crown")->LeaderboardEntryDataList),
              (std::vector<std::string>{"A", "C", "B"}));

    // The rows around the player are kept the same way, apart from the top list.
    Boards().UpdateLeaderboardAroundPlayer("Crown", LeaderboardType::Crown, {Row("Z", 9), Row("Y", 3)});
    // X is appended after Y and Z, then sorting by position gives 3, 5, 9, that is Y, X, Z.
    Boards().UpdateLeaderboardAroundPlayer("Crown", LeaderboardType::Crown, {Row("X", 5)});
    EXPECT_EQ(Ids(Boards().GetLeaderboardData("Crown")->LeaderboardAroundPlayerEntryDataList),
              (std::vector<std::string>{"Y", "X", "Z"}));
    EXPECT_EQ(Boards().GetLeaderboardData("Crown")->LeaderboardEntryDataList.size(), 3u);
}

// Rows are matched by PlayFabId, so a changed name does not make a new row. Before the new values
// are written, the current ones move to the old fields: position 4 becomes OldPosition and stat 10
// becomes OldStatValue.
TEST_F(LeaderboardDataRepositoryTest, AListedPlayerTakesTheNewValuesAndKeepsTheOldOnes) {
    LeaderboardEntryData before = Row("P", 4, 10);
    before.CharacterId = "1";
    Boards().UpdateLeaderboard("Ring", LeaderboardType::Ring, {before});
    LeaderboardEntryData after = Row("P", 2, 15);
    after.DisplayName = "renamed";
    after.CharacterId = "7";
    Boards().UpdateLeaderboard("Ring", LeaderboardType::Ring, {after});

    const LeaderboardEntryData& row = Boards().GetLeaderboardData("Ring")->LeaderboardEntryDataList.at(0);
    EXPECT_EQ(row.Position, 2);
    EXPECT_EQ(row.StatValue, 15);
    EXPECT_EQ(row.OldPosition, 4);
    EXPECT_EQ(row.OldStatValue, 10);
    EXPECT_EQ(row.DisplayName, "renamed");
    EXPECT_EQ(row.CharacterId, "7");
}

// Crown already exists from the injection, so the 9 passed with its rows is dropped and the 6
// stays. Whoever merges into a known board has to set its version with a separate call.
TEST_F(LeaderboardDataRepositoryTest, APreviousPeriodMergeSetsTheVersionOnANewLeaderboardOnly) {
    Boards().UpdateLastLeaderboardVersion("Crown", 6);
    Boards().UpdateLastLeaderboard("Crown", LeaderboardType::Crown, {Row("A", 0)}, 9);
    Boards().UpdateLastLeaderboardAroundPlayer("Crown", LeaderboardType::Crown, {Row("A", 0)}, 9);
    EXPECT_EQ(Boards().GetLastLeaderboardData("Crown")->Version, 6);
    EXPECT_EQ(Boards().GetLeaderboardData("Crown")->Version, 0) << "the current period is apart";

    // This name is in no configuration, so the merge creates the board and the version 9 is taken.
    Boards().UpdateLastLeaderboardAroundPlayer("Crown_Blacktop_9", LeaderboardType::Crown, {Row("A", 0)}, 9);
    EXPECT_EQ(Boards().GetLastLeaderboardData("Crown_Blacktop_9")->Version, 9);
    // Creating a board for the previous period does not create one for the current period.
    EXPECT_EQ(Boards().GetLeaderboardData("Crown_Blacktop_9"), nullptr);
}

// Sorting belongs to the merge, so a first answer keeps the order it came in. The given type is
// stored as it is: the name begins with Crown, yet the board is a Ring.
TEST_F(LeaderboardDataRepositoryTest, ANewNameIsAppendedWithItsRowsAsGivenAndNoConfiguration) {
    Boards().UpdateLeaderboard("Crown_Blacktop_4", LeaderboardType::Ring, {Row("B", 3), Row("A", 1)});
    const std::vector<LeaderboardData>& list = Boards().DataCollection()->LeaderboardList;
    ASSERT_EQ(list.size(), 4u);
    const LeaderboardData& board = list.back();
    EXPECT_EQ(board.LeaderboardName, "Crown_Blacktop_4");
    EXPECT_EQ(board.LeaderboardType, LeaderboardType::Ring);
    EXPECT_EQ(Ids(board.LeaderboardEntryDataList), (std::vector<std::string>{"B", "A"})) << "not sorted";
    // Only the injection sets the link to a configuration, so code that reads it has to expect
    // null on boards added later.
    EXPECT_EQ(board.LeaderboardConfigData, nullptr);
    EXPECT_EQ(board.LastUpdateDate, Platform::DateTime::UtcNow());

    // A merge into a known leaderboard does not apply the given type.
    Boards().UpdateLeaderboard("Crown", LeaderboardType::GOAT, {Row("A", 0)});
    // The type of a known board stays as the configuration set it; the GOAT passed here is
    // ignored.
    EXPECT_EQ(Boards().GetLeaderboardData("Crown")->LeaderboardType, LeaderboardType::Crown);
}

TEST_F(LeaderboardDataRepositoryTest, AMergeIntoAKnownLeaderboardIsSavedAndItsDateAndSettersStay) {
    // Moves the clock away from the time of the injection, so a date equal to now can only come
    // from the merge.
    Platform::Clock::Advance(30);
    Boards().UpdateLeaderboard("Ring", LeaderboardType::Ring, {Row("A", 0, 12)});
    Boards().UpdateLeaderboardVersion("Ring", 3);
    Boards().UpdateLeaderboardNextResetDate("Ring", Platform::DateTime::UtcNow());
    Boards().UpdateLeaderboardVersion("Unknown", 3);  // ignored
    EXPECT_EQ(Boards().GetLeaderboardData("Ring")->LastUpdateDate, Platform::DateTime::UtcNow());
    Boards().Save();

    // Launching again loads from the file, and no injection follows, which is why the
    // configuration link is null below.
    App::RepositoryContainer::Instance().Launch();
    // Looked up again after the launch, since pointers taken before it may no longer refer to the
    // loaded data.
    const LeaderboardData* reloaded = Boards().GetLeaderboardData("Ring");
    ASSERT_NE(reloaded, nullptr) << "the file holds the merged leaderboard";
    EXPECT_EQ(reloaded->Version, 3);
    EXPECT_EQ(reloaded->NextResetDate, Platform::DateTime::UtcNow());
    EXPECT_EQ(reloaded->LeaderboardEntryDataList.at(0).StatValue, 12);
    EXPECT_EQ(reloaded->LeaderboardConfigData, nullptr) << "the link is never written";
}

// At first the player is only in the rows around the player, so position 40 is returned. Once the
// top list has the player too, its position 7 wins, although the other row is still there.
TEST_F(LeaderboardDataRepositoryTest, ThePlayersRowComesFromTheTopListFirst) {
    Backend::PlayFabLoginDataStore::SetPlayFabId("ME");
    Boards().UpdateLeaderboardAroundPlayer("Crown", LeaderboardType::Crown, {Row("ME", 40, 3)});
    // The pointer can be kept across the next update because merging into a known board does not
    // add to the list of boards.
    LeaderboardData* board = Boards().GetLeaderboardData("Crown");
    ASSERT_NE(board->GetPlayerLeaderboardEntryData(), nullptr);
    EXPECT_EQ(board->GetPlayerLeaderboardEntryData()->Position, 40);

    Boards().UpdateLeaderboard("Crown", LeaderboardType::Crown, {Row("ME", 7, 3)});
    EXPECT_EQ(board->GetPlayerLeaderboardEntryData()->Position, 7);
    EXPECT_EQ(board->GetPlayerLeaderboardEntryData("me"), nullptr) << "ids compare case by case";
    // A board without the player in either list gives null, so callers must check before reading
    // the row.
    EXPECT_EQ(Boards().GetLeaderboardData("Ring")->GetPlayerLeaderboardEntryData(), nullptr);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
