#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Which side of the court a hoop stands on.
enum class HoopSide : int { Left = 0, Right = 1 };
TESSALY_ENUM_NAMES(HoopSide, Left, Right)

}  // namespace Tessaly::Swishvale::Common
