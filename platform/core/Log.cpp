#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Tessaly::Platform {
namespace {

struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    int nextSink = 0;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int captures = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "W ";
        case LogLevel::Error: return "E ";
        default: return "I ";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogLine line{level, std::string(text)};
    // Sinks may remove themselves while a line is written.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks) sink(line);
    if (state.captures > 0 || level < state.consoleLevel) return;
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fputs(Prefix(level), out);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
    // Whole lines at once, even into a file or a pipe: a crash or a kill loses none, and
    // whoever follows the log sees each line as it happens, in order across both streams.
    std::fflush(out);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = ++state.nextSink;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    _sink = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
    ++State().captures;
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sink);
    --State().captures;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace Tessaly::Platform
