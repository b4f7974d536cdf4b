#pragma once

#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI {
class KPopupAnimEventHandler;
}  // namespace Tessaly::UI

namespace Tessaly::UI::PopupFrame {

// The name of the animated panel every popup's content goes in.
inline constexpr const char* PANEL = "Panel";
// The popup's show state and its length; the show-finished hook fires at its end.
inline constexpr const char* SHOW_STATE = "PopupShow";
inline constexpr float SHOW_LENGTH = 0.25f;

// What every popup's template starts with: the root filling its container and hidden (the
// popup manager shows it), a dimming cover that takes every tap so nothing under the popup
// is pressed, and the panel of `size` that pops in when the popup shows. The show clip is
// the root's default state, so each show plays it anew, and its end reaches the popup
// through the returned animation handler (KPopup::SetAnimEventHandler).
struct Frame {
    Platform::SceneObject* Panel = nullptr;
    UI::KPopupAnimEventHandler* AnimEventHandler = nullptr;
};
Frame Build(Platform::SceneObject& root, Platform::Vec2 size);

}  // namespace Tessaly::UI::PopupFrame
