#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLocation.h"
#include "platform/assets/AssetOperation.h"

namespace Tessaly::Platform {

// One download of remote assets into the cache, made by AssetStore::Download. Its byte
// counts move once a frame, by the store's byte budget; assets are written to the cache one
// by one as their bytes complete, so a failed or abandoned download keeps what it finished.
class DownloadOperation : public AssetOperation {
public:
    // Bytes to fetch, fixed when the download started (what was not yet in the cache).
    std::int64_t TotalBytes() const { return _totalBytes; }
    std::int64_t DownloadedBytes() const { return _downloadedBytes; }
    std::int64_t RemainingBytes() const { return _totalBytes - _downloadedBytes; }
    // Downloaded over total, 0 to 1; 1 for a download with nothing to fetch.
    float Progress() const {
        return _totalBytes <= 0 ? 1.0f
                                : static_cast<float>(_downloadedBytes) / static_cast<float>(_totalBytes);
    }
    // The same as a percentage, 0 to 100.
    float Percent() const { return Progress() * 100.0f; }

    // The assets it fetches, in the order their bytes arrive.
    const std::vector<AssetLocation>& Locations() const { return _locations; }

private:
    friend class AssetStore;

    std::vector<AssetLocation> _locations;
    std::int64_t _totalBytes = 0;
    std::int64_t _downloadedBytes = 0;
    std::size_t _nextLocation = 0;      // the first asset not yet in the cache
    std::int64_t _nextLocationEnd = 0;  // downloaded bytes at which that asset is complete
    std::string _sourceError;           // found at the start; reported on the first frame
};

using DownloadHandle = std::shared_ptr<DownloadOperation>;

}  // namespace Tessaly::Platform
