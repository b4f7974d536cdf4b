#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/CloudFunction.h"
#include "contracts/MatchmakingEndMatch.h"

namespace Tessaly::BackendSim {

class BackendService;

// The normal-mode match on the server: "MatchmakingAction_AllowEnterMatch_v2" (may the player
// enter a court), "MatchmakingAction_EnterMatch_v2" (checks the level, takes the fee or, after
// a watched advert, none, and opens the player's one entry) and
// "MatchmakingAction_EndMatch_v5" (uses up that entry and pays a won match: currencies,
// leaderboard statistics, the box, season pass XP). The courts, fees and rewards are the server's own title
// data "MatchmakingConfig_v2"; the client names only the court, whether it entered by advert,
// the box it rolled and whether it was the tutorial match.
void AddMatchmakingFunctions(BackendService& service);

// The least and the most a match lasts on the server's clock: the configured match lengths
// with the margin of the countdown and the end.
struct MatchLengths {
    std::int64_t ShortestMs = 0;
    std::int64_t LongestMs = 0;
};
std::optional<MatchLengths> ReadMatchLengths(const CloudFunctionContext& context);
// The box table of the normal court of that id; none when the court is unknown or does not read.
std::optional<std::vector<std::string>> NormalCourtBoxIds(const CloudFunctionContext& context,
                                                          const std::string& courtId);
// The leaderboard statistics the playable normal court of that id feeds; none for an unknown
// court or one not open yet.
std::optional<std::vector<std::string>> NormalCourtStatistics(const CloudFunctionContext& context,
                                                              const std::string& courtId);
// A won match's box (none when `boxId` is empty): into a free box slot as a timed box of the
// court, or, with every slot taken, only named in the reply and kept as the slot-full drop.
// Fills the reply's ItemId, AddedInstanceId and GiveBoxRewardSuccess; a Fail when the box
// configuration does not read.
std::optional<CloudFunctionResult> GrantMatchBox(CloudFunctionContext& context, const std::string& courtId,
                                                 const std::string& boxId,
                                                 Swishvale::Contracts::MatchmakingEndMatch::Reply& reply);

// How many entries of normal matches the server recorded for the caller, by fee or by advert.
std::int64_t RecordedMatchEntries(CloudFunctionContext& context);

}  // namespace Tessaly::BackendSim
