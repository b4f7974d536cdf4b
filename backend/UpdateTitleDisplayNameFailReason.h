#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Backend {

// Why the backend did not store a display name. Other: any other error (a name the backend
// refuses for its length, a service fault); the screens treat it as a time-out.
enum class UpdateTitleDisplayNameFailReason {
    AlreadyInUse = 0,
    ProfaneDisplayName = 1,
    Timeout = 2,
    Other = 3
};
TESSALY_ENUM_NAMES(UpdateTitleDisplayNameFailReason, AlreadyInUse, ProfaneDisplayName, Timeout, Other)

}  // namespace Tessaly::Swishvale::Backend
