#pragma once

namespace Tessaly::Utilities {

// A float range, as data files and constants hold it. Nothing checks that Min is not above
// Max: some tables keep the larger bound in Min on purpose.
struct MinMaxEntity {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr bool operator==(const MinMaxEntity&) const = default;
};

}  // namespace Tessaly::Utilities
