#pragma once

#include <string>
#include <utility>

#include "framework/core/KEventArgs.h"

// The overlay manager's two events travel with these records.
namespace Tessaly::Swishvale::Application::Managers {

// Cover the lobby with the overlay of this name ("LoadingOverlay", the only one).
struct ShowOverlayEventArgs : Core::KEventArgs {
    explicit ShowOverlayEventArgs(std::string overlayName = {}) : OverlayName(std::move(overlayName)) {}
    std::string OverlayName;
};

// Take the overlay away; it names none.
struct HideOverlayEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Application::Managers
