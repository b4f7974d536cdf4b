#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelImage.h"

// Screenshots draw their texts with the DejaVu fonts: a screenshot test starts with this, which
// loads them and lays texts out with their metrics, or skips the test where they are missing.
#define SWISHVALE_SKIP_WITHOUT_FONTS()                                            \
    do {                                                                          \
        if (!::Tessaly::Platform::Fonts::Shared().Load())                         \
            GTEST_SKIP() << "DejaVu fonts are not installed (fonts-dejavu-core)"; \
        ::Tessaly::Platform::Fonts::Shared().InstallTextMetrics();                \
    } while (false)

// Checks of screenshots and of what a frame drew, shared by the screenshot tests.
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

// The first command of that kind drawn this frame by an object whose path ends with `path`.
inline const DrawCommand* Drawn(const DrawList& list, const std::string& path,
                                DrawCommand::Kind kind = DrawCommand::Kind::Text) {
    for (const DrawCommand& command : list.Commands())
        if (command.kind == kind && command.source.ends_with(path)) return &command;
    return nullptr;
}

// The screen rectangle a command covers (origin bottom-left).
inline DrawRect Area(const DrawCommand& command) {
    return {command.center.x - command.size.x / 2, command.center.y - command.size.y / 2, command.size.x,
            command.size.y};
}

// Where a test writes its screenshot: $SWISHVALE_SHOT_DIR when set, else the test's temporary
// folder; the process id goes into the name, so the in-order and shuffled runs of a group, which
// run at once, never write one file together.
inline std::string ShotPath(const std::string& name) {
    const char* folder = std::getenv("SWISHVALE_SHOT_DIR");
    const std::string::size_type dot = name.rfind('.');
    const std::string unique =
        dot == std::string::npos ? name + "-" + std::to_string(::getpid())
                                 : name.substr(0, dot) + "-" + std::to_string(::getpid()) + name.substr(dot);
    return (folder != nullptr ? std::string(folder) + "/" : ::testing::TempDir()) + unique;
}

}  // namespace Tessaly::Platform::Testing
