#pragma once

#include "contracts/VirtualCurrencyBalance.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// One balance after a currency command (the contracts' record).
using PFVirtualCurrencyData = Contracts::VirtualCurrencyBalance;

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
