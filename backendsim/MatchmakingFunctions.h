#pragma once

#include <cstdint>

namespace Tessaly::BackendSim {

class BackendService;
class CloudFunctionContext;

// The normal-mode match on the server: "MatchmakingAction_AllowEnterMatch_v2" (may the player
// enter a court), "MatchmakingAction_EnterMatch_v2" (checks the level, takes the fee or, after
// a watched advert, none, and opens the player's one entry) and
// "MatchmakingAction_EndMatch_v5" (uses up that entry and pays a won match: currencies,
// leaderboard statistics, the box, season pass XP). The courts, fees and rewards are the server's own title
// data "MatchmakingConfig_v2"; the client names only the court, whether it entered by advert,
// the box it rolled and whether it was the tutorial match.
void AddMatchmakingFunctions(BackendService& service);

// How many entries of normal matches the server recorded for the caller, by fee or by advert.
std::int64_t RecordedMatchEntries(CloudFunctionContext& context);

}  // namespace Tessaly::BackendSim
