#pragma once

#include <string>

namespace Tessaly::Platform {

// The player's persistent data folder: repositories' files, the settings store, logs.
// The game's --data-dir sets it; otherwise $XDG_DATA_HOME/swishvale, or
// ~/.local/share/swishvale when that variable is unset. Main thread only.
class DataFolder {
public:
    // Uses this folder from now on (relative paths are kept relative); trailing slashes
    // are dropped. An empty path goes back to the default.
    static void Set(const std::string& path);
    // Back to the default folder.
    static void UseDefault();

    // The folder, without trailing slash. It is opened on first use after each change:
    // created when missing, and cleared of the temporary files of interrupted atomic writes.
    // A folder that cannot be created is logged and the path is still answered.
    static std::string Path();

    // A file or folder inside the data folder: Path() + "/" + relative.
    static std::string Join(const std::string& relative);

    // Counts every change of folder, so holders of loaded files can notice one.
    static unsigned Generation();

    // The default folder as the environment gives it, without creating it.
    static std::string DefaultPath();
};

}  // namespace Tessaly::Platform
