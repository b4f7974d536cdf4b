#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Backend {

// Where an offer stands on the server.
enum class OfferState { Waiting = 0, Initialized = 1, Expired = 2, Purchased = 3 };
TESSALY_ENUM_NAMES(OfferState, Waiting, Initialized, Expired, Purchased)

}  // namespace Tessaly::Swishvale::Backend
