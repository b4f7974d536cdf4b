#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// "InventoryVCAction_GrantVirtualCurrency": adds rewards to the caller's own balances.
// "InventoryVCAction_UpdateVirtualCurrency": the device's launch-time upload of its balances;
// takes nothing over and answers the server's balances.
void AddCurrencyFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
