#pragma once

namespace Tessaly::Swishvale::Common {

// What a basket from a spawn spot is worth.
enum class BallPoint : int { OnePt = 1, TwoPts = 2, ThreePts = 3 };

}  // namespace Tessaly::Swishvale::Common
