#pragma once

#include <string>

#include "platform/render/PixelImage.h"

namespace Tessaly::Platform {

// Reads and writes RGBA PNG files with libpng.
class PngFile {
public:
    // Writes `image` to `path`, creating missing folders. The file is written beside its
    // final name and renamed over it, so a crash never leaves half a picture under `path`.
    // False, with the reason logged, when the image is empty or the file cannot be written.
    static bool Write(const std::string& path, const PixelImage& image);
    // The picture at `path` as 8-bit RGBA; empty, with the reason logged, when it cannot
    // be read.
    static PixelImage Read(const std::string& path);
};

}  // namespace Tessaly::Platform
