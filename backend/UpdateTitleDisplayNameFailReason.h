#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Backend {

// Why the backend did not store a display name.
enum class UpdateTitleDisplayNameFailReason { AlreadyInUse = 0, ProfaneDisplayName = 1, Timeout = 2 };
TESSALY_ENUM_NAMES(UpdateTitleDisplayNameFailReason, AlreadyInUse, ProfaneDisplayName, Timeout)

}  // namespace Tessaly::Swishvale::Backend
