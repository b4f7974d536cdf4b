#pragma once

#include <functional>

#include "ui/assets/AddressableAssetEventArgs.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// What the resource service tells the loading screen (AppLoadingView and its progress view)
// while the asset groups download. The init scene's view implements it; the service asks
// for the current one each time (IResourceServiceListener::LoadingView).
class IAssetLoadingView {
public:
    virtual ~IAssetLoadingView() = default;

    // A download has begun: the screen switches to its download layout.
    virtual void SetStateToDownload() = 0;
    // The progress bar, 0..1 (not clamped).
    virtual void SetLoadingProcessInfo(float processValue) = 0;
    // Megabytes per second, shown followed by " mb/s".
    virtual void SetDownloadSpeedLoadingProcessInfo(float downloadSpeed) = 0;
    // Every download has ended and some groups could not be brought onto the device. The
    // screen shows it with a retry that calls `retry` (which downloads those groups again).
    virtual void ShowAssetDownloadFailed(const Addressables::AssetDownloadsFailedEventArgs& e,
                                         std::function<void()> retry) = 0;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
