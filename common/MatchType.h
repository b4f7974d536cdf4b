#pragma once

namespace Tessaly::Swishvale::Common {

// The kinds of match; the value's name enters leaderboard background sprite names.
enum class MatchType : int { NormalMode = 0, Blacktop = 1 };

}  // namespace Tessaly::Swishvale::Common
