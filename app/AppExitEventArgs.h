#pragma once

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::App {

// The app is left: paused (sent to the background) or quitting.
struct AppExitEventArgs : Core::KEventArgs {
    explicit AppExitEventArgs(bool isQuit = false) : IsQuit(isQuit) {}
    bool IsQuit;
};

}  // namespace Tessaly::Swishvale::App
