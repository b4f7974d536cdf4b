#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetLocation.h"
#include "platform/assets/AssetOperation.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// One load of assets into memory, made by AssetStore::LoadAsset or LoadAssets. It completes
// on a later frame: either every asset is loaded (one reference each, given back with
// AssetStore::Release) or none is and the error names the first asset that could not be.
class LoadOperation : public AssetOperation {
public:
    // The loaded assets in the order of the locations; empty until it succeeded.
    const std::vector<AssetPtr>& Assets() const { return _assets; }
    // The first loaded asset, or nullptr.
    AssetPtr First() const { return _assets.empty() ? nullptr : _assets.front(); }
    const std::vector<AssetLocation>& Locations() const { return _locations; }

private:
    friend class AssetStore;

    std::vector<AssetLocation> _locations;
    std::vector<AssetPtr> _assets;
    std::function<void(const AssetPtr&)> _onAsset;
    WeakAny _owner;
    std::string _startError;  // found at the start; reported on the first frame
};

using LoadHandle = std::shared_ptr<LoadOperation>;

}  // namespace Tessaly::Platform
