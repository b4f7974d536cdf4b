#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The early opens of a box on the server, priced from the server's own "BoxConfig_v4" (see
// BoxRules) and its own clock; a client's idea of a price or of the time left has no say.
// Every gem function charges "GM"; short of gems it answers Success with IsSuccess false, the
// currency and the server's balance, and changes nothing. A done skip or open takes the box
// out of the inventory; the rewards are granted by the reward functions, not here.
// - "InventoryItemAction_SkipUnlockProcessWithHardCurrency_v2" {"ItemInstanceId",
//   "InventoryItemType": "Box"}: a box whose unlock has started, for the unlock price of the
//   server's seconds left (0 once its end has passed). Reply: IsSuccess, ItemInstanceId,
//   VirtualCurrency, Balance.
// - "InventoryItemAction_OpenWithHardCurrency_v2" (same parameters): a box not started while
//   another box unlocks, for its base price × InstantUnlockActiveProcessPricePercentage / 100.
//   Reply as above.
// - "InventoryItemAction_SlotFullBoxOpenWithHardCurrency_v2" {"ItemId", "InventoryItemType":
//   "Box", "CourtId"}: the box the player's last won match dropped without a slot, once, for
//   its base price × InstantUnlockSlotFullPricePercentage / 100. Reply: IsSuccess, ItemId,
//   CourtId, VirtualCurrency, Balance.
// - "InventoryItem_SkipUnlockProcessWithAd" {"ItemInstanceId", "InventoryItemType": "Box"}:
//   one watched rewarded advert for a box that unlocks or waits; the box's "WatchedAdCount"
//   grows by one, and at the count RequiredAdByRarityConfig gives its rarity the box is done.
//   No proof of the advert is asked for. Reply: IsFinished, ItemInstanceId, WatchedAdCount.
void AddBoxSkipFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
