#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/utilities/KLogger.h"
#include "platform/core/Color.h"

namespace Tessaly::Swishvale::Log {

// The game's channels of the channel logger. It declares none: a channel's name is its
// number as text.
enum class KLogName : int {};

// One shared channel logger (made on first use), reached by channel.
class KLog {
public:
    KLog() = delete;

    static void Log(std::string_view line, KLogName channel,
                    Tessaly::Log::KLogType type = Tessaly::Log::KLogType::Log);
    static void Warning(std::string_view line, KLogName channel);
    static void Error(std::string_view line, KLogName channel);

    static void RegisterLogConfig(KLogName channel, Tessaly::Log::KLogState state, Platform::Color color);
    static void RegisterLogConfig(Tessaly::Log::KLogConfig config);
    static void UnRegisterLogConfig(KLogName channel);

    static std::string GetAllLogs();
    static bool WriteAllLogsToTextFile();
    static std::optional<std::string> ReadFromLogTextFile();
    static std::string GetLogFilePath();

    // The name text of a channel.
    static std::string ChannelName(KLogName channel);

private:
    static Tessaly::Log::KLogger& Logger();
};

}  // namespace Tessaly::Swishvale::Log
