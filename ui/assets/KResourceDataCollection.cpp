/*
 * Keeps a flat list of resource records, filled by a scan of the folder tree or one record at a
 * time. Both ways go through Add, which asks Get whether the name is taken, so names stay unique.
 * Look-ups search the list from the front.
 */
#include "ui/assets/KResourceDataCollection.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Services::Resource {

namespace fs = std::filesystem;
using Platform::Log;

const std::vector<std::string>& KResourceDataCollection::DefaultResourceTypes() {
    static const std::vector<std::string> types{".asset", ".template", ".png",  ".jpg",
                                                ".atlas", ".clip",     ".mixer"};
    return types;
}

KResourceDataCollection::KResourceDataCollection() : _resourceTypes(DefaultResourceTypes()) {}

std::string KResourceDataCollection::RootPath() const {
    std::string root = Platform::TextAssets::Root();
    return _pathAfterAssetsFolder.empty() ? root : root + "/" + _pathAfterAssetsFolder;
}

bool KResourceDataCollection::Load() {
    const fs::path root(RootPath());
    std::error_code error;
    // Checked before the list is emptied, so a missing root leaves the earlier records in place.
    // With the error code passed in, a failed check reads as false instead of throwing.
    if (!fs::is_directory(root, error)) {
        Log::Error("[{0}]: Root folder is missing! (Path: {1})", TYPE_NAME, root.string());
        return false;
    }
    _resourceDataList.clear();

    // The file system gives no order of its own; path order keeps "the first one found" the
    // same on every machine.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(it->path());
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        std::string type = file.extension().string();
        std::string name = file.stem().string();
        // The comparison is exact, so ".PNG" is not taken in by ".png".
        if (std::find(_resourceTypes.begin(), _resourceTypes.end(), type) == _resourceTypes.end()) continue;
        if (name == TYPE_NAME) continue;
        // The folder is stored relative to the root with forward slashes: ui/shop/Panel.template
        // below the root gives type ".template", name "Panel" and path "ui/shop". A file directly
        // in the root gives ".", which becomes the empty path that Location() expects.
        std::string path = file.parent_path().lexically_relative(root).generic_string();
        if (path == ".") path.clear();
        // Names are compared without folder or type, so a/Icon.png keeps out b/Icon.atlas; the
        // scan goes on after a refusal.
        Add(KResourceData{type, name, path});
    }
    Log::Info("[{0}]: {1} Resources loaded.", TYPE_NAME, _resourceDataList.size());
    return true;
}

bool KResourceDataCollection::Clear() {
    Log::Info("[{0}]:: {1} Resources cleared.", TYPE_NAME, _resourceDataList.size());
    _resourceDataList.clear();
    return true;
}

bool KResourceDataCollection::Add(KResourceData data) {
    if (Get(data.Name) != nullptr) {
        Log::Error("[{0}]: ResourceData is already added! (Name: {1}) (Path: {2})", TYPE_NAME, data.Name,
                   data.Path);
        return false;
    }
    _resourceDataList.push_back(std::move(data));
    return true;
}

// The result points into the vector, so a later Add, Load or Clear can leave it dangling.
const KResourceData* KResourceDataCollection::Get(const std::string& resourceName) const {
    for (const KResourceData& data : _resourceDataList)
        if (data.Name == resourceName) return &data;
    return nullptr;
}

}  // namespace Tessaly::Services::Resource
