/*
 * Decides which folder holds the game's data, makes and checks it on first use, and tells whether
 * a given file could be written. Set only notes the path; Open, Path and Join do the real work
 * through OpenCurrent, which skips it once it has succeeded and repeats it after a failure or
 * another Set. CheckFile and CreateFolders work on the path they are given and leave the shared
 * state alone.
 */
#include "platform/storage/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/storage/AtomicFile.h"

namespace Tessaly::Platform {
namespace {

namespace fs = std::filesystem;

struct FolderState {
    std::string path;  // empty: the default
    bool opened = false;
    // Moves on at each Set, even to the same path, so a reader that kept the old number knows to
    // read again.
    unsigned generation = 0;
};

FolderState& State() {
    static FolderState state;
    return state;
}

// Back to the default by Set, so the generation still moves on and whatever read the last
// folder reads again.
const ProcessReset::Registrar resetDataFolder{"DataFolder", [] { DataFolder::UseDefault(); }};

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "D/." names D, whose database lives beside it as "D-backend.sqlite": without its own last
// name, "D/." + "-backend.sqlite" would land inside D.
std::string Normalized(const std::string& path) {
    if (path.empty()) return path;
    // Normalizing keeps a final slash, so it is cut afterwards: "/data/./save/" becomes
    // "/data/save/" and then "/data/save".
    std::string text = WithoutTrailingSlash(fs::path(path).lexically_normal().string());
    const fs::path name = fs::path(text).filename();
    // With /games/run as the working folder, "." becomes "/games/run" and ".." becomes "/games".
    // Other relative paths stay relative.
    if (name == "." || name == "..") {
        std::error_code failed;
        fs::path absolute = fs::absolute(text, failed);
        if (!failed) text = WithoutTrailingSlash(absolute.lexically_normal().string());
    }
    return text;
}

std::string CurrentPath() {
    const FolderState& state = State();
    return state.path.empty() ? DataFolder::DefaultPath() : state.path;
}

// Whether a new file can be made in the folder, by making one: permission bits say nothing
// to root, and /sys or a read-only mount refuse whoever asks. Empty when it can.
std::string WriteFailure(const std::string& folder) {
    // mkstemp writes the chosen name over the X's, so the string must be writable, and afterwards
    // it holds the name to unlink.
    std::string probe = folder + "/.write-check-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

bool OpenFolder(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "there is no data folder: neither XDG_DATA_HOME nor HOME is set (pass --data-dir DIR)";
        return false;
    }
    if (path == "/") {
        error = "the data folder cannot be / (the backend's database is kept beside the folder)";
        return false;
    }
    std::error_code failed;
    const fs::file_status status = fs::status(path, failed);
    // A path that does not exist also sets the error code, but that case goes on to be created
    // below.
    if (failed && failed != std::errc::no_such_file_or_directory) {
        error = "the data folder " + path + " cannot be opened: " + failed.message();
        return false;
    }
    std::string reason;
    // The status is from before the creation, so a folder made here skips the next check;
    // CreateFolders has already made sure that it is one.
    if (!fs::exists(status) && !DataFolder::CreateFolders(path, reason)) {
        error = "the data folder " + path + " cannot be created: " + reason;
        return false;
    }
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "the data folder " + path + " is not a folder";
        return false;
    }
    if (std::string why = WriteFailure(path); !why.empty()) {
        error = "the data folder " + path + " cannot be written in: " + why;
        return false;
    }
    return true;
}

bool OpenCurrent(std::string& error) {
    FolderState& state = State();
    // Join comes through here for each file name, so the flag spares it the probe file and the
    // sweep. It is set only on success.
    if (state.opened) return true;
    const std::string path = CurrentPath();
    if (!OpenFolder(path, error)) return false;
    state.opened = true;
    // Writes a crash or a kill cut short leave their temporary files behind; nothing else
    // would ever remove them.
    AtomicFile::RemoveStaleTemporaries(path);
    return true;
}

}  // namespace

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG specification asks, and HOME is tried.
    // Cutting the slash first keeps "/data/" from giving a double one.
    if (dataHome != nullptr && dataHome[0] == '/') return WithoutTrailingSlash(dataHome) + "/swishvale";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return WithoutTrailingSlash(home) + "/.local/share/swishvale";
    return {};
}

void DataFolder::Set(const std::string& path) {
    FolderState& state = State();
    state.path = Normalized(path);
    // Nothing on disk is touched yet; clearing the flag makes the next use check the new folder.
    state.opened = false;
    ++state.generation;
}

void DataFolder::UseDefault() {
    Set("");
}

bool DataFolder::Open(std::string& error) {
    return OpenCurrent(error);
}

std::string DataFolder::Path() {
    std::string error;
    // The path is returned even when opening failed, so callers still have to handle errors on the
    // files they open under it.
    if (!OpenCurrent(error)) Log::Error("[DataFolder] - Path: {0}", error);
    return CurrentPath();
}

std::string DataFolder::Join(const std::string& relative) {
    const std::string path = Path();
    // Without a folder the result stays empty, as "/" + relative would name a file in the root
    // folder.
    return path.empty() ? std::string() : path + "/" + relative;
}

unsigned DataFolder::Generation() {
    return State().generation;
}

bool DataFolder::CheckFile(const std::string& path, const std::string& what, std::string& error) {
    const std::string named = what + " " + path;
    std::error_code failed;
    const fs::file_status status = fs::status(path, failed);
    if (failed && failed != std::errc::no_such_file_or_directory) {
        error = named + " cannot be opened: " + failed.message();
        return false;
    }
    if (fs::is_directory(status)) {
        error = named + " is a folder, not a file";
        return false;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = named + " is not a regular file";
        return false;
    }
    // A missing file is fine so far, but one that exists has to be both readable and writable.
    if (fs::exists(status) && ::access(path.c_str(), R_OK | W_OK) != 0) {
        error = named + " cannot be written: " + std::strerror(errno);
        return false;
    }
    // The folder it is in, or the nearest one above that is there: the file's journals are
    // made beside it, and missing folders are made in it.
    fs::path folder = fs::path(path).parent_path();
    // For "/a/b/c.db" with only /a present, /a/b is found missing and the climb stops at /a, where
    // the probe file is then made.
    while (true) {
        // A bare file name, or the top of a relative path, has an empty parent, which stands for
        // the working folder.
        if (folder.empty()) folder = ".";
        const fs::file_status above = fs::status(folder, failed);
        if (failed && failed != std::errc::no_such_file_or_directory) {
            error = named + " cannot be opened: " + failed.message();
            return false;
        }
        if (fs::is_directory(above)) break;
        if (fs::exists(above)) {
            error = named + " cannot be made: " + folder.string() + " is not a folder";
            return false;
        }
        folder = folder.parent_path();
    }
    if (std::string why = WriteFailure(folder.string()); !why.empty()) {
        error = named + " cannot be written in " + folder.string() + ": " + why;
        return false;
    }
    return true;
}

bool DataFolder::CreateFolders(const std::string& path, std::string& error) {
    fs::path made;
    for (const fs::path& part : fs::path(path)) {
        // A trailing slash yields an empty last part, which names no further folder.
        if (part.empty()) continue;
        made /= part;
        // Making first and looking only on failure leaves no gap in which another process could
        // create the folder between check and mkdir. Mode 0700 applies to new folders only;
        // existing ones keep theirs.
        if (::mkdir(made.c_str(), 0700) == 0) continue;
        // Saved because the stat below may overwrite errno before the message is built.
        const int why = errno;
        struct stat there {};
        // stat follows links, so a link to a folder counts as a folder. The root of an absolute
        // path passes here too, as it already exists.
        if (why == EEXIST && ::stat(made.c_str(), &there) == 0 && S_ISDIR(there.st_mode)) continue;
        error =
            why == EEXIST ? made.string() + " is not a folder" : made.string() + ": " + std::strerror(why);
        return false;
    }
    return true;
}

}  // namespace Tessaly::Platform
