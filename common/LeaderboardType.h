#pragma once

namespace Tessaly::Swishvale::Common {

// The leaderboards; the names enter background and reward-table sprite names.
enum class LeaderboardType : int { Crown = 0, Ring = 1, KingsCup = 2, GOAT = 3 };

}  // namespace Tessaly::Swishvale::Common
