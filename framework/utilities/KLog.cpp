/*
 * Forwards channel calls to one shared KLogger, turning the enum channel into the text name by
 * which the logger finds its configs. A channel must be registered before its lines are written or
 * kept. The overload that takes a ready config stores its Name as given, so that name must equal
 * the ChannelName text for Log to find it.
 */
#include "framework/utilities/KLog.h"

#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Log {

using Tessaly::Log::KLogConfig;
using Tessaly::Log::KLogger;
using Tessaly::Log::KLogState;
using Tessaly::Log::KLogType;

namespace {

// Built on first use, so the reset callback and static initialisers can ask for it at any time.
KLogger& TheLogger() {
    static KLogger logger;
    return logger;
}

// The callback assigns a fresh logger over the old one: configs, kept lines and counter go, while
// references to the logger stay valid.
const Platform::ProcessReset::Registrar resetLogger{"KLog.Logger", [] { TheLogger() = KLogger(); }};

}  // namespace

KLogger& KLog::Logger() {
    return TheLogger();
}

// A channel without an enum name falls back to its number, so channel 3 becomes "3".
std::string KLog::ChannelName(KLogName channel) {
    std::string_view name = Platform::EnumName(channel);
    return name.empty() ? std::to_string(static_cast<int>(channel)) : std::string(name);
}

void KLog::Log(std::string_view line, KLogName channel, KLogType type) {
    Logger().Log(line, ChannelName(channel), type);
}

void KLog::Warning(std::string_view line, KLogName channel) {
    Log(line, channel, KLogType::Warning);
}

void KLog::Error(std::string_view line, KLogName channel) {
    Log(line, channel, KLogType::Error);
}

void KLog::RegisterLogConfig(KLogName channel, KLogState state, Platform::Color color) {
    Logger().RegisterLogConfig(KLogConfig{ChannelName(channel), state, color});
}

void KLog::RegisterLogConfig(KLogConfig config) {
    Logger().RegisterLogConfig(std::move(config));
}

void KLog::UnRegisterLogConfig(KLogName channel) {
    Logger().UnRegisterLogConfig(ChannelName(channel));
}

std::string KLog::GetAllLogs() {
    return Logger().GetAllLogs();
}

bool KLog::WriteAllLogsToTextFile() {
    return Logger().WriteAllLogsToTextFile();
}

std::optional<std::string> KLog::ReadFromLogTextFile() {
    return Logger().ReadFromLogTextFile();
}

std::string KLog::GetLogFilePath() {
    return KLogger::GetLogFilePath();
}

}  // namespace Tessaly::Swishvale::Log
