/*
 * Owns an SDL window with its renderer and does the platform's share of a frame: events in, time
 * step, picture out. Open builds video, window and renderer in that order, and Close undoes
 * whatever part of that exists, so failed opens use it too. Window and drawable sizes are kept in
 * step between the input converter and the camera. Showing a frame and capturing one share the
 * same drawing path.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/input/KeyboardInput.h"
#include "platform/render/Renderer.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

Window::Window() = default;

Window::~Window() {
    Close();
}

bool Window::Open(const WindowSettings& settings) {
    Close();
    // Close leaves _error alone, which lets the failure paths below write the message first and
    // then call Close without losing it.
    _error.clear();
    _targetFrameRate = settings.targetFrameRate;
    // Touches are handled as touches; mouse events SDL would make up from them are ignored.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = Log::Format(
            "Window: no display to open a window on ({0}); run headless, or under xvfb-run on a machine "
            "without a screen",
            SDL_GetError());
        return false;
    }
    // Set before the driver check, because that check may call Close, which shuts video down only
    // when this flag is set.
    _videoStarted = true;
    // With no screen SDL falls back to drivers that draw nowhere; a window nobody can see is
    // no window, unless SDL_VIDEODRIVER asked for one of them on purpose.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // With the variable unset, "dummy" is refused; with SDL_VIDEODRIVER=dummy the names match and
    // opening goes on.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        _error = Log::Format(
            "Window: no display to open a window on (SDL found only its {0} driver); run headless, or under "
            "xvfb-run on a machine without a screen",
            driver);
        Close();
        return false;
    }
    Uint32 flags =
        SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (!_window) {
        _error = Log::Format("Window: SDL could not open a window: {0}", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 320, 180);
    Uint32 rendererFlags = settings.verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _sdlRenderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    // The software fallback does not ask for vertical sync, so pacing then rests on
    // WaitForNextFrame.
    if (!_sdlRenderer) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdlRenderer) {
        _error = Log::Format("Window: SDL could not draw in the window: {0}", SDL_GetError());
        Close();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_sdlRenderer, &info) == 0) _rendererName = info.name;
    _renderer = std::make_unique<Renderer>(_sdlRenderer);
    Fonts::Shared().InstallTextMetrics();
    RefreshSize();
    // Zero means no previous frame, so time spent before or during opening is not counted in the
    // first delta.
    _lastFrame = 0;
    Log::Info("Window: {0} x {1} pixels, drawn with SDL's {2} renderer", PixelSize().x, PixelSize().y,
              _rendererName);
    return true;
}

// Tears down in reverse order of creation: our renderer uses the SDL one, which belongs to the
// window. Pointers and flags are cleared, so a second call, such as the one from the destructor,
// does nothing.
void Window::Close() {
    _renderer.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    _sdlRenderer = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last user of SDL ends it, which also lets go of its desktop-bus connection.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    _videoStarted = false;
    _textInputOn = false;
}

// A 1280 x 720 point window on a double-density screen gives 2560 x 1440 pixels. The camera's size
// is compared as well, so it is corrected even when _input already matches.
void Window::RefreshSize() {
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (SDL_GetRendererOutputSize(_sdlRenderer, &pw, &ph) != 0) pw = w, ph = h;
    Vec2 pixels{static_cast<float>(pw), static_cast<float>(ph)};
    Vec2 points{static_cast<float>(w), static_cast<float>(h)};
    if (pixels != _input.Pixels() || points != _input.Points() || Camera::ScreenSize() != pixels) {
        _input.SetSize(points, pixels);
        Camera::SetScreenSize(pixels);
    }
}

bool Window::PumpEvents() {
    if (!_window) return false;
    // Phones show their keyboard only while a field wants text; desktops always type.
    if (SDL_HasScreenKeyboardSupport() && Engine::HasCurrent()) {
        bool wanted = KeyboardInput::Current().TextWanted();
        if (wanted && !_textInputOn) SDL_StartTextInput();
        if (!wanted && _textInputOn) SDL_StopTextInput();
        _textInputOn = wanted;
    }
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            _input.Handle(event);
            RefreshSize();  // the real pixel size, in case the density changed with the move
            continue;
        }
        // Handle comes first in the expression so events queued after a quit are still delivered;
        // one false result keeps open false.
        open = _input.Handle(event) && open;
    }
    return open;
}

// Callers check _window first; a successful Open guarantees _renderer with it. Without an engine
// the list stays empty and just the background is drawn.
void Window::Render() {
    DrawList list;
    if (Engine::HasCurrent()) DrawRegistry::Current().RecordFrame(list);
    Camera* camera = Camera::Main();
    _renderer->Draw(list, camera, camera ? camera->Background() : Color::Black());
}

void Window::Present() {
    if (!_window) return;
    Render();
    SDL_RenderPresent(_sdlRenderer);
}

PixelImage Window::CaptureFrame() {
    if (!_window) return {};
    Render();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdlRenderer, &w, &h);
    PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    // Read before any present, since the back buffer's content is not kept after one. Rows are
    // packed at w * 4 bytes in R, G, B, A order.
    if (SDL_RenderReadPixels(_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        Log::Error("Window: could not read the frame back: {0}", SDL_GetError());
        return {};
    }
    return image;
}

float Window::WaitForNextFrame() {
    std::uint64_t frequency = SDL_GetPerformanceFrequency();
    float target = _targetFrameRate > 0 ? 1.0f / static_cast<float>(_targetFrameRate) : 0.0f;
    if (_lastFrame == 0) {
        _lastFrame = SDL_GetPerformanceCounter();
        return target > 0 ? target : 1.0f / 60.0f;
    }
    auto elapsed = [&] {
        // Ticks are subtracted as integers before the conversion, so a large counter value costs
        // no precision.
        return static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - _lastFrame) /
                                  static_cast<double>(frequency));
    };
    float seconds = elapsed();
    if (seconds < target) {
        // Sleep to just short of the frame's end; the scheduler wakes late more often than early.
        auto ms = static_cast<Uint32>(std::floor((target - seconds) * 1000.0f));
        if (ms > 1) SDL_Delay(ms - 1);
        // The condition also updates seconds, so the returned delta includes the time waited.
        while ((seconds = elapsed()) < target) {
        }
    }
    _lastFrame = SDL_GetPerformanceCounter();
    return std::min(seconds, 0.25f);
}

}  // namespace Tessaly::Platform
