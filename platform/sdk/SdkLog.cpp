/*
 * Adds one JSON record to the end of a log file, opening and closing the file within each call. A
 * failure to open or write is logged and not reported to the caller.
 */
#include "platform/sdk/SdkLog.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {

void SdkLog::Append(const std::string& fileName, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["time"] = DateTime::UtcNow().ToIso8601();
    // A field named "time" would replace the stamp's value but keep its first place.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    const std::string path = DataFolder::Join(fileName);
    bool needsBreak = false;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        // Seeking to one byte before the end fails on an empty file, so an empty or missing file
        // gets no leading break.
        if (std::fseek(in, -1, SEEK_END) == 0) {
            const int last = std::fgetc(in);
            needsBreak = last != EOF && last != '\n';
        }
        std::fclose(in);
    }
    std::FILE* out = std::fopen(path.c_str(), "ab");
    if (out == nullptr) {
        Log::Error("[SdkLog] - Append: cannot open {0} for appending", path);
        return;
    }
    const std::string text = (needsBreak ? "\n" : "") +
                             line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                             "\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool flushed = std::fflush(out) == 0;
    std::fclose(out);
    if (!written || !flushed) Log::Error("[SdkLog] - Append: writing {0} failed", path);
}

}  // namespace Tessaly::Platform
