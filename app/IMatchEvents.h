#pragma once

#include <memory>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {
struct CourtLeaderboardStatisticsConfig;
struct GameStatsData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the match and the match end ask of the events manager (`Events` of the app manager
// container), which lives above them: whether a timed event's board takes over the game-end
// leaderboard and whether an event's started popup is due. They reach the slot's manager as
// this interface (`App::NeedAs<App::AppManagerSlot::Events, IMatchEvents>`), which writes the
// one skip line naming "EventsManager" while the slot is empty.
class IMatchEvents {
public:
    virtual ~IMatchEvents() = default;

    virtual bool AllowShowEventGameEndLeaderboardPopup() const = 0;
    virtual bool AllowShowEventStartedPopupOnGameEnd() const = 0;
    virtual void ShowEventStartedPopupOnGameEnd() = 0;
    virtual void CachePlayerLeaderboardEntryData() = 0;
    // The running event ending soonest becomes the one the match end shows.
    virtual void SetEventTypeForGameEnd() = 0;
    // A finished normal match for the running events.
    virtual void DistributeGameData(const Data::GameStatsData& gameStats) = 0;

    // --- for the event the match end shows ---
    virtual Common::LeaderboardType GetLeaderboardTypeForGameEnd() const = 0;
    virtual std::vector<Data::LeaderboardEntryData> GetLeaderboardEntryDataListForGameEnd() const = 0;
    virtual const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>&
    GetLeaderboardRewardDataListForGameEnd() const = 0;
    virtual Data::CourtLeaderboardStatisticsConfig GetLeaderboardStatisticsConfigForGameEnd() const = 0;
    virtual Platform::DateTime GetLeaderboardNextResetDateForGameEnd() const = 0;
    virtual Platform::DateTime GetLeaderboardRefDateTimeForGameEnd() const = 0;
    virtual Data::LeaderboardEntryData GetCachedPlayerLeaderboardEntryDataForGameEnd() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
