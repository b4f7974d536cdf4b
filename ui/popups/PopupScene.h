#pragma once

#include <cstdint>

namespace Tessaly::UI {

// The scenes a popup is shown in, as bits of a mask (`Lobby | Game`). The popup layer's own
// names: the app maps its scenes onto them where a scene's template places its popups.
enum class PopupScene : std::uint8_t {
    None = 0,
    Lobby = 1 << 0,
    Game = 1 << 1,
    Training = 1 << 2,
};

constexpr PopupScene operator|(PopupScene a, PopupScene b) {
    return static_cast<PopupScene>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Whether `mask` holds every scene of `scenes` (and `scenes` names one at least).
constexpr bool Holds(PopupScene mask, PopupScene scenes) {
    const auto bits = static_cast<std::uint8_t>(scenes);
    return bits != 0 && (static_cast<std::uint8_t>(mask) & bits) == bits;
}

}  // namespace Tessaly::UI
