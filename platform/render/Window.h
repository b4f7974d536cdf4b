#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/PixelImage.h"
#include "platform/render/WindowInput.h"
#include "platform/scene/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Tessaly::Platform {

class Renderer;

// How the game's window opens. The game is laid out for a 1920 x 1080 landscape screen;
// the window opens smaller with the same shape and can be resized to any shape (the
// screen size follows it, and the game's camera fitting keeps the play area in view).
struct WindowSettings {
    std::string title = "Swishvale";
    // In SDL window points; high-density screens draw more pixels.
    int width = 1280;
    int height = 720;
    bool resizable = true;
    // Frames per second WaitForNextFrame holds; 0 or less: no waiting.
    int targetFrameRate = 60;
    bool verticalSync = false;
};

// The SDL2 window that shows the scene. main/ drives it once per frame:
//
//   Window window;
//   if (!window.Open(settings)) { Log::Error(window.Error()); /* offer --headless */ }
//   while (window.PumpEvents() && !engine.QuitRequested()) {
//       engine.Tick(window.WaitForNextFrame());
//       window.Present();
//   }
//   if (!engine.QuitRequested()) engine.Quit();
//
// PumpEvents feeds the pointer, the keyboard, the screen size and the app notifications
// (WindowInput) before the frame; Present records the current engine's drawables after it
// and shows them through Camera::Main().
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window, sets the screen size to its pixels and makes text metrics use the
    // real font. False, with Error() saying why, when there is no display to open it on
    // (run headless, or under xvfb-run) or SDL cannot make it; nothing is left open then.
    bool Open(const WindowSettings& settings = {});
    void Close();
    bool IsOpen() const { return _window != nullptr; }
    const std::string& Error() const { return _error; }

    // Handles every waiting event; false once the player closed the window.
    bool PumpEvents();
    // Draws the current engine's frame and shows it.
    void Present();
    // Draws the current frame and reads it back without showing it (tests, screenshots of
    // the real window). Empty when the window is not open.
    PixelImage CaptureFrame();

    // Waits out the rest of the frame to hold the target frame rate and returns the real
    // seconds since the previous call (at most 0.25, so a stall does not become one huge
    // step), the delta to pass to Engine::Tick. The first call returns one target frame.
    float WaitForNextFrame();
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    // Drawn pixels (the screen size).
    Vec2 PixelSize() const { return _input.Pixels(); }
    // The SDL render driver in use ("opengl", "software", ...).
    const std::string& RendererName() const { return _rendererName; }

private:
    void RefreshSize();
    void Render();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<Renderer> _renderer;
    WindowInput _input;
    std::string _error;
    std::string _rendererName;
    int _targetFrameRate = 60;
    std::uint64_t _lastFrame = 0;
    bool _videoStarted = false;
    bool _textInputOn = false;
};

}  // namespace Tessaly::Platform
