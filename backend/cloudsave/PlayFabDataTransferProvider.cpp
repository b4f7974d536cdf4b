/*
 * Turns a repository's folder and key into a local path and a dotted entry name, and an entry name
 * back into a path. The writer uses the first direction and the reader the second, so both must
 * agree on the same file for a download to land where the upload came from.
 */
#include "backend/cloudsave/PlayFabDataTransferProvider.h"

#include <algorithm>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Swishvale::Backend {

const std::vector<std::string>& PlayFabDataTransferProvider::Folders() {
    static const std::vector<std::string> FOLDERS = {"Data/Common/"};
    return FOLDERS;
}

std::string PlayFabDataTransferProvider::Collection(const std::string& folder) {
    // The last character is cut without a look at it, so a folder must end in its slash:
    // "Data/Common" would become "Data.Commo".
    std::string collection = folder.empty() ? folder : folder.substr(0, folder.size() - 1);
    std::replace(collection.begin(), collection.end(), '/', '.');
    return collection;
}

std::string PlayFabDataTransferProvider::EntryName(const std::string& folder, const std::string& key) {
    return Collection(folder) + "." + key;
}

std::string PlayFabDataTransferProvider::UploadFilePath(const std::string& folder, const std::string& key) {
    return Platform::DataFolder::Join(folder + key + ".json");
}

std::string PlayFabDataTransferProvider::DownloadFilePath(const std::string& entryName) {
    std::string relative = entryName;
    // Every dot becomes a slash, so the round trip holds only for keys without dots.
    std::replace(relative.begin(), relative.end(), '.', '/');
    return Platform::DataFolder::Join(relative + ".json");
}

std::string PlayFabDataTransferProvider::StripWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // Taking the next character along keeps an escaped quote from ending the string, so
            // spaces after it survive.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];  // an escaped character belongs to the string
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') {
            out += c;
        }
    }
    return out;
}

std::string PlayFabDataTransferProvider::ReadUploadText(const std::string& folder, const std::string& key) {
    return StripWhitespace(Platform::AtomicFile::ReadText(UploadFilePath(folder, key)).value_or(""));
}

}  // namespace Tessaly::Swishvale::Backend
