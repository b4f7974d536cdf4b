/*
 * Keeps a launch number in a small text file, storing the raised number before handing it out. An
 * absent file starts the count from zero, an unreadable or damaged one from a large random number.
 * If the write fails, the caller gets no number.
 */
#include "platform/random/LaunchCounter.h"

#include <charconv>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

// Counts at or above this are taken for damage: a real folder never starts that often.
constexpr std::uint64_t COUNT_LIMIT = std::uint64_t{1} << 62;

// Trailing line ends and spaces are dropped, then the whole rest must be digits: "42\n" gives 42,
// while " 42", "-1", "42x" and overflowing numbers give nothing.
std::optional<std::uint64_t> ParseCount(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value >= COUNT_LIMIT) return std::nullopt;
    return value;
}

// A count far above any real one and unlike any earlier folder's, to go on from.
std::uint64_t EntropyCount() {
    std::random_device device;
    const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // The result runs from 2^32 to just below 2^61 + 2^32, under COUNT_LIMIT, so ParseCount
    // accepts the raised number on the next launch.
    return (bits % (COUNT_LIMIT / 2)) + (std::uint64_t{1} << 32);
}

}  // namespace

std::optional<std::uint64_t> LaunchCounter::Advance() {
    const std::string path = DataFolder::Join(FILE_NAME);
    std::uint64_t count = 0;
    if (std::optional<std::string> text = AtomicFile::ReadText(path)) {
        if (std::optional<std::uint64_t> stored = ParseCount(*text)) {
            count = *stored;
        } else {
            Log::Error("[LaunchCounter] - Advance: the file holds no launch count, starting anew (Path: {0})",
                       path);
            count = EntropyCount();
        }
    } else {
        std::error_code error;
        // A file that exists but gave no text may hold used counts, so it must not restart at 1 as
        // an absent one does.
        if (std::filesystem::exists(path, error)) {
            Log::Error("[LaunchCounter] - Advance: cannot read the launch count, starting anew (Path: {0})",
                       path);
            count = EntropyCount();
        }
    }
    ++count;
    if (!AtomicFile::WriteText(path, std::to_string(count) + "\n")) {
        Log::Error("[LaunchCounter] - Advance: cannot store the launch count (Path: {0})", path);
        return std::nullopt;
    }
    return count;
}

}  // namespace Tessaly::Platform
