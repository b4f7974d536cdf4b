/*
 * Checks what the matchmaking helper says about the current match: its type, its leaderboard and
 * the statistics it feeds. The helper is asked through static calls and reads the match from the
 * app-state manager and the court from the court manager, so the tests change those managers and
 * ask again. StartNormalMatch puts a court and a match in place, and the log shows whether the
 * helper missed a manager on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OpponentTestSupport.h"
#include "common/GameplayModeConfigData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Application::Helpers::MatchmakingHelper;
using Common::LeaderboardType;
using Common::MatchType;
using Statistics = std::vector<Data::CourtLeaderboardStatisticsConfig>;

class MatchmakingHelperTest : public OpponentFixture {
protected:
    // A normal match on court "T" with these leaderboard statistics, which the court manager
    // reads from the court list.
    void StartNormalMatch(const Statistics& statistics) {
        // Manager and court list are set anew on every call, so the cases of a loop do not inherit
        // each other's statistics.
        managers->Set<App::AppManagerSlot::Court>(std::make_unique<Application::Managers::CourtManager>());
        Data::CourtConfigInfoData court;
        court.Id = "T";
        court.RewardConfig.LeaderboardStatisticsConfigList = statistics;
        Courts().CourtConfigInfoDataList = {court};
        Data::GameplayModeConfigData mode;
        // The match carries just the court's id. It has to equal the Id set above, or the helper
        // would not find the statistics.
        mode.CourtId = "T";
        mode.MatchType = MatchType::NormalMode;
        appState->OnStartMatchmaking(mode);
    }
    // Counts the log lines that parse as a report of something missing; other log lines do not
    // matter.
    int SkipLines() const {
        int count = 0;
        for (const Platform::LogLine& line : log.Lines())
            if (Core::MissingLine::Parse(line.text)) ++count;
        return count;
    }
};

TEST_F(MatchmakingHelperTest, WithoutAMatchEveryAnswerIsNeutralAndNothingIsAsked) {
    log.Clear();  // the init scene's own skip lines are the launch's, not the helper's
    // The dates below are compared for exact equality, which requires that the clock does not move
    // between these calls. That is why nothing here runs time forward.
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchType(), MatchType::NormalMode);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig(), std::nullopt);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfigListForTasks(), std::nullopt);
    EXPECT_FALSE(MatchmakingHelper::GetCurrentMatchLeaderboardEntryDataList().has_value());
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardRewardDataList(), nullptr);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardResetDate(), now);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardRefDateTime(), now);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardType(), LeaderboardType::Crown);
    EXPECT_FALSE(MatchmakingHelper::GetCurrentMatchLeaderboardCachedPlayerEntryData().has_value());
    EXPECT_EQ(SkipLines(), 0);

    // Nor without the app-state manager.
    managers->SetSceneManagers(nullptr, nullptr);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchType(), MatchType::NormalMode);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardType(), LeaderboardType::Crown);
    // Having no app-state manager is answered silently, unlike a missing court manager, which the
    // next test expects to find in the log.
    EXPECT_EQ(SkipLines(), 0);
}

TEST_F(MatchmakingHelperTest, ANormalCourtFeedsItsFirstStatistic) {
    // The type and the statistic are expected separately because they can differ: a first entry
    // "Gold" keeps its name as the statistic, while the type falls back to Crown.
    struct Case {
        const char* name;
        Statistics statistics;
        LeaderboardType type;
        std::optional<std::string> statistic;
    };
    const Case cases[] = {
        {"Ring first", {{"Ring", 1}, {"Crown", 2}}, LeaderboardType::Ring, "Ring"},
        {"Crown first", {{"Crown", 3}, {"Ring", 1}}, LeaderboardType::Crown, "Crown"},
        {"another name first", {{"Gold", 4}}, LeaderboardType::Crown, "Gold"},
        {"no statistics", {}, LeaderboardType::Crown, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartNormalMatch(c.statistics);
        EXPECT_EQ(MatchmakingHelper::GetCurrentMatchType(), MatchType::NormalMode);
        EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardType(), c.type);
        const auto statistic = MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
        // Reduces the entry to an optional name, so that having no statistic and having the wrong
        // one are both caught by one comparison.
        EXPECT_EQ(statistic ? std::optional<std::string>(statistic->StatName) : std::nullopt, c.statistic);
        const auto tasks = MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfigListForTasks();
        ASSERT_TRUE(tasks.has_value());
        // Stops the test on a different size, since the loop below uses one index for both lists.
        ASSERT_EQ(tasks->size(), c.statistics.size()) << "every entry, in order";
        for (std::size_t i = 0; i < tasks->size(); ++i)
            EXPECT_EQ((*tasks)[i].StatName, c.statistics[i].StatName);
    }
    // Without the court manager the court names no statistic.
    managers->Set<App::AppManagerSlot::Court>(nullptr);
    EXPECT_EQ(MatchmakingHelper::GetCourtFirstLeaderboardName("T"), "");
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingHelper", "CourtManager"), 1);
    // A court that names no leaderboard has no rows; the events manager, without a running
    // window, leaves the court's leaderboard in place.
    EXPECT_FALSE(MatchmakingHelper::GetCurrentMatchLeaderboardEntryDataList().has_value());
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingHelper", "LeaderboardManager"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingHelper", "EventsManager"), 0);
}

TEST_F(MatchmakingHelperTest, ABlacktopMatchIsNamedAsSuch) {
    // No court is set up for this match, so the answers below come from the match record and the
    // defaults. Crown is what the helper also gives without a match; the type is what tells the
    // two apart.
    Data::GameplayModeConfigData mode;
    mode.CourtId = "T";
    mode.MatchType = MatchType::Blacktop;
    appState->OnStartMatchmaking(mode);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchType(), MatchType::Blacktop);
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardType(), LeaderboardType::Crown);
    // Equal only while the clock stands still between the two readings.
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardRefDateTime(), Platform::DateTime::UtcNow());
    EXPECT_EQ(MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig(), std::nullopt);
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingHelper", "BlacktopMatchmakingModule"), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
