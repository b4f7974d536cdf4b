/*
 * Checks how a finished match is turned into rewards: the weighted box draw, experience,
 * leaderboard points and gold, all read from the court's configuration. SetCourt puts a single
 * court "T" in place of the normal courts, and the Blacktop list is overwritten in the same way,
 * so the results depend on the tables written in each test. PickBox is checked number by number,
 * while RollRewardedBox is sampled many times with a random source.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OpponentTestSupport.h"
#include "app/Config.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Application::Helpers::MatchResultCalculator;
using Common::MatchType;
using Drops = std::vector<Data::CourtBoxDropRateConfigData>;

class MatchResultCalculatorTest : public OpponentFixture {
protected:
    // Court "T": XP 30 for a win and 10 for a loss, the given rewards and drop table.
    static void SetCourt(const std::vector<Data::CourtCurrencyRewardConfig>& currencies,
                         const std::vector<Data::CourtLeaderboardStatisticsConfig>& statistics,
                         const Drops& drops = {}) {
        Data::CourtConfigInfoData court;
        court.Id = "T";
        court.RewardConfig.XpRewardConfig = {30, 10};
        court.RewardConfig.CurrencyRewardConfigList = currencies;
        court.RewardConfig.LeaderboardStatisticsConfigList = statistics;
        court.BoxDropRateList = drops;
        // The assignment drops the other courts, so an id such as "unknown" finds nothing.
        Courts().CourtConfigInfoDataList = {court};
    }
    // Returns a reference into the repository, so assigning to it changes what the calculator
    // reads.
    static std::vector<Data::BlacktopCourtConfigData>& BlacktopCourts() {
        return App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::BlacktopConfig>()
            ->DataCollection()
            ->BlacktopConfigData.MatchmakingConfigData.CourtConfigDataList;
    }
};

TEST_F(MatchResultCalculatorTest, TheDrawWalksTheWeightsAndNeverReachesTheTotal) {
    const Drops table{{"a", 50}, {"b", 30}, {"c", 20}};
    // The weights add up to the bounds 50, 80 and 100: 50 still gives "a", 51 and 80 give "b", and
    // 81 gives "c". The loop stops at 99 because the total itself is not drawn.
    for (int r = 1; r <= 99; ++r) {
        const std::string expected = r <= 50 ? "a" : r <= 80 ? "b" : "c";
        EXPECT_EQ(MatchResultCalculator::PickBox(table, r), expected) << r;
    }
    // r runs from 1 to total - 1: the last box's final point of weight is never drawn.
    SetCourt({}, {}, {{"often", 99}, {"never", 1}});
    std::set<std::string> dropped;
    // The total is 100, so the highest draw is 99 and still belongs to "often". "never" would need
    // 100.
    for (int i = 0; i < 2000; ++i) dropped.insert(MatchResultCalculator::RollRewardedBox("T", random));
    EXPECT_EQ(dropped, (std::set<std::string>{"often"}));
    SetCourt({}, {}, {{"a", 50}, {"b", 30}, {"c", 20}});
    dropped.clear();
    // The rarest box, "c", owns the draws 81 to 99, which is 19 of 99, so 2000 rolls are
    // practically certain to show all three.
    for (int i = 0; i < 2000; ++i) dropped.insert(MatchResultCalculator::RollRewardedBox("T", random));
    EXPECT_EQ(dropped, (std::set<std::string>{"a", "b", "c"}));
    // A range from 1 to total - 1 would be empty for a total of 1, so this is a case of its own.
    SetCourt({}, {}, {{"only", 1}});
    EXPECT_EQ(MatchResultCalculator::RollRewardedBox("T", random), "only") << "a total of 1 draws 1";
}

TEST_F(MatchResultCalculatorTest, TheAirBoxDropsOnlyFromLevelFour) {
    const Drops table{{"iap_box_air", 10}, {"other", 90}};
    SetCourt({}, {}, table);
    SetPlayerLevel(3);
    std::set<std::string> dropped;
    for (int i = 0; i < 500; ++i) dropped.insert(MatchResultCalculator::RollRewardedBox("T", random));
    EXPECT_EQ(dropped, (std::set<std::string>{"other"}));
    // The stored level is still 3 here, so finding both boxes shows that the level passed in
    // decides. RollRewardedBox goes by the player's stored level instead.
    EXPECT_EQ(MatchResultCalculator::GetBoxCandidates(table, 4).size(), 2u);
    SetPlayerLevel(4);
    dropped.clear();
    // The air box owns the draws 1 to 10 of 99, so 500 rolls are practically certain to include
    // it.
    for (int i = 0; i < 500; ++i) dropped.insert(MatchResultCalculator::RollRewardedBox("T", random));
    EXPECT_EQ(dropped, (std::set<std::string>{"iap_box_air", "other"}));

    SetCourt({}, {}, {{"iap_box_air", 10}});
    SetPlayerLevel(3);
    // An empty id stands for no box, both when the level leaves no candidate and when the court is
    // not found.
    EXPECT_EQ(MatchResultCalculator::RollRewardedBox("T", random), "") << "nothing left to drop";
    EXPECT_EQ(MatchResultCalculator::RollRewardedBox("unknown", random), "");
}

TEST_F(MatchResultCalculatorTest, ExperienceAndLeaderboardRewardsFollowTheMatchType) {
    // "GO" and "Crown" each appear twice with different amounts, because the rules differ: gold
    // takes the first entry, 50, and the leaderboard takes the last, 5.
    SetCourt({{"GE", 3}, {"GO", 50}, {"GO", 70}}, {{"Crown", 1}, {"Ring", 2}, {"Crown", 5}});
    Data::BlacktopCourtConfigData blacktop;
    blacktop.Id = "T";
    blacktop.RewardConfig.XpRewardConfig = {80, 40};
    blacktop.RewardConfig.LeaderboardStatisticsConfigList = {{"Crown", 9}, {"Crown_Blacktop_T", 3}};
    BlacktopCourts() = {blacktop};
    // Neither of the two match types that have rewards, so each calculation has to fall back to 0.
    const auto other = static_cast<MatchType>(7);
    const std::string& prefix = App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX;

    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpWinValue(MatchType::NormalMode, "T"), 30);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpLoseValue(MatchType::NormalMode, "T"), 10);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpWinValue(MatchType::Blacktop, "T"), 80);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpLoseValue(MatchType::Blacktop, "T"), 40);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpWinValue(other, "T"), 0);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpLoseValue(other, "T"), 0);

    EXPECT_EQ(MatchResultCalculator::CalculateMatchLeaderboardReward(MatchType::NormalMode, "T", "Crown"), 5)
        << "the later entry of a name counts";
    EXPECT_EQ(MatchResultCalculator::CalculateMatchLeaderboardReward(MatchType::NormalMode, "T", "Ring"), 2);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchLeaderboardReward(MatchType::NormalMode, "T", "Gold"), 0);
    // Asking with the prefix has to find the court's own "Crown_Blacktop_T" with 3, not the plain
    // "Crown" with 9.
    EXPECT_EQ(MatchResultCalculator::CalculateMatchLeaderboardReward(MatchType::Blacktop, "T", prefix), 3);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchLeaderboardReward(other, "T", "Crown"), 0);
    // The repository holds a copy of this record, so the changed record has to be assigned again
    // below.
    blacktop.RewardConfig.LeaderboardStatisticsConfigList = {{"Crown", 9}};
    BlacktopCourts() = {blacktop};
    EXPECT_EQ(MatchResultCalculator::CalculateMatchLeaderboardReward(MatchType::Blacktop, "T", prefix), 0);

    EXPECT_EQ(MatchResultCalculator::CalculateNormalModeMatchRewardGold("T"), 50) << "the first gold entry";
    SetCourt({{"GE", 3}}, {});
    EXPECT_EQ(MatchResultCalculator::CalculateNormalModeMatchRewardGold("T"), 0);
    EXPECT_EQ(MatchResultCalculator::CalculateMatchXpWinValue(MatchType::NormalMode, "unknown"), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
