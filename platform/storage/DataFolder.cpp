#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

struct FolderState {
    std::string path;  // empty: the default
    bool created = false;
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

}  // namespace

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return WithoutTrailingSlash(dataHome) + "/swishvale";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return WithoutTrailingSlash(home) + "/.local/share/swishvale";
    std::error_code error;
    return (std::filesystem::temp_directory_path(error) / "swishvale").string();
}

void DataFolder::Set(const std::string& path) {
    FolderState& state = State();
    state.path = WithoutTrailingSlash(path);
    state.created = false;
    ++state.generation;
}

void DataFolder::UseDefault() {
    Set("");
}

std::string DataFolder::Path() {
    FolderState& state = State();
    std::string path = state.path.empty() ? DefaultPath() : state.path;
    if (!state.created) {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error) {
            Log::Error("[DataFolder] - Path: cannot create the data folder (Path: {0}) - {1}", path,
                       error.message());
        } else {
            state.created = true;
            // Writes a crash or a kill cut short leave their temporary files behind; nothing
            // else would ever remove them.
            AtomicFile::RemoveStaleTemporaries(path);
        }
    }
    return path;
}

std::string DataFolder::Join(const std::string& relative) {
    return Path() + "/" + relative;
}

unsigned DataFolder::Generation() {
    return State().generation;
}

}  // namespace Tessaly::Platform
