#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Where one of the player's special offers stands; the server and the device keep it alike.
enum class OfferState : int { Waiting = 0, Initialized = 1, Expired = 2, Purchased = 3 };
TESSALY_ENUM_NAMES(OfferState, Waiting, Initialized, Expired, Purchased)

}  // namespace Tessaly::Swishvale::Common
