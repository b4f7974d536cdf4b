#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// Free TV on the server, from its own title data "FreeTVRewardConfig_v4" and its clock. The
// state is the player's read-only data "FreeTVRewardData" (the shape of the data reply);
// RefreshDuration and RefreshCooldown are seconds. Every call first renews what has ended: a
// ladder's window (amount 0, dates unset), a repeatable box's finished round (Count 0, dates
// unset) and a pack's window (unset). The data lists every configured ladder, box and pack.
// - "FreeTVReward_GetRewardData_v3": the renewed state.
// - "FreeTVReward_GiveReward_v3" {Type 0-4, Reward}: Reward must be an entry of the ladder's
//   RewardOrder (400) within what is left of the window (gems, gold: MaxRewardAmount; cards:
//   the sum of RewardOrder; 403). A window's first reward opens it; gems and gold are added
//   to the balance here. The advert itself is not proven, nor the chain position.
// - "FreeTVReward_GiveBoxReward_v3" {Id, Type}: the one-time list first, then the repeatable
//   one (404); the reply's Type names the list found. A finished one-time box or a repeatable
//   box in its cool-down: 409. Count + 1; at RequiredAdCount the box completes and a
//   repeatable box's cool-down starts. A "GM" or "GO" step is added to the balance here.
// - "FreeTVReward_GiveCharacterCardPackReward_v3" {PackId}: a configured pack (404) outside
//   its window (409) opens the window and gives one pack item, which "Characters_OpenCardPack_v3"
//   uses up.
void AddFreeTVFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
