#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaly::Platform {
class LogCapture;
}  // namespace Tessaly::Platform

namespace Tessaly::Core {

// The one skip line. A step that needs a part of the game which is not built yet, or not
// there right now, skips what needs it and writes one info line in one fixed form:
//
//   [{owner}] - {step}: {what} is missing, skipped
//
// `owner` is the class whose step is skipped, `step` the step (its method), `what` the
// missing part by the name tests count it by: a class or service name such as
// "AppController" or "StoreService". A step that finds several parts missing at once names
// them in one line, as a list "A, B, C".
void Missing(std::string_view owner, std::string_view step, std::string_view what);

// A skip line read back, for tests: they count skip lines by what is missing rather than
// pin their sentences.
struct MissingLine {
    std::string owner;
    std::string step;
    std::string what;

    // The parts named: `what` split at ", ".
    std::vector<std::string> Names() const;

    // The skip line in `text`, or none when `text` is another kind of line.
    static std::optional<MissingLine> Parse(std::string_view text);
    // The captured skip lines that name `what` (as the whole of their `what` or as one name in
    // its list); with an `owner` that is not empty, only those of that owner.
    static int Count(const Platform::LogCapture& capture, std::string_view what);
    static int Count(const Platform::LogCapture& capture, std::string_view owner, std::string_view what);
};

}  // namespace Tessaly::Core
