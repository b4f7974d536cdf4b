#include "passes/presentation/SeasonPassCountdown.h"

#include "framework/utilities/util/KTimeUtil.h"
#include "passes/application/data/SeasonPassConfigData.h"

namespace Tessaly::Swishvale::Passes {

std::string SeasonPassCountdown::Text(double seconds, const char* endText) {
    using Util::KTimeFormatStyle;
    using Util::KTimeUtil;
    if (seconds <= 0.0) return endText;
    if (seconds >= KTimeUtil::DayTotalSeconds) return KTimeUtil::Format(seconds, KTimeFormatStyle::DD_HH);
    if (seconds >= KTimeUtil::HourTotalSeconds) return KTimeUtil::Format(seconds, KTimeFormatStyle::HH_MM);
    return KTimeUtil::Format(seconds, KTimeFormatStyle::HH_MM_SS);
}

std::string SeasonPassCountdown::Until(const Platform::DateTime& end, const char* endText) {
    return Text(end.SecondsSince(Data::SeasonPassConfigData::RefDateTime()), endText);
}

}  // namespace Tessaly::Swishvale::Passes
