#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"

namespace Tessaly::Platform {

class Camera;
class Fonts;

// The same drawing as the window's, into a picture in memory: SDL's software renderer on
// an SDL_Surface, so no display and no video driver are needed (tests, the headless run,
// the README's pictures).
//
// The picture shows the frame as laid out for Camera::ScreenSize(), scaled to the size
// asked for: capture at the screen size for a pixel-exact picture; a different shape
// stretches it.
class Screenshot {
public:
    // Largest side accepted, so a bad argument cannot ask for gigabytes.
    static constexpr int MAX_SIDE = 8192;

    // Rasterises `list` into a `width` x `height` picture over `background`. `camera` places
    // world-space commands (none: they are skipped). Over an opaque background every pixel
    // is opaque, as on a screen. Empty, with the reason logged, for a
    // bad size or when the software renderer cannot start.
    static PixelImage Render(const DrawList& list, int width, int height, const Camera* camera, Color background);
    static PixelImage Render(const DrawList& list, int width, int height, const Camera* camera, Color background,
                        Fonts& fonts);

    // Records the current engine's frame (every enabled Drawable, in sorting order) and
    // draws it through Camera::Main() over that camera's background (black without one).
    // Empty, with the reason logged, when no engine is running or the size is bad.
    static PixelImage CaptureImage(int width, int height);
    // CaptureImage at the screen size.
    static PixelImage CaptureImage();

    // CaptureImage written as a PNG file at `path`; false, with the reason logged, when
    // either step fails.
    static bool Capture(const std::string& path, int width, int height);
    static bool Capture(const std::string& path);
};

}  // namespace Tessaly::Platform
