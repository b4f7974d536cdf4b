#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The normal-mode match on the server: "MatchmakingAction_AllowEnterMatch_v2" (may the player
// enter a court), "MatchmakingAction_EnterMatch_v2" (takes the fee, opens an entry) and
// "MatchmakingAction_EndMatch_v5" (pays a won match: currencies, leaderboard statistics, the
// box). The courts, fees and rewards are the server's own title data "MatchmakingConfig_v2";
// the client names only the court, the box it rolled and whether it was the tutorial match.
void AddMatchmakingFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
