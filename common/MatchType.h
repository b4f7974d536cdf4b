#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The kinds of match; the value's name enters leaderboard background sprite names.
enum class MatchType : int { NormalMode = 0, Blacktop = 1 };
TESSALY_ENUM_NAMES(MatchType, NormalMode, Blacktop)

}  // namespace Tessaly::Swishvale::Common
