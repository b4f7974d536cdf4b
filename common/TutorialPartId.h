#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The tutorial's parts (played in the order Scene, PlayNormalMode, Box).
enum class TutorialPartId : int { Scene = 0, Box = 1, PlayNormalMode = 2 };
TESSALY_ENUM_NAMES(TutorialPartId, Scene, Box, PlayNormalMode)

}  // namespace Tessaly::Swishvale::Common
