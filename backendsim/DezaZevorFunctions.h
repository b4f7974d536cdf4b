#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The card-reveal mini-game's two payments, from the server's own title data
// "DezaZevorConfig_v4" (UnlockLevel, GemEntryCost, BaseContinueWithGemCost, TotalRoundCount,
// EveryGuaranteeRoundCount), the gem balance and the level of the player's kept profile (1
// before the first profile). The rounds, their fouls and their prize cards are the device's:
// the server only knows that a run was paid for and which continue it paid last. It cannot
// tell a real foul from an invented one, nor an advert continue (which costs nothing) from
// none; it only makes each paid continue cost what its number says, once per run.
//
// "DezaZevor_EnterWithGem" {}: Fail 403 below UnlockLevel; IsSuccess false (nothing taken)
// when the gems do not cover GemEntryCost; else takes it and opens a new run, replacing an
// earlier one.
// "DezaZevor_ContinueWithGem" {"FoulCardCount": f}: f a JSON integer with
// 1 <= f <= T - floor(T / G), the most foul rounds a run can hold (else Fail 400); Fail 409
// without an open run or when f is not above the last continue paid in it; IsSuccess false
// (nothing taken) when the gems do not cover ceil(2^(f - 1) x base), worked out in single
// precision as the device does; else takes the price and remembers f.
// Both reply IsSuccess and Balance, the server's "GO" and "GM" after the call. A missing or
// unreadable configuration is a Fail 500.
void AddDezaZevorFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
