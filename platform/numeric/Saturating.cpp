/*
 * Pulls an out-of-range int to the nearer bound in place, logging the change and returning false.
 */
#include "platform/numeric/Saturating.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Tessaly::Platform {

bool Saturating::ClampLoaded(int& value, int min, int max, std::string_view owner, std::string_view field) {
    if (value >= min && value <= max) return true;
    const int kept = std::clamp(value, min, max);
    // Logged before the assignment below, while `value` still holds the rejected number.
    Log::Warning("[{0}] - Load: {1} {2} is outside {3}..{4}; {5} is kept", owner, field, value, min, max,
                 kept);
    value = kept;
    return false;
}

}  // namespace Tessaly::Platform
