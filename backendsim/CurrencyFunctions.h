#pragma once

#include <vector>

#include "contracts/VirtualCurrencyBalance.h"

namespace Tessaly::BackendSim {

class BackendService;
class CloudFunctionContext;

// The caller's balances of both currencies as the replies carry them, "GO" first, then "GM".
std::vector<Swishvale::Contracts::VirtualCurrencyBalance> BothBalances(CloudFunctionContext& context);

// The most one "InventoryVCAction_GrantVirtualCurrency" call may grant: the largest reward the
// game pays at once in the shipped title data. A box's table gives up to 2560 coins (the
// Legendary box's last court) and 20 gems (the store's Legendary box), a level-up up to 35
// gems, the tutorial's reward 100 coins and 10 gems with what its scene collects (35 coins,
// 2 gems). A claim may list its rewards line by line (a mission's coins, then its box's coins and
// gems; a pass's completed tiers claimed together), so the item count only bounds the request's
// size; the totals per currency are the real bound.
struct GrantLimits {
    static constexpr int MAX_ITEMS = 16;
    static constexpr int MAX_GOLD = 2560;
    static constexpr int MAX_GEMS = 35;
};

// "InventoryVCAction_GrantVirtualCurrency": adds rewards to the caller's own balances; a grant
// that names a GrantId is applied once however often it comes.
// "InventoryVCAction_UpdateVirtualCurrency": the device's launch-time upload of its balances;
// takes nothing over and answers the server's balances.
void AddCurrencyFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
