/*
 * Keeps each key's text in one file below the data folder. Read, write and set-aside take a key
 * relative to that folder and resolve it through GetFullPath, while delete expects a finished
 * path. Failures come back as a state or a bool, and a repository decides from them whether to use
 * its default or refuse to save.
 */
#include "framework/data/KDataProviderPath.h"

#include <filesystem>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Data {

namespace fs = std::filesystem;
using Platform::AtomicFile;
using Platform::Log;

// The slash is added here, so a key needs none in front and may hold folders: "Box/Stats" with
// ".json" gives "<data folder>/Box/Stats.json".
std::string KDataProviderPath::GetFullPath(const std::string& key, const std::string& extension) {
    return Platform::DataFolder::Path() + "/" + key + extension;
}

KDataProviderReadResult KDataProviderPath::OnRead(const std::string& key, const std::string& extension) {
    KDataProviderReadResult result;
    result.Key = GetFullPath(key, extension);
    // With an error_code the file query answers false instead of throwing, so a failed query ends
    // as Fail_WrongKey, as does a folder of that name.
    std::error_code error;
    std::optional<std::string> text;
    if (fs::is_regular_file(result.Key, error)) text = AtomicFile::ReadText(result.Key);
    if (!text) {
        Log::Warning("[KDataProviderPath]: OnRead - Wrong key! (Key: {0})", result.Key);
        result.State = KDataProviderReadState::Fail_WrongKey;
        return result;
    }
    result.Data = std::move(*text);
    result.State = KDataProviderReadState::Success;
    return result;
}

KDataProviderWriteResult KDataProviderPath::OnWrite(const std::string& key, const std::string& data,
                                                    const std::string& extension) {
    KDataProviderWriteResult result;
    result.Key = GetFullPath(key, extension);
    result.Data = data;
    if (fs::path(result.Key).parent_path().empty()) {
        Log::Warning("[KDataProviderPath]: OnWrite - DirectoryNotFound! (Key: {0})", result.Key);
        result.State = KDataProviderWriteState::DirectoryNotFound;
        return result;
    }
    // The atomic write creates the missing folders and keeps the old file on any failure.
    result.State = AtomicFile::WriteText(result.Key, data) ? KDataProviderWriteState::Success
                                                           : KDataProviderWriteState::WriteFailed;
    return result;
}

void KDataProviderPath::OnDelete(const std::string& key) {
    std::error_code error;
    const fs::path file(key);
    // A path whose parent is not an existing folder is skipped silently; that includes a bare file
    // name, whose parent is empty.
    if (fs::is_directory(file.parent_path(), error)) AtomicFile::Remove(key);
}

bool KDataProviderPath::OnSetAside(const std::string& key, const std::string& extension,
                                   const std::string& suffix) {
    const std::string file = GetFullPath(key, extension);
    std::error_code error;
    if (!fs::exists(file, error)) return true;
    std::optional<std::string> text = AtomicFile::ReadText(file);
    // False makes the repository block its later saves, which keeps the unread file from being
    // overwritten.
    if (!text) {
        Log::Error("[KDataProviderPath]: OnSetAside - cannot read (Key: {0})", file);
        return false;
    }
    // Copies rather than renames, so the original stays in place: "Stats.json" with ".corrupt"
    // also gives "Stats.json.corrupt".
    return AtomicFile::WriteText(file + suffix, *text);
}

}  // namespace Tessaly::Data
