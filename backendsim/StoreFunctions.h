#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// "StoreAction_ValidatePurchase" {"ProductId", "TransactionId", "Receipt"}: a real-money
// purchase the platform store delivered to the device. Refused, changing nothing: missing or
// empty texts, or a transaction id longer than 64 characters (400); a product of the primary
// catalogue that has no "RM" price, or none at all (404); a receipt the service's verifier
// does not vouch for (403, also with no verifier). A transaction recorded before grants
// nothing and answers Success with the balances as they stand, so a device that resends after
// a lost reply is paid once. Otherwise the product is granted as the economy grants an item,
// the purchase recorded {account, product, transaction, time} and the balances answered
// ("GO", "GM").
void AddStoreFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
