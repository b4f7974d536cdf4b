#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaly::Platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The console logger. Lines go to standard output (errors to standard error) unless a
// capture is installed. Format strings use the game's positional "{0}" placeholders.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <typename... A>
    static void Info(std::string_view format, A&&... args) {
        Write(LogLevel::Info, Format(format, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Warning(std::string_view format, A&&... args) {
        Write(LogLevel::Warning, Format(format, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Error(std::string_view format, A&&... args) {
        Write(LogLevel::Error, Format(format, std::forward<A>(args)...));
    }

    // With no arguments the text is taken as it stands (braces need no escaping).
    template <typename... A>
    static std::string Format(std::string_view format, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            return std::string(format);
        } else {
            return fmt::format(fmt::runtime(format), std::forward<A>(args)...);
        }
    }

    // Lowest level written to the console; tests and benchmarks may raise it.
    static void SetConsoleLevel(LogLevel level);

    using Sink = std::function<void(const LogLine&)>;
    // Adds a sink that sees every line; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines for as long as it lives, and keeps them off the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    int _sink;
};

}  // namespace Tessaly::Platform
