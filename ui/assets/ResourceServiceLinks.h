#pragma once

#include <cstdint>
#include <functional>

#include "ui/assets/AddressableAssetEventArgs.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

class IAssetLoadingView;

// What the resource service reaches outside asset loading, set by the owners of those parts
// before Init. An empty link is skipped, with one information line the first time it is
// needed, and the service goes on without it.
struct ResourceServiceLinks {
    // The analytics service's "AssetDownload_Start" ("Start_Time") and "AssetDownload_Finish"
    // ("End_Time"), each given Unix milliseconds, UTC.
    std::function<void(std::int64_t startTime)> AssetDownloadStarted;
    std::function<void(std::int64_t endTime)> AssetDownloadFinished;
    // The app controller: the tutorial group is on the device; every group is.
    std::function<void()> OnTutorialResourcesReady;
    std::function<void()> OnResourcesReady;
    // The app controller: the downloads ended with failures (a retry is offered on the
    // loading screen, and also through ResourceService::RetryDownload).
    std::function<void(const Addressables::AssetDownloadsFailedEventArgs&)> OnResourcesDownloadFailed;
    // The current loading screen (AppLoadingView's Instance), or nullptr while none exists.
    std::function<IAssetLoadingView*()> LoadingView;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
