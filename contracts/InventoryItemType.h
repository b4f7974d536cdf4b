#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Contracts {

// The kind of inventory item an inventory function acts on; parameters carry it by name ("Box").
enum class InventoryItemType : int { Box = 0 };
TESSALY_ENUM_NAMES(InventoryItemType, Box)

}  // namespace Tessaly::Swishvale::Contracts
