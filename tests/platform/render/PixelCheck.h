#pragma once

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"
#include "platform/core/Color.h"

// Colour checks of screenshots, shared by every screenshot test.
namespace Tessaly::Platform::Testing {

// Each of red, green and blue within `tolerance` (0..1); alpha is not compared.
inline bool Near(Rgba pixel, Color color, float tolerance = 0.1f) {
    const Color a = Color::FromBytes(pixel.r, pixel.g, pixel.b);
    return std::abs(a.r - color.r) < tolerance && std::abs(a.g - color.g) < tolerance &&
           std::abs(a.b - color.b) < tolerance;
}

// The pixels of that colour in a screen rectangle (origin bottom-left); the part outside the
// image counts nothing.
inline int CountNear(const PixelImage& image, DrawRect area, Color color, float tolerance = 0.1f) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
                Near(image.Pixel(x, y), color, tolerance))
                ++count;
    return count;
}

}  // namespace Tessaly::Platform::Testing
