#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The free no-ads period on the server: one per player, kept in the player's internal data
// "NoAdsRewardData" {"NoAdsRewardGiven", "StartDate", "EndDate"} (ISO 8601 texts, UTC).
// - "NoAdsReward_Give" (no parameters): the first call of an eligible player starts the period,
//   StartDate now and EndDate now + NoAdsConfig.Duration seconds of "AdConfig_v3"; every later
//   call changes nothing. Eligible is a player with at least InterstitialAdsConfig.MatchCount
//   recorded match entries whose account country is in a country list of "SKADConfig"; anyone
//   else is refused with 403. Reply: NoAdsRewardGiven, StartDate, EndDate (the stored period).
// - "NoAdsReward_Initialize" (no parameters): the stored period, or before the first give
//   NoAdsRewardGiven false with the default dates; it stores nothing.
void AddNoAdsFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
