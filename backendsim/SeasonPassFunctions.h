#pragma once

#include <optional>

#include "contracts/SeasonPassPlayerData.h"

namespace Tessaly::BackendSim {

class BackendService;
class CloudFunctionContext;

// The season pass on the server, from its own title data "SeasonPassConfig_v4" and its own
// clock; the player's progress is kept in a table of its own (season, and per tier the XP and
// the two claimed tracks).
//
// A call's season is the first of the list with StartDate <= now < EndDate + ExtraDuration;
// with none the replies carry no record. A record of another season, or none, becomes a fresh
// record of the call's season (0 XP) and that reply says DidReset; a skip or a claim then does
// nothing else (the client counts it failed), a won match's XP goes into the fresh record. Track states are worked out for every reply: Claimed once claimed; Claimable once the
// tier is complete and the track has rewards; Active on the current tier (the first
// incomplete one); Locked otherwise. A premium track stays Locked unless the player bought
// "season_pass_premium" while this season was the call's season (the store's purchase record;
// the client never says so).
//
// "SeasonPass_InitPlayerData_v4" {}: the record.
// "SeasonPass_PurchaseTier_v4" {}: while the season runs (not in its claim-only time) buys the
// current incomplete tier with gems: ceil(missing XP × gem value of XP, the value read as the
// client's float). Fail 409 without one, 402 when the gems do not cover it. Reply: the record,
// TierId, RemainingGem (the gem balance, also with DidReset).
// "SeasonPass_ClaimTierReward_v4" {TierId, IsPremium}: marks one track of a complete tier
// claimed, once, while the season runs or in its claim-only time. Fail 400 for a tier the
// season does not have, 409 for an incomplete tier, a track claimed before or without rewards,
// a premium track not bought, or no season. The claim pays nothing: the client grants the
// track's rewards. The debug tools send the same claim as {Tier, Type "Free" or "Premium"}.
// "SeasonPass_UpdateXp_v4" {Xp} (debug): adds XP as a won match does, only when the service's
// options allow it (else Fail 403); the reply is the record as the device keeps it.
void AddSeasonPassFunctions(BackendService& service);

// What the end of a won normal match does to the season pass: while the season runs, `xp` is
// added to the current tier, tier by tier; what is left past the last tier is dropped. The
// record (none without a season) and whether this call started it over.
struct SeasonPassAfterMatch {
    std::optional<Swishvale::Contracts::SeasonPassPlayerData> Record;
    bool DidReset = false;
};
SeasonPassAfterMatch AddWonMatchSeasonXp(CloudFunctionContext& context, int xp);

}  // namespace Tessaly::BackendSim
