#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetLocation.h"

namespace Tessaly::Platform {

// One asset as the catalogue lists it: where it is, its labels and the content a load gives.
struct AssetEntry {
    AssetLocation location;
    // The group key first (every asset carries it), then the entry's own "labels".
    std::vector<std::string> labels;
    Asset::Content content;

    bool HasLabel(std::string_view label) const;
};

// One addressable asset group: its key, whether it is downloaded, and its assets by kind.
struct AssetGroupEntry {
    std::string key;
    bool remote = false;
    std::array<std::vector<AssetEntry>, ASSET_KINDS.size()> assets;  // indexed by AssetKind

    const std::vector<AssetEntry>& Assets(AssetKind kind) const {
        return assets[static_cast<std::size_t>(kind)];
    }
    std::int64_t Bytes(AssetKind kind) const;
    std::int64_t TotalBytes() const;
};

// The asset catalogue: every group, in the file's order, with every asset and its byte size.
// The shipped one is data/assets/catalog.json (written by data/assets/generate_catalog.py):
//
//   {"version": 1, "groups": [{"key": "Court_1", "remote": true,
//     "spriteAtlases":   [{"name", "bytes", "sprites": [{"name", "size": [w, h], "shape"?, "label"?}]}],
//     "sprites":         [{"name", "bytes", "size": [w, h], "shape"?, "label"?}],
//     "objectTemplates": [{"name", "bytes"}],
//     "materials":       [{"name", "bytes", "floats": {"name": value}}]}]}
//
// Every asset carries its group key as a label, plus any in its own "labels". A remote
// group's source is remote/<group>/manifest.json: {"group", "assets": [{"kind", "name", "bytes"}]}.
class AssetCatalog {
public:
    // The catalogue in `text`, or nothing with the reason in `error` ("<origin>: groups[2]
    // \"Lobby\": sprites[0]: ..."). Unknown members are refused, so a misspelt kind cannot
    // silently empty a group. Never throws.
    static std::optional<AssetCatalog> Parse(std::string_view text, std::string_view origin,
                                             std::string* error);
    // The catalogue in the file at `path`; a missing file is an error like a malformed one.
    static std::optional<AssetCatalog> ReadFile(const std::string& path, std::string* error);

    int Version() const { return _version; }
    const std::vector<AssetGroupEntry>& Groups() const { return _groups; }
    const AssetGroupEntry* FindGroup(std::string_view key) const;
    const AssetEntry* Find(std::string_view group, AssetKind kind, std::string_view name) const;
    const AssetEntry* Find(const AssetLocation& location) const {
        return Find(location.group, location.kind, location.name);
    }

    // Every asset of `kind` that carries all of `labels`, groups in catalogue order and each
    // group's assets in order. No labels gives no locations.
    std::vector<AssetLocation> Locations(const std::vector<std::string>& labels, AssetKind kind) const;

private:
    struct Index {
        std::size_t group;
        std::size_t entry;
    };

    int _version = 0;
    std::vector<AssetGroupEntry> _groups;
    std::map<std::string, Index, std::less<>> _index;  // by AssetLocation::Key()

    friend class AssetCatalogReader;
};

}  // namespace Tessaly::Platform
