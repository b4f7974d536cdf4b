/*
 * Finds the font files, opens faces on demand and measures text with them. Load runs first in Face
 * and InstallTextMetrics and remembers its outcome, so callers need no set-up step. Face caches
 * open fonts by boldness and pixel size, and Measure goes through it, falling back to the estimate
 * when it returns null. The object owns the cached faces and closes them itself.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/TextMetrics.h"

namespace Tessaly::Platform {
namespace {

std::string FindFile(const std::vector<std::string>& folders, const char* file) {
    std::error_code ec;
    for (const std::string& folder : folders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / file;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace

Fonts& Fonts::Shared() {
    static Fonts shared(DefaultFolders());
    return shared;
}

std::vector<std::string> Fonts::DefaultFolders() {
    std::vector<std::string> folders;
    // An empty variable counts as unset; a set one goes first and so wins over the system folders.
    if (const char* dir = std::getenv("SWISHVALE_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/local/share/fonts"});
    return folders;
}

Fonts::Fonts(std::vector<std::string> folders) : _folders(std::move(folders)) {}

Fonts::~Fonts() {
    // Faces must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
    // this object's TTF_Init succeeded.
    for (auto& [key, face] : _faces) TTF_CloseFont(face);
    _faces.clear();
    if (_ttfStarted) TTF_Quit();
}

bool Fonts::Load() {
    if (_tried) return _loaded;
    // Set before the search, so a failure is remembered too: later calls return false without
    // searching or logging again.
    _tried = true;
    std::string searched;
    for (const std::string& f : _folders) searched += (searched.empty() ? "" : ", ") + f;
    _regularPath = FindFile(_folders, REGULAR_FILE);
    if (_regularPath.empty()) {
        Log::Error(
            "Fonts: {0} not found in {1}; text will not be drawn (install fonts-dejavu-core or set "
            "SWISHVALE_FONT_DIR)",
            REGULAR_FILE, searched);
        return false;
    }
    _boldPath = FindFile(_folders, BOLD_FILE);
    if (_boldPath.empty())
        Log::Warning("Fonts: {0} not found in {1}; bold text is emboldened", BOLD_FILE, searched);
    if (TTF_Init() != 0) {
        Log::Error("Fonts: SDL_ttf could not start ({0}); text will not be drawn", TTF_GetError());
        return false;
    }
    _ttfStarted = true;
    _loaded = true;
    return true;
}

TTF_Font* Fonts::Face(bool bold, int pixelSize) {
    if (!Load()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = _faces.find(key); it != _faces.end()) return it->second;
    // Emptying the cache closes faces handed out earlier, so a caller must not keep a returned
    // pointer across another call to Face or Measure.
    if (_faces.size() >= MAX_OPEN_FACES) {
        for (auto& [k, face] : _faces) TTF_CloseFont(face);
        _faces.clear();
    }
    bool boldFile = bold && !_boldPath.empty();
    TTF_Font* face = TTF_OpenFont((boldFile ? _boldPath : _regularPath).c_str(), pixelSize);
    if (!face) {
        Log::Error("Fonts: could not open {0} at {1} px: {2}", boldFile ? _boldPath : _regularPath, pixelSize,
                   TTF_GetError());
        return nullptr;
    }
    // The style sticks to the face. Because the key holds the requested boldness, this emboldened
    // copy of the regular file stays apart from the plain one of the same size.
    if (bold && !boldFile) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    _faces[key] = face;
    return face;
}

Vec2 Fonts::Measure(std::string_view plainText, float size, bool bold) {
    if (size <= 0.0f) return {};
    // Faces open at whole sizes only, so the result is scaled back. For 12.4 the face is 12 and
    // the scale about 1.033, turning a width of 60 into 62. Sizes that round to 0 use a 1-pixel
    // face.
    int whole = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* face = Face(bold, whole);
    if (!face) return TextMetrics::Estimate(plainText, size);
    float scale = size / static_cast<float>(whole);
    int w = 0, h = 0;
    if (!plainText.empty()) {
        // The view need not end in a null character, which the C call requires, hence the copy.
        // Empty text skips the call and gives width 0 with a full line height.
        std::string text(plainText);
        if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) w = 0;
    }
    return {static_cast<float>(w) * scale, static_cast<float>(TTF_FontLineSkip(face)) * scale};
}

bool Fonts::InstallTextMetrics() {
    if (!Load()) return false;
    // The callback captures this object, so it must outlive the installed measure. It measures
    // with the regular face.
    TextMetrics::Install([this](std::string_view text, float size) { return Measure(text, size); });
    return true;
}

}  // namespace Tessaly::Platform
