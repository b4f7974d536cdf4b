#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The free box's period on the server, kept as the player's read-only data "FreeBoxData"
// {"StartDate", "EndDate"} (ISO 8601 texts, UTC), which the game reads at launch.
// - "FreeBoxAction_Initialize_v2" (no parameters): the first period, StartDate and EndDate
//   both now, so a free box is due at once; a player who has a period keeps it. Reply:
//   StartDate, EndDate (the period in force).
// - "FreeBoxAction_RefreshTimer_v2" (no parameters): once the current period's EndDate has
//   come (or the player has no period yet) a new one starts: StartDate now, EndDate now +
//   FreeBoxConfigData.Duration seconds of "BoxConfig_v4". Before that nothing changes and the
//   reply says IsSuccess false. Reply: IsSuccess, StartDate, EndDate (the period in force).
//   The free box's contents are rolled and granted by the game and the reward functions.
void AddFreeBoxFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
