#pragma once

#include <string>
#include <vector>

#include "common/MatchType.h"
#include "common/CourtConfigData.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Application::Helpers {

// The one source of a match result's numbers: experience for a win and a loss, the
// leaderboard statistic a win adds, a normal court's gold and the box a won match drops. The
// same numbers are shown before the match, granted after it and shown again at its end, so
// every one of them comes from here. Normal courts come from the court config, Blacktop
// courts from the Blacktop config. Main thread only.
class MatchResultCalculator {
public:
    MatchResultCalculator() = delete;

    // The box "iap_box_air" drops only from this player level on.
    static constexpr int AIR_BOX_REQUIRED_LEVEL = 4;
    static inline const std::string AIR_BOX_ID = "iap_box_air";

    static int CalculateMatchXpWinValue(Common::MatchType matchType, const std::string& courtId);
    static int CalculateMatchXpLoseValue(Common::MatchType matchType, const std::string& courtId);
    // `leaderboardName` is the statistic's name for a normal court ("Crown", "Ring") and the
    // prefix the court id completes for a Blacktop court ("Crown_Blacktop_").
    static int CalculateMatchLeaderboardReward(Common::MatchType matchType, const std::string& courtId,
                                               const std::string& leaderboardName);

    static int CalculateNormalModeMatchXpWinValue(const std::string& courtId);
    static int CalculateBlacktopMatchXpWinValue(const std::string& courtId);
    static int CalculateNormalModeMatchXpLoseValue(const std::string& courtId);
    static int CalculateBlacktopMatchXpLoseValue(const std::string& courtId);
    static int CalculateNormalModeMatchLeaderboardReward(const std::string& courtId, const std::string& name);
    static int CalculateBlacktopMatchLeaderboardReward(const std::string& courtId, const std::string& prefix);
    // The Value of the court's first "GO" reward; 0 (logged) without one.
    static int CalculateNormalModeMatchRewardGold(const std::string& courtId);

    // The box a won match on the normal court `courtId` drops, for the player's level before
    // this match's experience; empty when the table offers nothing.
    static std::string RollRewardedBox(const std::string& courtId);
    static std::string RollRewardedBox(const std::string& courtId, Platform::Random& random);

    // The candidates of a drop table at a player level, in table order.
    static std::vector<Data::CourtBoxDropRateConfigData> GetBoxCandidates(
        const std::vector<Data::CourtBoxDropRateConfigData>& table, int playerLevel);
    // The first candidate whose running sum of weights reaches `roll`; empty when none does.
    static std::string PickBox(const std::vector<Data::CourtBoxDropRateConfigData>& candidates, int roll);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
