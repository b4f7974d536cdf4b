#pragma once

#include <string>
#include <vector>

#include "ui/assets/KResourceData.h"

namespace Tessaly::Services::Resource {

// The prepared list of resources the framework's resource service serves by name, unique by
// name. It is data: the app's scene builder fills it (Add), or a tool rebuilds it from the
// files below its root (Load); the running game only reads it.
class KResourceDataCollection {
public:
    static constexpr const char* TYPE_NAME = "KResourceDataCollection";

    // The extensions taken in, in this order: data assets, object templates, ".png", ".jpg",
    // sprite atlases, audio clips, audio mixers.
    static const std::vector<std::string>& DefaultResourceTypes();

    KResourceDataCollection();

    // Below the shipped data folder (Platform::TextAssets::Root()); together they give the root.
    void SetPathAfterAssetsFolder(std::string path) { _pathAfterAssetsFolder = std::move(path); }
    const std::string& PathAfterAssetsFolder() const { return _pathAfterAssetsFolder; }
    std::string RootPath() const;

    // Rebuilds the list from every file below the root (all subfolders, in path order) whose
    // extension is taken in, except the collection's own file; a name already in the list
    // is refused with an error line and the first one stays. False when the root is missing.
    bool Load();
    // Empties the list.
    bool Clear();
    // Adds one record; a name already in the list is refused as Load refuses it.
    bool Add(KResourceData data);

    // The first record of this name (exact comparison), or nullptr.
    const KResourceData* Get(const std::string& resourceName) const;
    int GetCount() const { return static_cast<int>(_resourceDataList.size()); }

private:
    std::vector<std::string> _resourceTypes;
    std::string _pathAfterAssetsFolder;
    std::vector<KResourceData> _resourceDataList;
};

}  // namespace Tessaly::Services::Resource
