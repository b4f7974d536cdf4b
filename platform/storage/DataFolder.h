#pragma once

#include <string>

namespace Tessaly::Platform {

// The player's persistent data folder: repositories' files, the settings store, logs.
// The game's --data-dir sets it; otherwise $XDG_DATA_HOME/swishvale, or
// ~/.local/share/swishvale when that variable is unset. With neither that nor HOME there is
// no folder: the game refuses to start rather than share a fixed name with other users.
// Main thread only.
class DataFolder {
public:
    // Uses this folder from now on. Relative paths are kept relative; trailing slashes and
    // "." parts are dropped, and a path ending in "." or ".." is made absolute, so the folder
    // always has a name of its own for files kept beside it. An empty path goes back to the
    // default.
    static void Set(const std::string& path);
    // Back to the default folder.
    static void UseDefault();

    // Makes the folder ready before anything uses it: created when missing (with each missing
    // folder above it, owner-only), and checked to be a folder the game can write in. False,
    // with a one-line reason naming the folder in `error`, when it cannot be.
    static bool Open(std::string& error);

    // The folder, without trailing slash; empty when there is none. It is opened on first use
    // after each change: created when missing, and cleared of the temporary files of
    // interrupted atomic writes. A folder that cannot be opened is logged and the path is
    // still answered.
    static std::string Path();

    // A file or folder inside the data folder: Path() + "/" + relative; empty when there is
    // no folder, so nothing is ever written at the top of the file system.
    static std::string Join(const std::string& relative);

    // Counts every change of folder, so holders of loaded files can notice one.
    static unsigned Generation();

    // The default folder as the environment gives it, without creating it; empty when
    // neither XDG_DATA_HOME (absolute) nor HOME is set.
    static std::string DefaultPath();

    // Whether the game can keep a file at `path` (`what` names it in the reason, "the backend
    // database"): a regular file, or a missing one whose nearest existing folder above can be
    // written in. A folder, a device such as /dev/null, or a link that never ends is not one.
    // Creates nothing that stays. False with a one-line reason in `error`.
    static bool CheckFile(const std::string& path, const std::string& what, std::string& error);

    // Creates `path` and every missing folder above it, each readable by the owner only;
    // folders already there keep their mode. False with the reason in `error`.
    static bool CreateFolders(const std::string& path, std::string& error);
};

}  // namespace Tessaly::Platform
