#pragma once

#include "framework/core/KEventArgs.h"

// Event records declared beside the resource service for its users; nothing raises them.
namespace Tessaly::Swishvale::Infrastructure::Services {

struct ResourceInitializedEventArgs : Core::KEventArgs {};

struct ResourceActionDownloadEventArgs : Core::KEventArgs {
    float Percentage = 0.0f;
};

struct ResourceActionLoadEventArgs : Core::KEventArgs {
    bool IsCompleted = false;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
