#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// The attribution record kept in the app-state data.
struct SkAdNetworkInfoData {
    int ConversionValue = 0;
    // UTC.
    Platform::DateTime LastUpdateTime;
    // "Worthless" or "Valuable"; absent or empty in older files.
    std::optional<std::string> LTVTag;
    TESSALY_JSON_FIELDS(ConversionValue, LastUpdateTime, LTVTag)
};

}  // namespace Tessaly::Swishvale::Data
