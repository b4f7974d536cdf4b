#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace Tessaly::Platform {

// The game's two type faces, DejaVu Sans and DejaVu Sans Bold, opened with SDL_ttf at the
// pixel sizes texts ask for. The files are looked for at run time; when the regular face is
// missing, one log line says so and text is simply not drawn (everything else is).
class Fonts {
public:
    static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
    static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
    // Faces opened at once; past this the cache is emptied and refilled on demand.
    static constexpr std::size_t MAX_OPEN_FACES = 48;

    // The fonts from DefaultFolders(), shared by the window, the screenshots and the text
    // metrics. Lives until the program exits.
    static Fonts& Shared();
    // Where the files are looked for, in order: $SWISHVALE_FONT_DIR when set, then the
    // folders Debian's fonts-dejavu-core and other systems install to.
    static std::vector<std::string> DefaultFolders();

    explicit Fonts(std::vector<std::string> folders);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Finds the files and starts SDL_ttf on the first call; later calls answer the same.
    bool Load();
    const std::string& RegularPath() const { return _regularPath; }
    const std::string& BoldPath() const { return _boldPath; }

    // The face at a whole pixel size (clamped to 1..1024); null when no font could be loaded.
    // Without the bold file, bold is the regular face emboldened.
    TTF_Font* Face(bool bold, int pixelSize);
    // Width and height (line distance) of one line of plain text at `size` pixels; the
    // estimate of TextMetrics when no font is loaded.
    Vec2 Measure(std::string_view plainText, float size, bool bold = false);
    // Makes TextMetrics measure with these fonts (layout then matches what is drawn).
    // False, leaving the estimate in place, when no font is loaded.
    bool InstallTextMetrics();

private:
    std::vector<std::string> _folders;
    bool _tried = false;
    bool _loaded = false;
    bool _ttfStarted = false;
    std::string _regularPath;
    std::string _boldPath;
    std::map<std::pair<bool, int>, TTF_Font*> _faces;
};

}  // namespace Tessaly::Platform
