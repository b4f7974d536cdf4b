#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The free no-ads period on the server: one per player, kept in the player's internal data
// "NoAdsRewardData" {"NoAdsRewardGiven", "StartDate", "EndDate"} (ISO 8601 texts, UTC).
// - "NoAdsReward_Give" (no parameters): the first call starts the period, StartDate now and
//   EndDate now + NoAdsConfig.Duration seconds of "AdConfig_v3"; every later call changes
//   nothing. Reply: NoAdsRewardGiven, StartDate, EndDate (the stored period).
// - "NoAdsReward_Initialize" (no parameters): the stored period, or before the first give
//   NoAdsRewardGiven false with the default dates; it stores nothing.
void AddNoAdsFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
