#pragma once

#include <string>

#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Events {

// The Blacktop views' countdown texts (UTC now to an end date).
struct BlacktopCountdown {
    static constexpr const char* FINISHED = "Finished!";

    // "Finished!" once `end` has passed; else the seconds left rounded to the nearest whole
    // second (halves to even), as seconds below a minute left ("59s", "1m 0s" for 59.6 s: the
    // style follows the unrounded time, the number the rounded one), else hours and minutes.
    static std::string Until(const Platform::DateTime& end);
    // The same for a remainder already measured.
    static std::string ForSeconds(double secondsLeft);
};

}  // namespace Tessaly::Swishvale::Events
