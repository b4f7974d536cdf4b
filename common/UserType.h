#pragma once

namespace Tessaly::Swishvale::Common {

// The two sides of a match; the key of every per-user table in a match.
enum class UserType : int { Player = 0, Enemy = 1 };

}  // namespace Tessaly::Swishvale::Common
