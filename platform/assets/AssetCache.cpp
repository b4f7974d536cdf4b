/*
 * Keeps one JSON record per asset, at a path built from group, kind and name. Store writes the key
 * and byte count, and Has reads them back and compares both with the location it is given.
 */
#include "platform/assets/AssetCache.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {

std::string AssetCache::Folder() const {
    return _folder.empty() ? DataFolder::Join(FOLDER_NAME) : _folder;
}

std::string AssetCache::PathOf(const AssetLocation& location) const {
    return Folder() + "/" + location.group + "/" + std::string(AssetKindName(location.kind)) + "/" +
           location.name + ".json";
}

bool AssetCache::Has(const AssetLocation& location) const {
    std::optional<std::string> text = AtomicFile::ReadText(PathOf(location));
    if (!text) return false;
    std::optional<Json> record = ParseJson(*text);
    if (!record || !record->is_object()) return false;
    auto bytes = record->find("bytes");
    auto key = record->find("key");
    // The type checks come before get, which throws on a value of another type, so a malformed
    // record counts as not cached.
    return bytes != record->end() && bytes->is_number_integer() &&
           bytes->get<std::int64_t>() == location.bytes && key != record->end() && key->is_string() &&
           key->get<std::string>() == location.Key();
}

bool AssetCache::Store(const AssetLocation& location) const {
    Json record = {{"key", location.Key()}, {"bytes", location.bytes}};
    return AtomicFile::WriteText(PathOf(location), DumpJson(record));
}

void AssetCache::Remove(const AssetLocation& location) const {
    AtomicFile::Remove(PathOf(location));
}

void AssetCache::Clear() const {
    std::error_code error;
    // With an error_code the call reports failure instead of throwing; a folder that does not
    // exist is no error.
    std::filesystem::remove_all(Folder(), error);
    if (error)
        Log::Warning("[AssetCache] - Clear: could not remove the cache (Folder: {0}) ({1})", Folder(),
                     error.message());
}

}  // namespace Tessaly::Platform
