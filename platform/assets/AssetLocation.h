#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/AssetKind.h"

namespace Tessaly::Platform {

// Where one asset of the catalogue lives: its group, kind and name, with what the store needs
// to know without looking it up again (its byte size and whether its group is remote).
struct AssetLocation {
    std::string group;
    AssetKind kind = AssetKind::Sprite;
    std::string name;
    std::int64_t bytes = 0;
    bool remote = false;

    // "<group>/<kind name>/<name>": unique in a catalogue; used in log lines and errors.
    std::string Key() const { return group + "/" + std::string(AssetKindName(kind)) + "/" + name; }

    bool operator==(const AssetLocation&) const = default;
};

// The answer of a location look-up: the locations in catalogue order, or the reason there
// are none (no catalogue could be loaded). An unknown label is not an error: its list is empty.
struct AssetLocationList {
    std::vector<AssetLocation> locations;
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

}  // namespace Tessaly::Platform
