#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/KPlayFabServiceModuleLeaderboard.h"
#include "backend/api/PFCommand_GetLeaderboard.h"
#include "backend/api/PFCommand_GetLeaderboardAroundPlayer.h"

namespace Tessaly::Swishvale::Backend {

// Reads one leaderboard of 100 rows, its top or the rows around the player, for the running
// season or (the "Last" requests) the version before the one the leaderboard repository
// holds. Each send goes once, without a timer: a request the backend never answers reports
// nothing. One command of each kind serves every leaderboard, so a caller waits for one
// answer before asking for the next leaderboard of the same kind. Reports
// RequestLeaderboard... and RequestLeaderboardAroundPlayer... results.
class PlayFabServiceModuleLeaderboard : public KPlayFabServiceModuleLeaderboard {
public:
    using KPlayFabServiceModuleLeaderboard::KPlayFabServiceModuleLeaderboard;
    ~PlayFabServiceModuleLeaderboard() override;

    static constexpr int MAX_RESULTS_COUNT = 100;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnRequestLeaderboard(const std::string& leaderboardName) override;
    void OnRequestLeaderboardAroundPlayer(const std::string& leaderboardName) override;
    void OnRequestLastLeaderboard(const std::string& leaderboardName) override;
    void OnRequestLastLeaderboardAroundPlayer(const std::string& leaderboardName) override;

private:
    using Top = PFCommand_GetLeaderboard;
    using Around = PFCommand_GetLeaderboardAroundPlayer;

    void SendGetLeaderboard(const std::string& leaderboardName, std::optional<int> version);
    void SendGetLeaderboardAroundPlayer(const std::string& leaderboardName, std::optional<int> version);
    // The version a "Last" request asks for: none when the stored one is 0 (the running season
    // is read instead). Nothing (logged) when the repository holds no leaderboard of that name.
    std::optional<std::optional<int>> LastVersion(const std::string& step,
                                                  const std::string& leaderboardName);

    // Each answer goes with the request it was sent with: its name and version name the rows.
    void OnRequestSuccess_GetLeaderboard(const Top::Result& result,
                                         const PFCommand_GetLeaderboardRequestData& request);
    void OnRequestFail_GetLeaderboard();
    void OnRequestSuccess_GetLeaderboardAroundPlayer(
        const Around::Result& result, const PFCommand_GetLeaderboardAroundPlayerRequestData& request);
    void OnRequestFail_GetLeaderboardAroundPlayer();

    std::unique_ptr<Top> _command_GetLeaderboard;
    std::unique_ptr<Around> _command_GetLeaderboardAroundPlayer;
};

}  // namespace Tessaly::Swishvale::Backend
