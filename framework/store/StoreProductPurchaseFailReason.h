#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Services::Store {

// Why a purchase failed, as the game sees it. UserCancelled: the player closed the platform's
// purchase dialog (the game shows no popup); every other failure is Other.
enum class StoreProductPurchaseFailReason : int { UserCancelled = 0, Other = 2 };
TESSALY_ENUM_NAMES(StoreProductPurchaseFailReason, UserCancelled, Other)

}  // namespace Tessaly::Services::Store
