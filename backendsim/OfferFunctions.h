#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The player's special offers on the server, from the server's own title data
// "OfferConfig_v2" (its enabled "OneTime" and "Permanent" offers) and the server's purchase
// records, never from what a client says it bought:
// - "OfferAction_GetUserOfferData_v2" {}: the group of every enabled offer. A one-time offer is
//   Initialized until a purchase of its product is recorded, then Purchased; a daily one
//   ("AssetType" "Daily") only until the next UTC midnight after that purchase. A permanent
//   offer is Initialized with its PurchaseCount, the purchases recorded.
// - "OfferAction_UpdateOfferState_v2" {"OfferId", "OfferState"}: "Purchased" (or 3) for an
//   enabled offer the records show bought answers the group as above. Refused, changing
//   nothing: a missing or bad field, or any other state (400); an id that is no enabled offer
//   (404); an offer never bought (403).
void AddOfferFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
