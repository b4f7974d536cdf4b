#pragma once

namespace Tessaly::Swishvale::Common {

// The tutorial's parts (played in the order Scene, PlayNormalMode, Box).
enum class TutorialPartId : int { Scene = 0, Box = 1, PlayNormalMode = 2 };

}  // namespace Tessaly::Swishvale::Common
