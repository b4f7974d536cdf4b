#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "platform/core/Lifetime.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Backend {
class PFCommand_GetLeaderboard;
class PFCommand_GetLeaderboardAroundPlayer;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Application {

// The launch step of the leaderboards: builds the leaderboard configuration from title data,
// resets the leaderboard repository to one empty leaderboard per configured one, then reads
// the top list and after it the rows around the player of "Ring", so the lobby opens with that
// leaderboard filled. Whatever the two reads do (refused, failed, three timed-out tries), the
// launch callback runs exactly once; a failed top list skips the second read.
//
// Each Launch makes new command objects, so nothing of an earlier run answers into a later
// one. Main thread only.
class LeaderboardDataProcessor : public Platform::Trackable {
public:
    static constexpr int MAX_RESULTS_COUNT = 100;

    static LeaderboardDataProcessor& Instance();

    LeaderboardDataProcessor();
    ~LeaderboardDataProcessor() override;
    LeaderboardDataProcessor(const LeaderboardDataProcessor&) = delete;
    LeaderboardDataProcessor& operator=(const LeaderboardDataProcessor&) = delete;

    void Launch(std::function<void()> onLaunchReady);
    // The configuration from title data, then the repository's leaderboards from it.
    void InitLeaderboardRewardTable();
    // Timed reads of up to 100 rows, sent only while logged in.
    void RequestCommand_GetLeaderboard(const std::string& name, std::optional<int> version);
    void RequestCommand_GetLeaderboardAroundPlayer(const std::string& name, std::optional<int> version);

    // A backend answer's rows as leaderboard rows, in order; the character id travels in the
    // profile's avatar URL.
    static std::vector<Data::LeaderboardEntryData> ToLeaderboardEntryDataList(
        const std::vector<Platform::PlayFab::PlayerLeaderboardEntry>& rows);
    // The configured type of that name; Crown when none is configured.
    static Common::LeaderboardType ConfiguredLeaderboardType(const std::string& name);

private:
    void OnRequestSuccess_GetLeaderboard(const Platform::PlayFab::GetLeaderboardResult& result,
                                         const std::string& name, bool withVersion);
    void OnRequestFail_GetLeaderboard();
    void OnRequestSuccess_GetLeaderboardAroundPlayer(const Platform::PlayFab::GetLeaderboardResult& result,
                                                     const std::string& name, bool withVersion);
    void OnRequestFail_GetLeaderboardAroundPlayer();
    void Ready();

    std::function<void()> _onLaunchReady;
    std::unique_ptr<Backend::PFCommand_GetLeaderboard> _command_GetLeaderboard;
    std::unique_ptr<Backend::PFCommand_GetLeaderboardAroundPlayer> _command_GetLeaderboardAroundPlayer;
};

}  // namespace Tessaly::Swishvale::Application
