#pragma once

#include <string>

namespace Tessaly::Services::Resource {

// One resource of the prepared list: a file below the collection's root.
struct KResourceData {
    std::string Type;  // the file extension with its dot: ".template"
    std::string Name;  // the file name without extension; the look-up key
    std::string Path;  // the folder below the root, no leading separator; empty at the root

    // Name at the root, else Path + "/" + Name: what the resources loader is given.
    std::string Location() const { return Path.empty() ? Name : Path + "/" + Name; }

    bool operator==(const KResourceData&) const = default;
};

}  // namespace Tessaly::Services::Resource
