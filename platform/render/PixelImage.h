#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"

namespace Tessaly::Platform {

// One pixel's bytes.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A picture of a drawn frame: rows stored top row first (as a PNG keeps them), four bytes
// per pixel in the order R, G, B, A. An empty image (width 0) stands for a capture that
// failed; the reason was logged.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at column `x` and row `y` counted from the BOTTOM, like screen positions:
    // the pixel covering the screen square [x, x+1] x [y, y+1]. Outside the image: all 0.
    Rgba Pixel(int x, int y) const { return PixelFromTop(x, height - 1 - y); }
    // The pixel at column `x` and row `y` counted from the top, as image tools count.
    Rgba PixelFromTop(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace Tessaly::Platform
