#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Backend {

// The external sign-ins an account can be linked to. There is no member 0; the names are
// used in settings keys and analytics texts.
enum class PlayFabLoginPlatformId { Facebook = 1, Apple = 2 };
TESSALY_ENUM_NAMES(PlayFabLoginPlatformId, Facebook, Apple)

}  // namespace Tessaly::Swishvale::Backend
