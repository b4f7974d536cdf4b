#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// What a basket from a spawn spot is worth.
enum class BallPoint : int { OnePt = 1, TwoPts = 2, ThreePts = 3 };
TESSALY_ENUM_NAMES(BallPoint, OnePt, TwoPts, ThreePts)

}  // namespace Tessaly::Swishvale::Common
