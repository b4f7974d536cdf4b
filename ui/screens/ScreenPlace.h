#pragma once

#include <cstdint>

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI {

// The places of the game's screens where a feature above the screen's own puts a part of its
// own: the screen's template places what is declared for the place (ScreenPartRegistry) at
// that point of its tree, and the screen drives it without knowing its class.
enum class ScreenPlace : std::uint8_t {
    // The lobby's tabs after its own: a tab's order is the lobby's number for the tab, which
    // is also the order of the tabs under the lobby's root.
    LobbyTabs,
    // In the lobby's store backdrop.
    LobbyStoreBackdrop,
    // On the lobby's popup layer, after its popup container and before its loading overlay.
    LobbyPopupLayer,
    // On the lobby's tutorial canvas.
    LobbyTutorialLayer,
    // On the match screen's tutorial canvas.
    GameTutorialLayer,
    // On the Home tab's main screen, after its own buttons: placed, shown, hidden and
    // de-initialised after them, by order.
    HomeMainScreen,
};

// Where a screen's template places a place's parts: the screen's root and the object the
// parts go under (the root itself for a part placed on the root).
struct ScreenSite {
    Platform::SceneObject& Root;
    Platform::SceneObject& Parent;
};

// The place's name, for messages.
constexpr const char* Name(ScreenPlace place) {
    switch (place) {
        case ScreenPlace::LobbyTabs:
            return "LobbyTabs";
        case ScreenPlace::LobbyStoreBackdrop:
            return "LobbyStoreBackdrop";
        case ScreenPlace::LobbyPopupLayer:
            return "LobbyPopupLayer";
        case ScreenPlace::LobbyTutorialLayer:
            return "LobbyTutorialLayer";
        case ScreenPlace::GameTutorialLayer:
            return "GameTutorialLayer";
        case ScreenPlace::HomeMainScreen:
            return "HomeMainScreen";
    }
    return "?";
}

}  // namespace Tessaly::UI
