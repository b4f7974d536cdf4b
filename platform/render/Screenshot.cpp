/*
 * Draws a DrawList with the window's own Renderer onto an SDL surface in memory and copies the
 * pixels into a PixelImage. The Capture functions go through CaptureImage, which records the
 * current frame and hands it to Render. An empty image is how a failure travels back up that
 * chain.
 */
#include "platform/render/Screenshot.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

PixelImage Screenshot::Render(const DrawList& list, int width, int height, const Camera* camera,
                         Color background) {
    return Render(list, width, height, camera, background, Fonts::Shared());
}

PixelImage Screenshot::Render(const DrawList& list, int width, int height, const Camera* camera, Color background,
                         Fonts& fonts) {
    // Checked before anything is allocated. At the limit a picture takes 8192 x 8192 x 4 bytes,
    // which is 256 MiB.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        Log::Error("Screenshot: cannot draw a picture of {0} x {1} pixels (1 to {2} a side)", width, height,
                   MAX_SIDE);
        return {};
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte order, so
    // rows can be copied without conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Screenshot: no picture of {0} x {1}: {2}", width, height, SDL_GetError());
        return {};
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    if (!software) {
        Log::Error("Screenshot: the software renderer did not start: {0}", SDL_GetError());
        // The surface belongs to this function and not to the SDL renderer, so each way out from
        // here must free it.
        SDL_FreeSurface(surface);
        return {};
    }
    {
        // The inner block ends this object before SDL_DestroyRenderer, since it must not outlive
        // its target.
        Renderer renderer(software, fonts);
        renderer.Draw(list, camera, background);
    }
    // Carries out drawing that SDL may still hold queued; the surface is read only after this.
    SDL_RenderPresent(software);
    SDL_DestroyRenderer(software);

    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    // Copies row by row because a surface's pitch may be wider than width x 4 bytes, while the
    // image has no padding.
    for (int y = 0; y < height; ++y) {
        std::memcpy(
            &image.rgba[static_cast<std::size_t>(y) * width * 4],
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
            static_cast<std::size_t>(width) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    // A screen has no see-through pixels; the software blender's rounding would leave some
    // at 253 or 254.
    if (background.a >= 1.0f)
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

PixelImage Screenshot::CaptureImage(int width, int height) {
    if (!Engine::HasCurrent()) {
        Log::Error("Screenshot: no engine is running, so there is no frame to capture");
        return {};
    }
    DrawList list;
    DrawRegistry::Current().RecordFrame(list);
    Camera* camera = Camera::Main();
    // The camera may be null: world-space commands are then skipped and the background is black.
    return Render(list, width, height, camera, camera ? camera->Background() : Color::Black());
}

PixelImage Screenshot::CaptureImage() {
    Vec2 screen = Camera::ScreenSize();
    // Rounds to the nearest pixel where a plain cast would cut off: 1079.6 gives 1080.
    return CaptureImage(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
}

bool Screenshot::Capture(const std::string& path, int width, int height) {
    PixelImage image = CaptureImage(width, height);
    // Nothing is written for an empty image, so a failed capture leaves a file already at `path`
    // untouched.
    if (image.Empty()) return false;
    if (!PngFile::Write(path, image)) return false;
    Log::Info("Screenshot: {0} x {1} written to {2}", width, height, path);
    return true;
}

bool Screenshot::Capture(const std::string& path) {
    Vec2 screen = Camera::ScreenSize();
    return Capture(path, static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
}

}  // namespace Tessaly::Platform
