#pragma once

namespace Tessaly::Swishvale::Common {

// The career period a ball character is in; the names enter card and avatar sprite names.
enum class CharacterPeriod : int {
    Default = 0,
    None = 1,
    Rookie = 2,
    AllStar = 3,
    Prime = 4,
    HallOfFame = 5
};

}  // namespace Tessaly::Swishvale::Common
