#pragma once

namespace Tessaly::Swishvale::Common {

// Which side of the court a hoop stands on.
enum class HoopSide : int { Left = 0, Right = 1 };

}  // namespace Tessaly::Swishvale::Common
