#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// The read-only text assets shipped with the game (the repositories' defaults under
// "Data/Common/" and "Data/Config/", catalogues...). They live in the repository's data/
// folder (fixed at build time); tests and tools may point elsewhere.
// Main thread only.
class TextAssets {
public:
    // The folder assets are looked up in; an empty path goes back to the built-in one.
    static void SetRoot(const std::string& path);
    static std::string Root();
    // The repository's data folder this build was made from, whatever the root is now.
    static std::string ShippedRoot();

    // The asset at this path, given without extension ("Data/Common/AppState"): the first of
    // path + ".json", path + ".txt" and the bare path that exists. Nothing when none exists.
    // A path that could leave the root (absolute, "..", backslashes, empty) is refused with
    // an error line.
    static std::optional<std::string> Load(std::string_view path);

    // Whether Load would find something, without reading it.
    static bool Exists(std::string_view path);

    // True for a relative path that stays inside the root.
    static bool IsSafePath(std::string_view path);

    // For the rest of the run, the asset at this path (as Load takes it) reads this text in
    // place of its file: a developer build's configuration tried without rebuilding.
    static void Replace(std::string_view path, std::string text);
    // Replace with the text of a regular file; false, with the reason in error, when the file
    // cannot be read (nothing is replaced then).
    static bool ReplaceFromFile(std::string_view path, const std::string& file, std::string& error);

private:
    static std::optional<std::string> Resolve(std::string_view path);
};

}  // namespace Tessaly::Platform
