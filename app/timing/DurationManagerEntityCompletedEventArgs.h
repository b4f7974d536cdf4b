#pragma once

#include <string>
#include <utility>

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// A timed entity of the duration clock reached zero.
struct DurationManagerEntityCompletedEventArgs : Core::KEventArgs {
    explicit DurationManagerEntityCompletedEventArgs(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

}  // namespace Tessaly::Swishvale::Application::Managers
