#include "passes/presentation/SeasonPassCountdown.h"

#include "framework/utilities/util/KTimeUtil.h"
#include "passes/application/data/SeasonPassConfigData.h"

namespace Tessaly::Swishvale::Passes {

std::string SeasonPassCountdown::Until(const Platform::DateTime& end, const char* endText) {
    return Util::KTimeUtil::FormatCountdown(end.SecondsSince(Data::SeasonPassConfigData::RefDateTime()),
                                            endText);
}

}  // namespace Tessaly::Swishvale::Passes
