#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// How a match or training run was started, as the match-start analytics tell it (sent as
// the member's name).
enum class PlayStartStateId : int { AdWatch = 0, CourtPlay = 1, Rematch = 2 };
TESSALY_ENUM_NAMES(PlayStartStateId, AdWatch, CourtPlay, Rematch)

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
