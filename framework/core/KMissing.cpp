/*
 * Writes skip lines to the log and reads them back so they can be counted. Parse undoes the form
 * Missing writes, and the Count overloads run it over the captured info lines, matching names
 * through Mentions. The constants and the format string in Missing spell that form separately, so
 * a change to one must be made in the other, or Parse rejects what Missing writes.
 */
#include "framework/core/KMissing.h"

#include "platform/core/Log.h"

namespace Tessaly::Core {
namespace {

constexpr std::string_view OPEN = "[";
constexpr std::string_view OWNER_END = "] - ";
constexpr std::string_view STEP_END = ": ";
constexpr std::string_view TAIL = " is missing, skipped";

bool Mentions(const MissingLine& line, std::string_view what) {
    // Comparing the whole text first lets a search for "A, B" match a line naming both, which the
    // split names alone never would.
    if (line.what == what) return true;
    for (const std::string& name : line.Names())
        if (name == what) return true;
    return false;
}

}  // namespace

void Missing(std::string_view owner, std::string_view step, std::string_view what) {
    Platform::Log::Info("[{0}] - {1}: {2} is missing, skipped", owner, step, what);
}

std::vector<std::string> MissingLine::Names() const {
    std::vector<std::string> names;
    std::string_view rest = what;
    while (true) {
        const std::size_t comma = rest.find(", ");
        // With no comma left, substr takes the whole rest, so an empty `what` still gives one
        // empty name.
        names.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) return names;
        rest.remove_prefix(comma + 2);
    }
}

std::optional<MissingLine> MissingLine::Parse(std::string_view text) {
    if (!text.starts_with(OPEN) || !text.ends_with(TAIL)) return std::nullopt;
    text.remove_suffix(TAIL.size());
    // The first "] - " ends the owner and the first ": " after it ends the step; later ones stay
    // in `what`. So "[A] - B: C: D is missing, skipped" gives A, B and "C: D".
    const std::size_t ownerEnd = text.find(OWNER_END);
    if (ownerEnd == std::string_view::npos) return std::nullopt;
    const std::size_t stepStart = ownerEnd + OWNER_END.size();
    const std::size_t stepEnd = text.find(STEP_END, stepStart);
    if (stepEnd == std::string_view::npos) return std::nullopt;
    MissingLine line;
    line.owner = std::string(text.substr(OPEN.size(), ownerEnd - OPEN.size()));
    line.step = std::string(text.substr(stepStart, stepEnd - stepStart));
    line.what = std::string(text.substr(stepEnd + STEP_END.size()));
    return line;
}

int MissingLine::Count(const Platform::LogCapture& capture, std::string_view what) {
    return Count(capture, {}, what);
}

int MissingLine::Count(const Platform::LogCapture& capture, std::string_view owner, std::string_view what) {
    int count = 0;
    for (const Platform::LogLine& logged : capture.Lines()) {
        if (logged.level != Platform::LogLevel::Info) continue;
        std::optional<MissingLine> line = Parse(logged.text);
        if (line && (owner.empty() || line->owner == owner) && Mentions(*line, what)) ++count;
    }
    return count;
}

}  // namespace Tessaly::Core
