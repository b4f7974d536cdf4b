#pragma once

#include "contracts/InventoryItemType.h"
#include "contracts/InventoryItemUnlockInformation.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The inventory records of the box commands (the contracts' records).
using InventoryItemType = Contracts::InventoryItemType;
using InventoryItemUnlockState = Contracts::InventoryItemUnlockState;
using InventoryItemUnlockInformation = Contracts::InventoryItemUnlockInformation;

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
