#pragma once

#include <cstdint>

#include "platform/scene/Math.h"

union SDL_Event;

namespace Tessaly::Platform {

// Turns the window's SDL events into the platform's input and notifications:
// - the left mouse button, or the first finger down, is the primary pointer
//   (PointerInput), converted from SDL's top-left, y-down points to screen pixels with the
//   origin bottom-left and y up (a mouse position is the centre of the pixel under it);
//   mouse events SDL makes up from touches are ignored, the touches themselves are used;
// - a resize sets Camera::SetScreenSize;
// - typed text and editing keys go to KeyboardInput;
// - focus changes, minimising and the phone's background/foreground go to the engine's
//   Focus and Pause notifications.
// Kept apart from Window so that all of this is tested without a display.
class WindowInput {
public:
    // The window's size in SDL points and in drawn pixels; they differ on high-density
    // screens.
    void SetSize(Vec2 points, Vec2 pixels);
    Vec2 Points() const { return _points; }
    Vec2 Pixels() const { return _pixels; }

    // Handles one event; false when it asks the app to quit (window closed, app ending).
    bool Handle(const SDL_Event& event);

    // Screen position of a point given in SDL window points.
    Vec2 ToScreen(float pointX, float pointY) const;

private:
    Vec2 _points{1280, 720};
    Vec2 _pixels{1280, 720};
    bool _mouseHeld = false;
    bool _fingerHeld = false;
    std::int64_t _finger = 0;
    bool _pausedByMinimise = false;
};

}  // namespace Tessaly::Platform
