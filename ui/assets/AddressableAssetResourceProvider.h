#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetLocation.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/DownloadOperation.h"
#include "platform/assets/LoadOperation.h"
#include "platform/core/Lifetime.h"
#include "platform/routines/Routine.h"
#include "ui/assets/AddressableAssetEventArgs.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// Every call the asset groups make to the platform's asset store, and the download events
// of all groups. The adapter makes one and shares it; groups tell its events apart by the
// key they carry. Main thread only.
//
// The store answers location look-ups and download sizes at once, so those "Async"
// operations return their answer; downloads and loads take frames and hand back the
// store's operation, which a routine waits on.
class AddressableAssetResourceProvider : public Platform::Trackable {
public:
    // A running download that receives no bytes for this long (unscaled seconds) is given
    // up as failed, so a stalled connection cannot hold the loading screen for ever.
    static constexpr double DOWNLOAD_STALL_SECONDS = 15.0;

    Core::KEventHandler<AssetDownloadStartedEventArgs> OnAssetDownloadStartedEvent;
    Core::KEventHandler<AssetDownloadProgressEventArgs> OnAssetDownloadProgressEvent;
    Core::KEventHandler<AssetDownloadCompletedEventArgs> OnAssetDownloadCompletedEvent;
    Core::KEventHandler<AssetDownloadFailedEventArgs> OnAssetDownloadFailedEvent;

    // The locations of `kind` filed under the label (or under all the labels), in catalogue
    // order; an error instead when the store has no catalogue.
    Platform::AssetLocationList LoadResourceLocationsAsync(const std::string& label,
                                                           Platform::AssetKind kind) const;
    Platform::AssetLocationList LoadResourceLocationsAsync(const std::vector<std::string>& labels,
                                                           Platform::AssetKind kind) const;

    // Bytes still to download for the locations; 0 when everything is on the device.
    std::int64_t GetDownloadSizeAsync(const std::vector<Platform::AssetLocation>& locations) const;

    // Downloads what the locations still miss and reports it through the three download
    // events (or the failed one), from a frame routine on the routine host (KMono). The
    // started event is raised before this returns. The groups do not wait on the answer.
    Platform::DownloadHandle DownloadResourceAsync(const std::vector<Platform::AssetLocation>& locations,
                                                   const std::string& mainKey);
    // Raises started, then one progress event per frame until the bytes are complete, then
    // completed; or failed, when the store fails the download or no byte arrives for
    // DOWNLOAD_STALL_SECONDS. Ends early, raising nothing more, once the provider is gone.
    static Platform::Routine DownloadResourceRoutine(
        Platform::Weak<AddressableAssetResourceProvider> provider, Platform::DownloadHandle operation,
        std::string mainKey, Platform::AssetKind kind);

    // Loads that complete on a later frame. The callback (may be empty) runs once per loaded
    // asset, in order, just before the operation is done.
    // The first asset of `kind` filed under `key`; a load of nothing when there is none.
    Platform::LoadHandle LoadAssetAsync(const std::string& key, Platform::AssetKind kind);
    Platform::LoadHandle LoadAssetAsync(const Platform::AssetLocation& location);
    // The assets of `kind` filed under every one of `keys`.
    Platform::LoadHandle LoadAssetsAsync(const std::vector<std::string>& keys, Platform::AssetKind kind,
                                         Platform::AssetStore::AssetCallback callback);
    Platform::LoadHandle LoadAssetsAsync(const std::vector<Platform::AssetLocation>& locations,
                                         Platform::AssetStore::AssetCallback callback);

    // Gives loaded assets back to the store.
    void Release(const Platform::AssetPtr& asset);
    void Release(const std::vector<Platform::AssetPtr>& assets);
    // Drops the device's cached downloads of the locations.
    void Clear(const std::vector<Platform::AssetLocation>& locations);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
