#pragma once

#include <array>
#include <string_view>

namespace Tessaly::Platform {

// The one ordered list of sorting layers, shared by world sprites and canvases: a later
// layer draws over an earlier one, whatever the orders inside them. Popups cover the lobby
// and the match; the tutorial overlay sits above popups so it can point at one; currency
// flights and front particles fly over both; the app-wide front layer (force update,
// transitions) covers everything.
class SortingLayers {
public:
    static constexpr std::array<std::string_view, 7> NAMES = {
        "Default", "Gameplay", "Lobby", "Popup", "Tutorial", "ParticleFront", "AppFront",
    };

    // Position of a layer in the list; an unknown name is "Default" (0).
    static constexpr int IndexOf(std::string_view name) {
        for (std::size_t i = 0; i < NAMES.size(); ++i)
            if (NAMES[i] == name) return static_cast<int>(i);
        return 0;
    }
    static constexpr bool Exists(std::string_view name) {
        for (auto n : NAMES)
            if (n == name) return true;
        return false;
    }
};

}  // namespace Tessaly::Platform
