/*
 * Writes the lines of registered, enabled channels to the console and keeps a timestamped copy in
 * memory, which can be joined into one text or added to a file. Writing the file leaves the kept
 * lines in place, so a second write adds them again.
 */
#include "framework/utilities/KLogger.h"

#include <algorithm>
#include <utility>

#include "framework/utilities/KHtmlColor.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Log {
namespace {

// The separator goes before each line but the first, so the text has no trailing newline and an
// empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace

KLogger::KLogger() {
    _lines.reserve(LINE_CAPACITY);
}

void KLogger::RegisterLogConfig(KLogConfig config) {
    _configs.push_back(std::move(config));
}

void KLogger::UnRegisterLogConfig(std::string_view name) {
    auto it =
        std::find_if(_configs.begin(), _configs.end(), [&](const KLogConfig& c) { return c.Name == name; });
    if (it != _configs.end()) _configs.erase(it);
}

// The result points into _configs, so it is good only until a config is registered or
// unregistered.
const KLogConfig* KLogger::Find(std::string_view name) const {
    auto it =
        std::find_if(_configs.begin(), _configs.end(), [&](const KLogConfig& c) { return c.Name == name; });
    return it == _configs.end() ? nullptr : &*it;
}

void KLogger::Log(std::string_view line, std::string_view channelName, KLogType type) {
    const KLogConfig* config = Find(channelName);
    if (config == nullptr || config->State == KLogState::Disable) return;

    const std::string console = "<color=#" + Utilities::KHtmlColor::ToHexRGBA(config->Color) + ">" +
                                std::string(channelName) + ": </color>" + std::string(line);
    switch (type) {
        case KLogType::Error:
            Platform::Log::Write(Platform::LogLevel::Error, console);
            break;
        case KLogType::Warning:
            Platform::Log::Write(Platform::LogLevel::Warning, console);
            break;
        case KLogType::Log:
        case KLogType::Exception:
            Platform::Log::Write(Platform::LogLevel::Info, console);
            break;
        // Skips the console only; the line is still kept below.
        case KLogType::Assert:
            break;
    }

    const Platform::DateTime now = Platform::DateTime::Now();
    std::string kept("[");
    kept.append(now.ToString("M/d/yyyy")).append(" - ").append(now.ToString("h:mm tt")).append("]: ").append(line);
    if (_counter >= LINE_CAPACITY) _counter = 0;
    // The minimum keeps the position within the list, as inserting beyond its end is undefined.
    _lines.insert(_lines.begin() + static_cast<std::ptrdiff_t>(std::min(_counter, _lines.size())),
                  std::move(kept));
    ++_counter;
}

std::string KLogger::GetAllLogs() const {
    return JoinLines(_lines);
}

std::string KLogger::GetLogFilePath() {
    return Platform::DataFolder::Path() + "/Log.txt";
}

bool KLogger::WriteAllLogsToTextFile() const {
    const std::string path = GetLogFilePath();
    // A read that gives nothing counts as empty text, so the kept lines then make up the whole
    // file.
    std::string text = Platform::AtomicFile::ReadText(path).value_or(std::string());
    text += JoinLines(_lines);
    text += '\n';
    return Platform::AtomicFile::WriteText(path, text);
}

std::optional<std::string> KLogger::ReadFromLogTextFile() const {
    return Platform::AtomicFile::ReadText(GetLogFilePath());
}

}  // namespace Tessaly::Log
