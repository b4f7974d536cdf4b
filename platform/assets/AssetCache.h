#pragma once

#include <string>

#include "platform/assets/AssetLocation.h"

namespace Tessaly::Platform {

// The device's cache of downloaded remote assets: one small record file per asset at
// <folder>/<group>/<kind name>/<name>.json, written atomically when the asset's last byte
// has arrived. The game ships no art, so the record stands for the asset's bytes: it holds
// the asset's key and byte size, and a record whose size differs from the catalogue's (a
// newer catalogue) counts as missing. The folder defaults to <data folder>/AssetCache.
class AssetCache {
public:
    static constexpr const char* FOLDER_NAME = "AssetCache";

    // An empty folder means the default under the data folder, looked up on every use, so
    // a change of data folder moves the cache with it.
    void SetFolder(std::string folder) { _folder = std::move(folder); }
    std::string Folder() const;

    // Whether the asset's record is there and matches the location's byte size.
    bool Has(const AssetLocation& location) const;
    // Writes the asset's record; false (with a log line) when it cannot be written.
    bool Store(const AssetLocation& location) const;
    void Remove(const AssetLocation& location) const;
    // Removes every cached asset.
    void Clear() const;

    std::string PathOf(const AssetLocation& location) const;

private:
    std::string _folder;
};

}  // namespace Tessaly::Platform
