/*
 * Turns the time left until a UTC end date into display text; Until measures the remainder and
 * ForSeconds rounds and formats it.
 */
#include "events/presentation/blacktop/BlacktopCountdown.h"

#include <cmath>

#include "framework/utilities/util/KTimeUtil.h"

namespace Tessaly::Swishvale::Events {

std::string BlacktopCountdown::Until(const Platform::DateTime& end) {
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    // An end equal to now is not finished yet: it goes on as 0 seconds and gets formatted.
    if (end < now) return FINISHED;
    return ForSeconds(end.SecondsSince(now));
}

std::string BlacktopCountdown::ForSeconds(double secondsLeft) {
    // Tested before rounding, since -0.3 would round to zero and pass as time left.
    if (secondsLeft < 0.0) return FINISHED;
    // The default rounding mode sends halves to the even neighbour.
    const double whole = std::nearbyint(secondsLeft);
    const auto style = secondsLeft < Util::KTimeUtil::MinuteTotalSeconds ? Util::KTimeFormatStyle::HH_MM_SS
                                                                         : Util::KTimeFormatStyle::HH_MM;
    return Util::KTimeUtil::Format(whole, style);
}

}  // namespace Tessaly::Swishvale::Events
