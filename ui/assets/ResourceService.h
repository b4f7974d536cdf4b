#pragma once

#include <memory>
#include <set>
#include <string>

#include "framework/core/KEventHandler.h"
#include "platform/core/Log.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "ui/assets/AddressableAssetAdapter.h"
#include "ui/assets/AddressableAssetEventArgs.h"
#include "ui/assets/IResourceServiceListener.h"
#include "ui/assets/KResourceService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// The game's one entry point to its assets, the service container's `Resource`. It registers
// the thirteen asset groups, starts their download once at start-up, passes progress and
// speed to the loading screen, tells the app controller when the tutorial group and when
// every group is on the device (or that some could not be downloaded), loads and releases
// the groups a scene needs, and hands out assets by group key and asset name. Resources by
// name for the model-view-controller factory come from the inherited prepared list.
//
// Scene-placed: a service behaviour that the container builds, begins and ends. Loads are
// routines: co_await them inside a routine, or start them on a host that lives as long as
// the wait (the service, KMono).
class ResourceService : public Tessaly::Services::Resource::KResourceService {
public:
    // Raised once, when every group is on the device.
    Core::KEventHandler<> OnResourcesReadyEvent;
    // Raised when the downloads ended with failures; RetryDownload tries those groups again.
    Core::KEventHandler<Addressables::AssetDownloadsFailedEventArgs> OnResourcesDownloadFailedEvent;

    // Every group is on the device; stays true for the rest of the service's life.
    bool IsReady() const { return _isReady; }

    // The links to the rest of the app; set them before Init.
    // Who hears of downloads, readiness and failures (the root controller in the game).
    void SetListener(Platform::Weak<IResourceServiceListener> listener) { _listener = std::move(listener); }

    // Registers the groups and starts the download. Once, when the launch chain's bar is at
    // 1.0; a second call is refused.
    void Init();
    // Downloads the failed groups again after a failure report. False when nothing failed.
    bool RetryDownload();

    // Loads the group unless it is loaded already, then logs "(ResourceService - <key> Loaded.)".
    // Virtual for tests, which hold the loads to watch what waits for them.
    virtual Platform::Routine LoadGroup(std::string mainKey);
    // Releases the group when it is loaded.
    void ReleaseGroup(const std::string& mainKey);
    void ReleaseAllGroups();

    // The asset of TAsset's kind (Platform::Sprite, SpriteAtlas, ObjectTemplateAsset,
    // Material) from a loaded group, or nullptr with a line.
    template <typename TAsset>
    std::shared_ptr<const TAsset> GetAsset(const std::string& mainKey, const std::string& assetName) const {
        if (!_resourceAdapter) {
            LogNoAdapter("GetAsset", mainKey);
            return nullptr;
        }
        return _resourceAdapter->template GetAsset<TAsset>(mainKey, assetName);
    }

    // The adapter made by the begin hook; nullptr before it.
    Addressables::AddressableAssetAdapter* Adapter() const { return _resourceAdapter.get(); }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;

private:
    static Platform::Routine LoadGroupRoutine(Platform::Weak<ResourceService> self, std::string mainKey);

    void AddGroups();
    void SubscribeAdapter();
    void OnAssetDownloadStarted(Core::KEventSender sender,
                                const Addressables::AssetDownloadStartedEventArgs& e);
    void OnAssetDownloadProgress(Core::KEventSender sender,
                                 const Addressables::AssetDownloadProgressEventArgs& e);
    void OnAssetDownloadSpeedUpdated(Core::KEventSender sender,
                                     const Addressables::AssetDownloadSpeedUpdatedEventArgs& e);
    void OnAssetGroupInitialized(Core::KEventSender sender,
                                 const Addressables::AssetGroupInitializedEventArgs& e);
    void OnAdapterReady(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnAdapterDownloadFailed(Core::KEventSender sender,
                                 const Addressables::AssetDownloadsFailedEventArgs& e);

    // The loading screen, or nullptr (silently when none exists, with one line when unlinked).
    IAssetLoadingView* LoadingView();
    // The service container's timer service, or nullptr.
    Tessaly::Services::Timer::KTimerService* TimerService();
    // One information line per missing link, the first time it is needed.
    void LogMissingLink(const char* link, const char* operation);
    static void LogNoAdapter(const char* operation, const std::string& mainKey);

    std::unique_ptr<Addressables::AddressableAssetAdapter> _resourceAdapter;
    Platform::Subscriptions _subscriptions;
    bool _isReady = false;
    Platform::Weak<IResourceServiceListener> _listener;
    std::set<std::string> _unlinkedLogged;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
