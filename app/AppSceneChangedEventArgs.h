#pragma once

#include <string>

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::App {

// A scene change is taking effect: the scene named here is about to replace the current one.
struct AppSceneChangedEventArgs : Core::KEventArgs {
    explicit AppSceneChangedEventArgs(std::string appSceneName = {})
        : AppSceneName(std::move(appSceneName)) {}
    std::string AppSceneName;
};

}  // namespace Tessaly::Swishvale::App
