#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// Card burning on the server, priced from its own title data "CardBurnConfig_v2".
// - "CardBurn_Process" {"CommonCardCount", "RareCardCount", "EpicCardCount"}: whole numbers from
//   0 to BackendServiceOptions::maxCardBurnCount each, adding up to at least 1 (else 400); a
//   player whose kept profile level is below UnlockLevel is refused with 403. When the coins
//   cover the price (each rarity's price times its count) the coins go and each rarity's reward
//   times its count in gems comes; otherwise IsSuccess is false and nothing changes. Either way
//   the reply's "Balance" holds the coins ("GO") and gems ("GM") after the call.
// The cards themselves live on the device and only counts are sent, so the server cannot check
// that the player owns the copies burnt; the cap per call bounds what one call can turn into gems.
void AddCardBurnFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
