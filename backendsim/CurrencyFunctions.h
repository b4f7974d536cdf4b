#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// "InventoryVCAction_GrantVirtualCurrency": adds rewards to the caller's own balances.
void AddCurrencyFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
