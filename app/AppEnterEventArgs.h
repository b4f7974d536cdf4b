#pragma once

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::App {

// The app came back to the foreground, or a full-screen advert closed.
struct AppEnterEventArgs : Core::KEventArgs {
    explicit AppEnterEventArgs(bool adStateActive = false) : AdStateActive(adStateActive) {}
    // The enter handling runs because an advert closed: a match is never restarted then.
    bool AdStateActive;
};

}  // namespace Tessaly::Swishvale::App
