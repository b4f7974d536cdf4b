/*
 * Checks how the court manager, the court helper and the court-state repository agree on which
 * courts a player has reached. Each test puts a small court list into the loaded configuration,
 * writes a player level straight into the level repository and then starts the court manager. The
 * manager's start marks reached courts as animated, saves them and picks the target court, so list
 * and level must be set before it. Later level changes go to the repository alone, and the queries
 * pick them up without a restart. The last tests cover the stored-state migration and the answers
 * given when managers are absent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProgressionTestSupport.h"
#include "app/AppStateManager.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Helpers::CourtHelper;
using Application::Managers::CourtManager;
using Data::CourtConfigInfoData;
using Platform::Json;
using Slot = App::AppManagerSlot;
using Strings = std::vector<std::string>;

// Builds a court with just the fields these tests depend on; the rest keep their defaults. Without
// leaderboard names the statistics list stays empty, which is the case where the first leaderboard
// name reads as "".
CourtConfigInfoData Court(const std::string& id, int requiredLevel, bool comingSoon = false,
                          Strings leaderboards = {}) {
    CourtConfigInfoData court;
    court.Id = id;
    court.CourtEntryRequirementsConfig.RequiredLevel = requiredLevel;
    court.AllowShowComingSoon = comingSoon;
    for (const std::string& name : leaderboards)
        court.RewardConfig.LeaderboardStatisticsConfigList.push_back({name, 1});
    return court;
}

// The shipped repositories loaded with the courts "1" (level 1), "2" (level 3) and "3"
// (level 6, coming soon) in place of the configured ones, the player at a level the test
// gives, and the level manager beside the court manager.
class CourtManagerTest : public ProgressionTest {
protected:
    // The repositories have to be loaded before SetCourts, which writes into the loaded
    // collection; a load after it would read the configuration again. The court manager is left
    // out here because its start depends on the level, which Start sets.
    void SetUp() override {
        ProgressionTest::SetUp();
        LoadRepositories();
        SetCourts({Court("1", 1, false, {"Crown", "Ring"}), Court("2", 3), Court("3", 6, true)});
        Add<Slot::Level>();
    }

    // Replaces the whole list in the live collection, so pointers to courts taken from the old
    // list must not be used afterwards.
    void SetCourts(std::vector<CourtConfigInfoData> courts) {
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::CourtConfig>()
            ->DataCollection()
            ->CourtConfigInfoDataList = std::move(courts);
    }
    // Writes the level directly, past the level manager: no event is raised and nothing is saved.
    // That lets a test move the level up or down between queries.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    // The level goes in first because the court manager reads it as it begins, to mark reached
    // courts and choose the target.
    CourtManager* Start(int level) {
        SetLevel(level);
        return court = Add<Slot::Court>();
    }
    // Turns a null court into "none", so a failed look-up shows up as a readable difference
    // instead of a crash.
    static std::string IdOf(const CourtConfigInfoData* court) { return court ? court->Id : "none"; }
    static std::string Latest() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::CourtState>()
            ->GetLatestUnlockedCourtId()
            .value_or("none");
    }
    // The court ids whose unlock animation counts as played, in the player's file.
    Strings PlayedInFile() const {
        // Reads the file rather than the repository, so a flag that was changed in memory but not
        // saved would not be listed. The ids come in file order.
        Strings played;
        const Json file = Json::parse(folders.ReadStored("Data/Common/CourtState"));
        for (const Json& state : file["CourtStateInfoDataList"])
            if (state["DidCourtUnlockAnimationPlay"].get<bool>()) played.push_back(state["Id"]);
        return played;
    }

    CourtManager* court = nullptr;
};

TEST_F(CourtManagerTest, TheLastUnlockedCourtFollowsListOrderWhileTheLatestSkipsComingSoonAndRanksByNumber) {
    Start(1);
    struct Case {
        int level;
        std::string last, latest, nextLocked;
    };
    // At level 7 all three courts are reached, so the last is "3", but the latest passes over it
    // as coming soon and gives "2". Level 3 equals the requirement of court "2", which counts as
    // reached. At level 0 no court is reached: the last unlocked court falls back to the end of
    // the list, "3", while the latest has no value. The next locked court may be one that is
    // coming soon, as level 3 shows.
    for (const Case& c : {Case{7, "3", "2", "none"}, Case{2, "1", "1", "2"}, Case{3, "2", "2", "3"},
                          Case{0, "3", "none", "1"}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        EXPECT_EQ(IdOf(court->GetLastUnlockedCourtConfigInfoData()), c.last);
        EXPECT_EQ(Latest(), c.latest);
        EXPECT_EQ(IdOf(court->GetNextLockedCourtConfigInfoData(c.level)), c.nextLocked);
    }
}

TEST_F(CourtManagerTest, TheLatestCourtIsTheGreatestNumberNotTheLastInTheList) {
    // Court "9" stands after "10" and would also win a comparison as text, so "10" can win only by
    // number. "010" is equal in number but comes later, and "x" has no number.
    SetCourts({Court("1", 1), Court("10", 1), Court("9", 1), Court("x", 1), Court("010", 1)});
    Start(5);
    EXPECT_EQ(Latest(), "10") << "read as numbers; of equal numbers the first; a non-number takes no part";
}

TEST_F(CourtManagerTest, CourtsAreFoundByIdAndTheCourtAfterAnUnknownOneIsTheFirst) {
    Start(1);
    EXPECT_EQ(IdOf(court->GetCourtConfigInfoData("2")), "2");
    EXPECT_EQ(IdOf(court->GetCourtConfigInfoData("9")), "none");
    EXPECT_EQ(IdOf(court->GetNextCourtConfigInfoData("1")), "2");
    // Court "3" ends the list, so nothing follows it. An unknown id is treated differently: the
    // search restarts at the first court.
    EXPECT_EQ(IdOf(court->GetNextCourtConfigInfoData("3")), "none");
    EXPECT_EQ(IdOf(court->GetNextCourtConfigInfoData("9")), "1");
    EXPECT_EQ(court->GetCourtFirstLeaderboardName("1"), "Crown");
    EXPECT_EQ(court->GetCourtFirstLeaderboardName("2"), "") << "no statistic";
    EXPECT_EQ(court->GetCourtFirstLeaderboardName("9"), "") << "not in the list";
}

TEST_F(CourtManagerTest, AnEmptyCourtListAnswersNoneToEveryQueryAndLeavesTheTargetUnset) {
    SetCourts({});
    Start(7);
    EXPECT_EQ(court->GetLastUnlockedCourtConfigInfoData(), nullptr);
    EXPECT_EQ(court->GetNextLockedCourtConfigInfoData(1), nullptr);
    EXPECT_EQ(court->GetNextCourtConfigInfoData("1"), nullptr);
    EXPECT_EQ(court->GetCourtConfigInfoData("1"), nullptr);
    EXPECT_EQ(Latest(), "none");
    EXPECT_FALSE(CourtHelper::NormalModeTargetCourtId());
    // Index 0 is also the index of the first court, so the index alone cannot tell an unset target
    // from a target at the head of the list.
    EXPECT_EQ(CourtHelper::GetNormalModeTargetCourtIndex(), 0);
}

TEST_F(CourtManagerTest, BeginMarksEveryReachedCourtAsAnimatedSavesAndAimsAtTheLastUnlockedCourt) {
    // At level 3, courts "1" and "2" (levels 1 and 3) are reached and court "3" (level 6) is not.
    Start(3);
    EXPECT_EQ(PlayedInFile(), (Strings{"1", "2"})) << "reached before this launch: never animated later";
    EXPECT_EQ(CourtHelper::NormalModeTargetCourtId(), "2");
    // The index is the zero-based position in the court list, so court "2" is at 1.
    EXPECT_EQ(CourtHelper::GetNormalModeTargetCourtIndex(), 1);

    // A court reached while the app runs keeps its animation until the court menu reports it.
    SetLevel(6);
    // The state record exists before the court is reached; reaching it in memory does not touch
    // the flag.
    ASSERT_NE(court->GetCourtStateInfoData("3"), nullptr);
    EXPECT_FALSE(court->GetCourtStateInfoData("3")->DidCourtUnlockAnimationPlay);
    court->NormalModeUnlockAnimationPlayed("3");
    EXPECT_EQ(PlayedInFile(), (Strings{"1", "2", "3"}));
    // Reporting an unknown court must not create a state record for it.
    court->NormalModeUnlockAnimationPlayed("99");
    EXPECT_EQ(court->GetCourtStateInfoData("99"), nullptr);

    CourtHelper::SetNormalModeTargetCourtId("99");
    EXPECT_EQ(CourtHelper::GetNormalModeTargetCourtIndex(), 0) << "an id the list does not hold";
}

TEST_F(CourtManagerTest, TheMigrationKeepsTheStoredStatesOfTheShippedCourtsInTheShippedOrder) {
    // Shipped: "1" to "7", version 1.0, all false.
    folders.Store("Data/Common/CourtState", R"({"Version":"0.9","CourtStateInfoDataList":[)"
                                            R"({"Id":"3","DidCourtUnlockAnimationPlay":true},)"
                                            R"({"Id":"42","DidCourtUnlockAnimationPlay":true},)"
                                            R"({"Id":"1","DidCourtUnlockAnimationPlay":true}]})");
    // SetUp has already loaded once, so the repositories are loaded again to pick up the file
    // stored above. Its version 0.9 differs from the shipped 1.0, which sets off the migration.
    LoadRepositories();
    const Data::CourtStateDataRepositoryCollection& kept =
        *App::RepositoryContainer::Instance().Get<App::RepositorySlot::CourtState>()->DataCollection();
    EXPECT_EQ(kept.Version, "1.0");
    Strings ids, played;
    for (const Data::CourtStateInfoData& state : kept.CourtStateInfoDataList) {
        ids.push_back(state.Id);
        if (state.DidCourtUnlockAnimationPlay) played.push_back(state.Id);
    }
    EXPECT_EQ(ids, (Strings{"1", "2", "3", "4", "5", "6", "7"})) << "the unknown court is dropped";
    // The file lists "3" before "1", yet the result follows the shipped order. The five courts
    // absent from the file keep the shipped value, false.
    EXPECT_EQ(played, (Strings{"1", "3"}));
}

TEST_F(CourtManagerTest, ReflectionComesFromTheNormalModeCourtBeingPlayedAndBlacktopIsSkipped) {
    // No app-state manager (nor advert manager) in the container: no match is being played.
    managers->SetSceneManagers(nullptr, nullptr);
    // The capture has to exist before the calls below, since the counts cover the lines logged
    // while it is alive.
    Platform::LogCapture log;
    EXPECT_FALSE(CourtHelper::GetCurrentCourtAllowReflection());
    EXPECT_EQ(Core::MissingLine::Count(log, "CourtHelper", "AppStateManager"), 1);
    // Without its manager the helper falls back to index 0 and logs one line, just as the
    // reflection query above falls back to false.
    EXPECT_EQ(CourtHelper::GetBlacktopTargetCourtIndex(), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "CourtHelper", "BlacktopManager"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
