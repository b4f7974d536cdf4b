#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The timer unlock of a timed box on the server. Each function takes {"ItemInstanceId",
// "InventoryItemType": "Box"} naming a timed box of the caller, and the server's clock is the
// only time it uses:
// - "InventoryItemAction_AllowStartUnlockProcess": whether the unlock may start (changes nothing);
// - "InventoryItemAction_StartUnlockProcess_v2": writes the box's "UnlockInformation"
//   {State "InProgress", StartDate, EndDate = now + the box's UnlockDuration of "BoxConfig_v4"};
// - "InventoryItemAction_IsUnlockTimerCompleted": whether the server's end has come (the box is
//   then "Unlocked"), with the server's end either way;
// - "InventoryItemAction_FinishUnlockProcess": takes the box once its end has come.
// The rewards of the opened box are granted by the reward functions, not here.
void AddBoxUnlockFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
