#pragma once

#include "platform/json/JsonCodec.h"

namespace Tessaly::Utilities {

// A float range, as data files and constants hold it ("Min" and "Max" in JSON). Nothing
// checks that Min is not above Max: some tables keep the larger bound in Min on purpose.
struct MinMaxEntity {
    float Min = 0.0f;
    float Max = 0.0f;

    TESSALY_JSON_FIELDS(Min, Max)

    constexpr bool operator==(const MinMaxEntity&) const = default;
};

}  // namespace Tessaly::Utilities
