#pragma once

#include <string>

namespace Tessaly::Platform {

// Stands in for the lifetime-value prediction service, answering in-process.
class AppNava {
public:
    // The tag the next replies carry ("Worthless" at first), or "fail": the connection fails.
    static void SetAnswer(const std::string& tagOrFail);
    static const std::string& Answer();
    // Back to a fresh start.
    static void Reset();

    static constexpr const char* DEFAULT_TAG = "Worthless";
    static constexpr const char* FAIL = "fail";
};

}  // namespace Tessaly::Platform
