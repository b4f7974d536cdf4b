/*
 * Translates SDL events into calls on the pointer, keyboard, camera and engine. Mouse and touch
 * share a single pointer, and the held flags let whichever pressed first keep it until its own
 * release. Positions pass through ToScreen, which depends on the sizes last given to SetSize.
 * Handle's result says only whether the app should go on, not whether the event was used.
 */
#include "platform/render/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/input/KeyboardInput.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Keys outside this list give nullopt and are dropped by the caller; printable characters arrive
// as SDL_TEXTINPUT instead. The Android back button counts as Escape.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

void WindowInput::SetSize(Vec2 points, Vec2 pixels) {
    _points = points;
    _pixels = pixels;
}

// With 1280 x 720 points and 2560 x 1440 pixels, point (100.5, 50.5) becomes (201, 1440 - 101 =
// 1339). A zero size uses ratio 1 rather than dividing by zero.
Vec2 WindowInput::ToScreen(float pointX, float pointY) const {
    float rx = _points.x > 0 ? _pixels.x / _points.x : 1.0f;
    float ry = _points.y > 0 ? _pixels.y / _points.y : 1.0f;
    return {pointX * rx, _pixels.y - pointY * ry};
}

bool WindowInput::Handle(const SDL_Event& event) {
    // Tested before the engine check so that the window can be closed while no engine exists.
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
    if (!Engine::HasCurrent()) return true;
    Engine& engine = Engine::Current();

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (_fingerHeld || _mouseHeld) break;
            // Records that this press was accepted, so the matching release is passed on.
            _mouseHeld = true;
            PointerInput::Current().Press(ToScreen(event.button.x + 0.5f, event.button.y + 0.5f));
            break;
        case SDL_MOUSEMOTION:
            // Moves are sent with no button held too, but not while a finger owns the pointer.
            if (event.motion.which == SDL_TOUCH_MOUSEID || _fingerHeld) break;
            PointerInput::Current().Move(ToScreen(event.motion.x + 0.5f, event.motion.y + 0.5f));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // Drops the release of a press that was refused, for example one made while a finger
            // was down.
            if (!_mouseHeld) break;
            _mouseHeld = false;
            PointerInput::Current().Release(ToScreen(event.button.x + 0.5f, event.button.y + 0.5f));
            break;
        case SDL_FINGERDOWN:
            if (_fingerHeld || _mouseHeld) break;  // only the first finger is the pointer
            _fingerHeld = true;
            _finger = event.tfinger.fingerId;
            // SDL gives touch positions as fractions of the window, so they are scaled to points
            // first: (0.5, 0.25) of 1280 x 720 is point (640, 180).
            PointerInput::Current().Press(ToScreen(event.tfinger.x * _points.x, event.tfinger.y * _points.y));
            break;
        case SDL_FINGERMOTION:
            // Other fingers may be moving at the same time; their ids differ from the one that
            // pressed.
            if (!_fingerHeld || event.tfinger.fingerId != _finger) break;
            PointerInput::Current().Move(ToScreen(event.tfinger.x * _points.x, event.tfinger.y * _points.y));
            break;
        case SDL_FINGERUP:
            if (!_fingerHeld || event.tfinger.fingerId != _finger) break;
            _fingerHeld = false;
            PointerInput::Current().Release(
                ToScreen(event.tfinger.x * _points.x, event.tfinger.y * _points.y));
            break;
        case SDL_TEXTINPUT:
            KeyboardInput::Current().Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Auto-repeat also arrives as key-down events, so holding Backspace presses it
            // repeatedly.
            if (auto key = KeyOf(event.key.keysym.sym)) KeyboardInput::Current().Press(*key);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!engine.IsPaused()) engine.Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (engine.IsPaused()) engine.Pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    Vec2 points{static_cast<float>(event.window.data1),
                                static_cast<float>(event.window.data2)};
                    // The event carries points only, so the old density is assumed: at ratio 2, a
                    // resize to 1000 x 600 gives 2000 x 1200 pixels. It must be read before
                    // SetSize overwrites both sizes.
                    float ratio = _points.x > 0 ? _pixels.x / _points.x : 1.0f;
                    SetSize(points, points * ratio);
                    Camera::SetScreenSize(_pixels);
                    break;
                }
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine.Focus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!engine.IsPaused()) {
                        // Remembers that minimising caused the pause, so restoring the window does
                        // not resume an engine that was already paused for another reason.
                        _pausedByMinimise = true;
                        engine.Pause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (_pausedByMinimise) {
                        _pausedByMinimise = false;
                        engine.Pause(false);
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace Tessaly::Platform
