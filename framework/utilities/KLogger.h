#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utilities/KLogConfig.h"

namespace Tessaly::Log {

// The console level a channel line is written at.
enum class KLogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// A logger with named channels that can be switched off, which also keeps every line it
// wrote and can append them to "Log.txt" in the data folder. The game itself does not use
// it; the console logger (Platform::Log) is the game's.
class KLogger {
public:
    // Room for this many lines is reserved; past it, new lines go in from the front again.
    static constexpr std::size_t LINE_CAPACITY = 10'000;

    KLogger();

    // Appends the config; lookups by name take the first match.
    void RegisterLogConfig(KLogConfig config);
    // Removes the first config of that name, if any.
    void UnRegisterLogConfig(std::string_view name);

    // Nothing for an unknown or disabled channel. Otherwise writes
    // "<color=#RRGGBBAA>channel: </color>line" to the console (error level for Error,
    // warning for Warning, info for Log and Exception, nothing for Assert), then keeps
    // "[M/d/yyyy - h:mm tt]: line" (the device's local time) at the insertion counter.
    // When the counter has reached LINE_CAPACITY it starts again at 0, so later lines go in
    // ahead of the older ones; nothing is ever removed.
    void Log(std::string_view line, std::string_view channelName, KLogType type);

    // The kept lines joined with "\n".
    std::string GetAllLogs() const;
    // The data folder + "/Log.txt".
    static std::string GetLogFilePath();
    // Appends the kept lines, joined with "\n" and followed by a line end, to the file
    // (created when absent; the rewrite is atomic). False when the write failed.
    bool WriteAllLogsToTextFile() const;
    // The file's whole text; nothing when it does not exist.
    std::optional<std::string> ReadFromLogTextFile() const;

private:
    const KLogConfig* Find(std::string_view name) const;

    std::vector<KLogConfig> _configs;
    std::vector<std::string> _lines;
    std::size_t _counter = 0;
};

}  // namespace Tessaly::Log
