#pragma once

#include <cstdint>

#include "ui/assets/AddressableAssetEventArgs.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

class IAssetLoadingView;

// What the resource service reports to outside asset loading: the root controller in the game
// (set when the init scene is built), a recorder in tests. Held weakly by the service; without
// one, each report is skipped with one information line the first time it is needed.
class IResourceServiceListener {
public:
    virtual ~IResourceServiceListener() = default;

    // The analytics service's "AssetDownload_Start" ("Start_Time") and "AssetDownload_Finish"
    // ("End_Time"), each given Unix milliseconds, UTC.
    virtual void AssetDownloadStarted(std::int64_t startTime) = 0;
    virtual void AssetDownloadFinished(std::int64_t endTime) = 0;
    // The tutorial group is on the device; every group is.
    virtual void OnTutorialResourcesReady() = 0;
    virtual void OnResourcesReady() = 0;
    // The downloads ended with failures (a retry is offered on the loading screen, and also
    // through ResourceService::RetryDownload).
    virtual void OnResourcesDownloadFailed(const Addressables::AssetDownloadsFailedEventArgs& e) = 0;
    // The current loading screen, or nullptr while none exists.
    virtual IAssetLoadingView* LoadingView() = 0;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
