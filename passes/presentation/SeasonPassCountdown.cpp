/*
 * Formats the time from the season pass's clock to a given moment, handing the formatter the
 * caller's text for a finished countdown.
 */
#include "passes/presentation/SeasonPassCountdown.h"

#include "common/SeasonPassConfigData.h"
#include "framework/utilities/util/KTimeUtil.h"

namespace Tessaly::Swishvale::Passes {

std::string SeasonPassCountdown::Until(const Platform::DateTime& end, const char* endText) {
    return Util::KTimeUtil::FormatCountdown(end.SecondsSince(Data::SeasonPassConfigData::RefDateTime()),
                                            endText);
}

}  // namespace Tessaly::Swishvale::Passes
