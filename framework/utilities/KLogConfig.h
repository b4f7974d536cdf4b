#pragma once

#include <string>

#include "platform/core/Color.h"

// Trap: this namespace is named Log. In a file that includes the channel logger, a bare
// `Log::Info` under `using namespace Tessaly::Platform` becomes ambiguous; write
// `Platform::Log::Info` there. Only the channel logger's own files include it.
namespace Tessaly::Log {

enum class KLogState : int { Enable = 0, Disable = 1 };

// One channel of the channel logger: its name, whether it writes, and its console tint.
struct KLogConfig {
    std::string Name;
    KLogState State = KLogState::Enable;
    Platform::Color Color = Platform::Color::White();
};

}  // namespace Tessaly::Log
