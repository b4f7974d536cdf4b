/*
 * Finds read-only text assets by a path without extension and returns their text. Load looks in a
 * table of replacement texts first and turns to the disk only when the path has no entry there;
 * Resolve then checks the path and picks the file. The root and the table last for the whole
 * process, and both are emptied by the process reset.
 */
#include "platform/storage/TextAssets.h"

#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/storage/AtomicFile.h"

#ifndef SWISHVALE_DATA_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define SWISHVALE_DATA_DIR "data"
#endif

namespace Tessaly::Platform {
namespace {

std::string& RootSlot() {
    static std::string root;
    return root;
}

const ProcessReset::Registrar resetRoot{"TextAssets.Root", [] { RootSlot().clear(); }};

// Asset path -> the text read in place of its file.
std::map<std::string, std::string, std::less<>>& Replacements() {
    // The transparent comparison lets a string_view be looked up without building a string.
    static std::map<std::string, std::string, std::less<>> replacements;
    return replacements;
}

const ProcessReset::Registrar resetReplacements{"TextAssets.Replacements", [] { Replacements().clear(); }};

}  // namespace

void TextAssets::SetRoot(const std::string& path) {
    RootSlot() = path;
}

std::string TextAssets::Root() {
    // An empty slot means the built-in folder, which is why the reset only has to clear it.
    return RootSlot().empty() ? ShippedRoot() : RootSlot();
}

std::string TextAssets::ShippedRoot() {
    return SWISHVALE_DATA_DIR;
}

bool TextAssets::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes. At the
    // last part, end equals the size, and start then steps past it to finish the loop.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> TextAssets::Resolve(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("[TextAssets] - Load: refused a path outside the assets (Path: {0})", path);
        return std::nullopt;
    }
    const std::string base = Root() + "/" + std::string(path);
    // The order decides when several exist: "x.json" wins over "x.txt", and the bare name comes
    // last. Folders are passed over, and the error code keeps a failed lookup from throwing.
    for (const char* extension : {".json", ".txt", ""}) {
        std::string candidate = base + extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> TextAssets::Load(std::string_view path) {
    if (auto it = Replacements().find(path); it != Replacements().end()) return it->second;
    std::optional<std::string> file = Resolve(path);
    if (!file) return std::nullopt;
    return AtomicFile::ReadText(*file);
}

bool TextAssets::Exists(std::string_view path) {
    // Mirrors the order in Load, so a replaced asset exists even without a file.
    if (Replacements().find(path) != Replacements().end()) return true;
    return Resolve(path).has_value();
}

void TextAssets::Replace(std::string_view path, std::string text) {
    Replacements().insert_or_assign(std::string(path), std::move(text));
}

bool TextAssets::ReplaceFromFile(std::string_view path, const std::string& file, std::string& error) {
    std::error_code fileError;
    // Turns away folders and devices before any attempt to read them.
    if (!std::filesystem::is_regular_file(file, fileError)) {
        error = "'" + file + "' is no readable file";
        return false;
    }
    std::optional<std::string> text = AtomicFile::ReadText(file);
    if (!text) {
        error = "'" + file + "' cannot be read";
        return false;
    }
    Replace(path, std::move(*text));
    return true;
}

}  // namespace Tessaly::Platform
