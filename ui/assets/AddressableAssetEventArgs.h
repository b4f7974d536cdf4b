#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/KEventArgs.h"
#include "platform/assets/AssetKind.h"

// The records of the asset layer's events, shared by the provider, the groups, the adapter
// and the resource service.
namespace Tessaly::Swishvale::Infrastructure::Addressables {

// One download of one kind of one group has started. The provider sets only the key; the
// adapter raises it again with its package counter (always 0) and the package total.
struct AssetDownloadStartedEventArgs : Core::KEventArgs {
    AssetDownloadStartedEventArgs() = default;
    explicit AssetDownloadStartedEventArgs(std::string mainKey, std::int32_t currentPackNo = 0,
                                           std::int32_t totalPackCount = 0)
        : MainKey(std::move(mainKey)), CurrentPackNo(currentPackNo), TotalPackCount(totalPackCount) {}

    std::string MainKey;
    std::int32_t CurrentPackNo = 0;
    std::int32_t TotalPackCount = 0;
};

// Bytes received so far. From the provider, once a frame per running download: its key and
// that download's own bytes (TotalDownloadSize stays 0). From the adapter, every 0.1 s: no
// key, the bytes of every group summed and the total fixed at start-up.
struct AssetDownloadProgressEventArgs : Core::KEventArgs {
    AssetDownloadProgressEventArgs() = default;
    AssetDownloadProgressEventArgs(std::string mainKey, std::int64_t totalDownloadSize,
                                   std::int64_t totalDownloadedBytes)
        : MainKey(std::move(mainKey)),
          TotalDownloadSize(totalDownloadSize),
          TotalDownloadedBytes(totalDownloadedBytes) {}

    std::string MainKey;
    std::int64_t TotalDownloadSize = 0;     // bytes
    std::int64_t TotalDownloadedBytes = 0;  // bytes
};

// The adapter's speed report, once a second.
struct AssetDownloadSpeedUpdatedEventArgs : Core::KEventArgs {
    AssetDownloadSpeedUpdatedEventArgs() = default;
    explicit AssetDownloadSpeedUpdatedEventArgs(float downloadByteSpeed)
        : DownloadByteSpeed(downloadByteSpeed) {}

    float DownloadByteSpeed = 0.0f;  // bytes per second
};

// One download has all its bytes.
struct AssetDownloadCompletedEventArgs : Core::KEventArgs {
    AssetDownloadCompletedEventArgs() = default;
    explicit AssetDownloadCompletedEventArgs(std::string mainKey) : MainKey(std::move(mainKey)) {}

    std::string MainKey;
};

// One download ended without its bytes: the store failed it, or it received nothing for
// the provider's stall time. The kind tells the group which of its downloads to try again.
struct AssetDownloadFailedEventArgs : Core::KEventArgs {
    AssetDownloadFailedEventArgs() = default;
    AssetDownloadFailedEventArgs(std::string mainKey, Platform::AssetKind type, std::string error)
        : MainKey(std::move(mainKey)), Type(type), Error(std::move(error)) {}

    std::string MainKey;
    Platform::AssetKind Type = Platform::AssetKind::Sprite;
    std::string Error;
};

// A group has every kind on the device.
struct AssetGroupInitializedEventArgs : Core::KEventArgs {
    explicit AssetGroupInitializedEventArgs(std::string mainKey) : MainKey(std::move(mainKey)) {}

    const std::string MainKey;
};

// A group has no download running any more and at least one of them failed; the first
// failure's reason.
struct AssetGroupDownloadFailedEventArgs : Core::KEventArgs {
    AssetGroupDownloadFailedEventArgs(std::string mainKey, std::string error)
        : MainKey(std::move(mainKey)), Error(std::move(error)) {}

    std::string MainKey;
    std::string Error;
};

// One group that could not be brought onto the device, and why.
struct AssetGroupFailure {
    std::string MainKey;
    std::string Error;

    bool operator==(const AssetGroupFailure&) const = default;
};

// Every group has either arrived or failed, and some failed: the loading screen offers a
// retry (ResourceService::RetryDownload) that downloads the failed groups again.
struct AssetDownloadsFailedEventArgs : Core::KEventArgs {
    AssetDownloadsFailedEventArgs() = default;
    explicit AssetDownloadsFailedEventArgs(std::vector<AssetGroupFailure> failedGroups)
        : FailedGroups(std::move(failedGroups)) {}

    std::vector<AssetGroupFailure> FailedGroups;  // in registration order
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
