/*
 * Turns the groups' requests into calls on the current asset store, which is fetched anew for each
 * call. Most requests pass straight through, while a load by key first resolves the key to
 * locations. A download also starts a routine that polls the store's operation once per frame and
 * turns its byte counts into events. That routine holds the provider weakly and owns its copies of
 * the key and kind, so it can outlive the call that started it.
 */
#include "ui/assets/AddressableAssetResourceProvider.h"

#include <fmt/format.h>

#include <utility>

#include "framework/core/KExtensions.h"
#include "framework/core/KMono.h"
#include "platform/core/Log.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

using Extensions::KExtensions;
using Platform::AssetKind;
using Platform::AssetLocation;
using Platform::AssetStore;

Platform::AssetLocationList AddressableAssetResourceProvider::LoadResourceLocationsAsync(
    const std::string& label, AssetKind kind) const {
    return AssetStore::Current().Locations(label, kind);
}

Platform::AssetLocationList AddressableAssetResourceProvider::LoadResourceLocationsAsync(
    const std::vector<std::string>& labels, AssetKind kind) const {
    return AssetStore::Current().Locations(labels, kind);
}

std::int64_t AddressableAssetResourceProvider::GetDownloadSizeAsync(
    const std::vector<AssetLocation>& locations) const {
    return AssetStore::Current().DownloadSize(locations);
}

Platform::DownloadHandle AddressableAssetResourceProvider::DownloadResourceAsync(
    const std::vector<AssetLocation>& locations, const std::string& mainKey) {
    // The download is requested first because the routine reads its byte counts as soon as it
    // starts, which is before this method returns.
    Platform::DownloadHandle operation = AssetStore::Current().Download(locations);
    // The kind only labels a failure: a mixed list reports the kind of its first location, and an
    // empty list falls back to Sprite.
    AssetKind kind = locations.empty() ? AssetKind::Sprite : locations.front().kind;
    Platform::Routine routine = DownloadResourceRoutine(Platform::Weak(this), operation, mainKey, kind);
    if (Core::KMono* host = Core::KMono::Instance()) {
        host->StartRoutine(std::move(routine));
    } else {
        // The routine host is made by the app's scene; without it the download still runs,
        // on no host.
        Platform::Log::Info(
            "AddressableAssetResourceProvider: DownloadResourceAsync: KMono is NULL! The download runs "
            "without a routine host. (MainKey: {0})",
            mainKey);
        Platform::Engine::Current().Routines().Start(nullptr, std::move(routine));
    }
    return operation;
}

// The parameters are taken by value because the coroutine has to own them: a reference to the
// caller's key could dangle after the first suspension. Each pass checks for a lost provider, then
// for completion, then for new bytes, then for a failure or stall, and only then reports progress.
Platform::Routine AddressableAssetResourceProvider::DownloadResourceRoutine(
    Platform::Weak<AddressableAssetResourceProvider> provider, Platform::DownloadHandle operation,
    std::string mainKey, AssetKind kind) {
    if (!provider) co_return;
    KExtensions::Raise(provider->OnAssetDownloadStartedEvent, provider.Get(),
                       AssetDownloadStartedEventArgs(mainKey));

    // The stall clock starts here, so a download that never receives its first byte times out too.
    std::int64_t lastBytes = operation->DownloadedBytes();
    double lastByteTime = Platform::Engine::Current().UnscaledTime();
    while (true) {
        // The provider can go away while the routine waits for the next frame, so the weak
        // reference is tested again at the top of each pass.
        if (!provider) co_return;
        // Having nothing left counts as complete, so an operation at 0 of 0 bytes goes from
        // started to completed without a progress event.
        if (operation->TotalBytes() - operation->DownloadedBytes() <= 0) {
            KExtensions::Raise(provider->OnAssetDownloadCompletedEvent, provider.Get(),
                               AssetDownloadCompletedEventArgs(mainKey));
            co_return;
        }
        double now = Platform::Engine::Current().UnscaledTime();
        // Any change in the byte count restarts the stall clock. If the last change was seen at
        // 40.0 s, a pass at 54.9 s goes on and one at 55.0 s gives up, as the limit itself counts
        // as stalled.
        if (operation->DownloadedBytes() != lastBytes) {
            lastBytes = operation->DownloadedBytes();
            lastByteTime = now;
        }
        std::string error;
        if (operation->Failed()) {
            error = operation->Error();
        } else if (now - lastByteTime >= DOWNLOAD_STALL_SECONDS) {
            // The store has no way to cancel a download: a stalled one is left to itself.
            error = fmt::format("no bytes received for {0} s ({1} of {2} bytes)", DOWNLOAD_STALL_SECONDS,
                                operation->DownloadedBytes(), operation->TotalBytes());
        }
        if (!error.empty()) {
            Platform::Log::Warning(
                "AddressableAssetResourceProvider: DownloadResourceRoutine: Key: {0} - {1}: Failed! ({2})",
                mainKey, Platform::AssetKindName(kind), error);
            // The error text is moved into the event here, so the log line that also needs it has
            // to come first.
            KExtensions::Raise(provider->OnAssetDownloadFailedEvent, provider.Get(),
                               AssetDownloadFailedEventArgs(mainKey, kind, std::move(error)));
            co_return;
        }
        KExtensions::Raise(provider->OnAssetDownloadProgressEvent, provider.Get(),
                           AssetDownloadProgressEventArgs(mainKey, 0, operation->DownloadedBytes()));
        co_await Platform::NextFrame();
    }
}

Platform::LoadHandle AddressableAssetResourceProvider::LoadAssetAsync(const std::string& key,
                                                                      AssetKind kind) {
    Platform::AssetLocationList found = AssetStore::Current().Locations(key, kind);
    // The list form of the load is used even for one asset, so a key with no match still gives the
    // caller an operation, made from an empty list.
    std::vector<AssetLocation> first;
    if (!found.locations.empty()) first.push_back(found.locations.front());
    return AssetStore::Current().LoadAssets(std::move(first));
}

Platform::LoadHandle AddressableAssetResourceProvider::LoadAssetAsync(const AssetLocation& location) {
    return AssetStore::Current().LoadAsset(location);
}

Platform::LoadHandle AddressableAssetResourceProvider::LoadAssetsAsync(const std::vector<std::string>& keys,
                                                                       AssetKind kind,
                                                                       AssetStore::AssetCallback callback) {
    Platform::AssetLocationList found = AssetStore::Current().Locations(keys, kind);
    return AssetStore::Current().LoadAssets(std::move(found.locations), std::move(callback), this);
}

// Does no look-up, unlike the overload that takes keys: the caller's locations are loaded as
// given, so a list from LoadResourceLocationsAsync can be used directly.
Platform::LoadHandle AddressableAssetResourceProvider::LoadAssetsAsync(
    const std::vector<AssetLocation>& locations, AssetStore::AssetCallback callback) {
    return AssetStore::Current().LoadAssets(locations, std::move(callback), this);
}

void AddressableAssetResourceProvider::Release(const Platform::AssetPtr& asset) {
    AssetStore::Current().Release(asset);
}

void AddressableAssetResourceProvider::Release(const std::vector<Platform::AssetPtr>& assets) {
    AssetStore::Current().Release(assets);
}

void AddressableAssetResourceProvider::Clear(const std::vector<AssetLocation>& locations) {
    AssetStore::Current().ClearCache(locations);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
