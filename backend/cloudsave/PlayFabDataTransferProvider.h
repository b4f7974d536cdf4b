#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessaly::Swishvale::Backend {

// How a player repository's file and its user-data entry name each other. The names are
// binding: the backend keeps what earlier uploads stored under them.
class PlayFabDataTransferProvider {
public:
    PlayFabDataTransferProvider() = delete;

    // The repository folders mirrored to the backend.
    static const std::vector<std::string>& Folders();
    // "Data/Common/" -> "Data.Common".
    static std::string Collection(const std::string& folder);
    // "Data.Common.AppState".
    static std::string EntryName(const std::string& folder, const std::string& key);
    // The repository's own file inside the persistent data folder.
    static std::string UploadFilePath(const std::string& folder, const std::string& key);
    // The file an entry downloads into: its dots become folders, then ".json".
    static std::string DownloadFilePath(const std::string& entryName);
    // The text with every run of whitespace outside JSON strings removed.
    static std::string StripWhitespace(std::string_view text);
    // The stripped text of a repository's file; empty when the file is missing.
    static std::string ReadUploadText(const std::string& folder, const std::string& key);
};

}  // namespace Tessaly::Swishvale::Backend
