#pragma once

#include <string>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetKind.h"
#include "platform/json/Json.h"
#include "platform/storage/TempFolder.h"

namespace Tessaly::Platform::Testing {

// A small catalogue: one local group, two remote groups (Court_2 has sprites only), and the
// label "Icons" on one sprite of each of two groups.
inline const char* const TEST_CATALOGUE = R"({
  "version": 1,
  "groups": [
    {"key": "Local", "remote": false,
     "spriteAtlases": [{"name": "Atlas_Props", "bytes": 1000, "sprites": [
        {"name": "Ball", "size": [128, 128], "shape": "circle"},
        {"name": "Hoop", "size": [256, 96]},
        {"name": "Net", "size": [224, 160], "label": "net"}]}],
     "sprites": [{"name": "Icon_Coin", "bytes": 100, "size": [96, 96], "labels": ["Icons"]},
                 {"name": "Icon_Gem", "bytes": 100, "size": [96, 64]}],
     "objectTemplates": [{"name": "LobbyView", "bytes": 500}],
     "materials": [{"name": "Material_Ring", "bytes": 50, "floats": {"_Arc2": 360}}]},
    {"key": "Court_1", "remote": true,
     "spriteAtlases": [{"name": "Atlas_Court_1", "bytes": 3000, "sprites": [{"name": "Floor", "size": [64, 64]}]}],
     "sprites": [{"name": "Logo", "bytes": 2000, "size": [64, 64], "labels": ["Icons"]}],
     "objectTemplates": [{"name": "GameplayView_1", "bytes": 500}],
     "materials": []},
    {"key": "Court_2", "remote": true,
     "sprites": [{"name": "Logo2", "bytes": 1000, "size": [64, 64]}]}
  ]
})";

// Writes the source manifest of every remote group of `catalog` below `folder`, as the
// shipped data's generator does.
inline void WriteSourceManifests(const AssetCatalog& catalog, const TempFolder& folder,
                                 const std::string& below) {
    for (const AssetGroupEntry& group : catalog.Groups()) {
        if (!group.remote) continue;
        Json assets = Json::array();
        for (AssetKind kind : ASSET_KINDS)
            for (const AssetEntry& entry : group.Assets(kind))
                assets.push_back({{"kind", std::string(AssetKindName(kind))},
                                  {"name", entry.location.name},
                                  {"bytes", entry.location.bytes}});
        Json manifest = {{"group", group.key}, {"assets", assets}};
        folder.Write(below + "/" + group.key + "/manifest.json", DumpJson(manifest, 2));
    }
}

}  // namespace Tessaly::Platform::Testing
