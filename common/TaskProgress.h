#pragma once

#include "common/IncreaseTaskProgressData.h"

namespace Tessaly::Swishvale::Data {

// A progress report of that sub type and value, as its senders build it; TReport for a filtered
// sub type, whose filter the caller sets on the result.
template <typename TReport = IncreaseTaskProgressData>
TReport TaskProgress(Data::TaskSubType subType, int value) {
    TReport report;
    report.TaskSubType = subType;
    report.Value = value;
    return report;
}

}  // namespace Tessaly::Swishvale::Data
