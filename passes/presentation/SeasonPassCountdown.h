#pragma once

#include <string>

#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Passes {

// The season's countdown texts, shared by the season pass popups and the home button
// (`Util::KTimeUtil::FormatCountdown` on the season pass's clock).
struct SeasonPassCountdown {
    // The season's end is reached.
    static constexpr const char* FINISHED = "Finished!";
    // The next season starts now.
    static constexpr const char* NEXT_SEASON_NOW = "0s";

    // From the season pass's clock (UTC now) to `end`.
    static std::string Until(const Platform::DateTime& end, const char* endText);
};

}  // namespace Tessaly::Swishvale::Passes
