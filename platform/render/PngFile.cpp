/*
 * Moves pictures between memory and PNG files through libpng's simplified API, four bytes a pixel
 * both ways. Write checks the buffer, encodes to a temporary file and renames it; Read takes the
 * size from the header before it allocates and decodes.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace Tessaly::Platform {

bool PngFile::Write(const std::string& path, const PixelImage& image) {
    // The buffer must hold exactly width * height * 4 bytes, since libpng reads that many: 2 x 3
    // pixels need 24.
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("Screenshot: nothing to write to {0} (the image is empty)", path);
        return false;
    }
    std::error_code ec;
    std::filesystem::path target(path);
    // A folder that cannot be made shows up as a failed write below, so `ec` is not read here.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temporary = path + ".part";

    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    int ok = png_image_write_to_file(&png, temporary.c_str(), 0, image.rgba.data(), image.width * 4, nullptr);
    if (!ok) {
        Log::Error("Screenshot: could not write {0}: {1}", path, png.message);
        png_image_free(&png);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        Log::Error("Screenshot: could not move the picture to {0}: {1}", path, ec.message());
        // This reuses `ec`, so the rename's message has to be logged first.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

PixelImage PngFile::Read(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        Log::Error("Picture: could not read {0}: {1}", path, png.message);
        png_image_free(&png);
        return {};
    }
    // The format must be set before PNG_IMAGE_SIZE, which depends on it; libpng converts other
    // pixel layouts to it.
    png.format = PNG_FORMAT_RGBA;
    PixelImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // Row stride 0 means tightly packed rows, top row first.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        Log::Error("Picture: could not decode {0}: {1}", path, png.message);
        png_image_free(&png);
        return {};
    }
    return image;
}

}  // namespace Tessaly::Platform
