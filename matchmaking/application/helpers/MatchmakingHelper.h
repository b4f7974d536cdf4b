#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "common/LeaderboardData.h"
#include "common/CourtConfigData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Helpers {

// Which match is being played (or has just ended) and which leaderboard it feeds, for the
// match scene, the match screen, the match-end leaderboard popup and the matchmaking modules.
// Reads the app state's current mode record and the current court; changes nothing.
//
// Without a current mode record every answer is the neutral one (none, NormalMode, Crown,
// the current UTC time) and no other part is asked. Main thread only.
class MatchmakingHelper {
public:
    MatchmakingHelper() = delete;

    static Common::MatchType GetCurrentMatchType();
    // The statistic a win of the current match adds to; none when there is none.
    static std::optional<Data::CourtLeaderboardStatisticsConfig> GetCurrentMatchLeaderboardStatisticsConfig();
    // The statistics a win counts for in tasks (timed events are not consulted).
    static std::optional<std::vector<Data::CourtLeaderboardStatisticsConfig>>
    GetCurrentMatchLeaderboardStatisticsConfigListForTasks();
    static std::optional<std::vector<Data::LeaderboardEntryData>> GetCurrentMatchLeaderboardEntryDataList();
    // The reward table shown at the match end; nullptr when there is none.
    static const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>*
    GetCurrentMatchLeaderboardRewardDataList();
    static Platform::DateTime GetCurrentMatchLeaderboardResetDate();
    static Platform::DateTime GetCurrentMatchLeaderboardRefDateTime();
    static Common::LeaderboardType GetCurrentMatchLeaderboardType();
    // The player's entry as it stood before the match; none when there is none.
    static std::optional<Data::LeaderboardEntryData> GetCurrentMatchLeaderboardCachedPlayerEntryData();

    // The StatName of the court's first leaderboard statistic; empty for an unknown court or
    // one without statistics.
    static std::string GetCourtFirstLeaderboardName(const std::string& courtId);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
