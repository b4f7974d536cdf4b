/*
 * Drives the start-up download of the asset groups and the later loading and releasing of single
 * groups, by way of an adapter that the begin hook creates. Init registers the groups and starts
 * the adapter; after that, control comes back through the adapter's events, whose handlers pass
 * progress to the loading screen and readiness or failure to the listener and to this service's
 * own events. The begin hook has to run before Init, because without an adapter the operations
 * here just log a line and return. Loads run as routines that hold the service weakly.
 */
#include "ui/assets/ResourceService.h"

#include <utility>

#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KTimeUtil.h"
#include "services/infrastructure/TimerService.h"
#include "ui/assets/IAssetLoadingView.h"
#include "ui/assets/MainKey.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

using namespace Addressables;
using Extensions::KExtensions;
using Platform::Log;
using Tessaly::Utilities::KTimeUtil;

// --- life cycle ---

void ResourceService::OnBuild() {}

void ResourceService::OnBegin() {
    // A new begin makes a new adapter with no groups: Init has to run again.
    _resourceAdapter = std::make_unique<AddressableAssetAdapter>([this] { return TimerService(); });
    // The handlers are attached before Init can start the new adapter, so its first events already
    // find them.
    SubscribeAdapter();
}

void ResourceService::OnReBegin() {}

void ResourceService::OnEnd() {
    // The adapter is null when the service ends without ever having begun.
    if (!_resourceAdapter) return;
    // The groups are released while the handlers are still attached. The adapter object itself is
    // kept, so Adapter() does not go back to nullptr here.
    _resourceAdapter->ReleaseAllGroups();
    _subscriptions.Clear();
}

void ResourceService::SubscribeAdapter() {
    _subscriptions.Add(_resourceAdapter->OnAssetDownloadStartedEvent, this,
                       &ResourceService::OnAssetDownloadStarted);
    _subscriptions.Add(_resourceAdapter->OnAssetDownloadProgressEvent, this,
                       &ResourceService::OnAssetDownloadProgress);
    _subscriptions.Add(_resourceAdapter->OnAssetDownloadSpeedUpdatedEvent, this,
                       &ResourceService::OnAssetDownloadSpeedUpdated);
    _subscriptions.Add(_resourceAdapter->OnAssetGroupInitializedEvent, this,
                       &ResourceService::OnAssetGroupInitialized);
    _subscriptions.Add(_resourceAdapter->OnReadyEvent, this, &ResourceService::OnAdapterReady);
    _subscriptions.Add(_resourceAdapter->OnDownloadFailedEvent, this,
                       &ResourceService::OnAdapterDownloadFailed);
}

// --- start-up ---

void ResourceService::Init() {
    if (!_resourceAdapter) {
        LogNoAdapter("Init", {});
        return;
    }
    // Local_Common stands in for the whole set: AddGroups registers it together with the others,
    // so finding it means that Init has already run on this adapter.
    if (_resourceAdapter->IsGroupExists(MainKey::LocalCommon)) {
        Log::Warning("ResourceService: Init: The groups are already registered!");
        return;
    }
    AddGroups();
    // The start time is reported before the adapter starts, so the listener hears it ahead of
    // whatever the adapter raises.
    if (IResourceServiceListener* listener = _listener.Get()) {
        listener->AssetDownloadStarted(KTimeUtil::GetUnixTimeNowUTCMilliSeconds());
    } else {
        LogMissingLink("AnalyticService (AssetDownload_Start)", "Init");
    }
    // Not awaited: the outcome arrives through the adapter's events.
    _resourceAdapter->Init();
}

// A key added to MainKey has to be added to this list as well, or Init does not register its
// group.
void ResourceService::AddGroups() {
    for (const char* key :
         {MainKey::LocalCommon, MainKey::Tutorial, MainKey::RemoteCommon, MainKey::Lobby, MainKey::Game,
          MainKey::Game_Court_1, MainKey::Game_Court_2, MainKey::Game_Court_3, MainKey::Game_Court_4,
          MainKey::Game_Court_5, MainKey::Game_Court_6, MainKey::Game_Court_7, MainKey::Training})
        _resourceAdapter->AddGroup(key);
}

bool ResourceService::RetryDownload() {
    if (!_resourceAdapter) {
        LogNoAdapter("RetryDownload", {});
        return false;
    }
    Log::Info("(ResourceService - RetryDownload)");
    return _resourceAdapter->RetryFailedGroups();
}

// --- the adapter's reports ---

void ResourceService::OnAssetDownloadStarted(Core::KEventSender, const AssetDownloadStartedEventArgs&) {
    if (IAssetLoadingView* view = LoadingView()) view->SetStateToDownload();
}

// The fraction is bytes received over the total size, so 30,000,000 of 120,000,000 shows as 0.25.
// Both counts are cast first, which makes it a floating-point division.
void ResourceService::OnAssetDownloadProgress(Core::KEventSender, const AssetDownloadProgressEventArgs& e) {
    IAssetLoadingView* view = LoadingView();
    if (!view) return;
    // A total of 0 cannot come with a running download; it would mean everything is here.
    float progress = e.TotalDownloadSize > 0 ? static_cast<float>(e.TotalDownloadedBytes) /
                                                   static_cast<float>(e.TotalDownloadSize)
                                             : 1.0f;
    view->SetLoadingProcessInfo(progress);
}

void ResourceService::OnAssetDownloadSpeedUpdated(Core::KEventSender,
                                                  const AssetDownloadSpeedUpdatedEventArgs& e) {
    // The speed is shown in decimal megabytes: 2,500,000 bytes become 2.5.
    if (IAssetLoadingView* view = LoadingView())
        view->SetDownloadSpeedLoadingProcessInfo(e.DownloadByteSpeed / 1000000.0f);
}

// The two common groups are loaded as soon as they are initialized, and the tutorial group is only
// announced. Other groups pass through without action and wait for a LoadGroup call.
void ResourceService::OnAssetGroupInitialized(Core::KEventSender, const AssetGroupInitializedEventArgs& e) {
    if (e.MainKey == MainKey::LocalCommon || e.MainKey == MainKey::RemoteCommon) {
        // Not awaited by the adapter: ready may come before these loads end.
        StartRoutine(_resourceAdapter->LoadGroup(e.MainKey));
    } else if (e.MainKey == MainKey::Tutorial) {
        // Loaded by the tutorial scene's pack, not here.
        if (IResourceServiceListener* listener = _listener.Get()) {
            listener->OnTutorialResourcesReady();
        } else {
            LogMissingLink("AppController (OnTutorialResourcesReady)", "OnAssetGroupInitialized");
        }
    }
}

void ResourceService::OnAdapterReady(Core::KEventSender, const Core::KEventArgs&) {
    // Set before anyone is told, so a listener or subscriber that asks IsReady() during its call
    // already gets true.
    _isReady = true;
    if (IResourceServiceListener* listener = _listener.Get()) {
        listener->AssetDownloadFinished(KTimeUtil::GetUnixTimeNowUTCMilliSeconds());
    } else {
        LogMissingLink("AnalyticService (AssetDownload_Finish)", "OnAdapterReady");
    }
    if (IAssetLoadingView* view = LoadingView()) view->SetLoadingProcessInfo(1.0f);
    // The weak link is read again instead of reusing the pointer from above, since the calls in
    // between may have ended the listener's life.
    if (IResourceServiceListener* listener = _listener.Get()) {
        listener->OnResourcesReady();
    } else {
        LogMissingLink("AppController (OnResourcesReady)", "OnAdapterReady");
    }
    // Subscribers come after the listener, so the app controller has handled readiness by the time
    // they run.
    KExtensions::Raise(OnResourcesReadyEvent, this);
    Log::Info("(ResourceService - OnAdapterReady)");
}

void ResourceService::OnAdapterDownloadFailed(Core::KEventSender, const AssetDownloadsFailedEventArgs& e) {
    Log::Warning("(ResourceService - OnAdapterDownloadFailed: {0} group(s))", e.FailedGroups.size());
    if (IAssetLoadingView* view = LoadingView()) {
        // The retry callback may be kept by the loading screen longer than the service lives. The
        // weak handle then makes it do nothing, where a captured this would dangle.
        Platform::Weak<ResourceService> self(this);
        view->ShowAssetDownloadFailed(e, [self] {
            if (self) self->RetryDownload();
        });
    }
    if (IResourceServiceListener* listener = _listener.Get()) {
        listener->OnResourcesDownloadFailed(e);
    } else {
        LogMissingLink("AppController (OnResourcesDownloadFailed)", "OnAdapterDownloadFailed");
    }
    KExtensions::Raise(OnResourcesDownloadFailedEvent, this, e);
}

// --- loads and releases ---

Platform::Routine ResourceService::LoadGroup(std::string mainKey) {
    // The routine gets a weak handle and its own copy of the key, so neither the service nor the
    // caller's string has to outlive the wait.
    return LoadGroupRoutine(Platform::Weak(this), std::move(mainKey));
}

Platform::Routine ResourceService::LoadGroupRoutine(Platform::Weak<ResourceService> self,
                                                    std::string mainKey) {
    if (!self) co_return;
    if (!self->_resourceAdapter) {
        LogNoAdapter("LoadGroup", mainKey);
        co_return;
    }
    // A group that is loaded already causes no wait, and the closing line is logged for it all the
    // same.
    if (!self->_resourceAdapter->IsGroupLoaded(mainKey)) co_await self->_resourceAdapter->LoadGroup(mainKey);
    // The service may have been destroyed during the wait, so the handle is tested again before
    // going on.
    if (!self) co_return;
    Log::Info("(ResourceService - " + mainKey + " Loaded.)");
}

void ResourceService::ReleaseGroup(const std::string& mainKey) {
    if (!_resourceAdapter) {
        LogNoAdapter("ReleaseGroup", mainKey);
        return;
    }
    // Releasing a group that is not loaded does nothing, so callers need not check first.
    if (_resourceAdapter->IsGroupLoaded(mainKey)) _resourceAdapter->ReleaseGroup(mainKey);
}

void ResourceService::ReleaseAllGroups() {
    if (!_resourceAdapter) {
        LogNoAdapter("ReleaseAllGroups", {});
        return;
    }
    _resourceAdapter->ReleaseAllGroups();
}

// --- links ---

IAssetLoadingView* ResourceService::LoadingView() {
    IResourceServiceListener* listener = _listener.Get();
    if (listener == nullptr) {
        LogMissingLink("AppLoadingView", "LoadingView");
        return nullptr;
    }
    return listener->LoadingView();
}

Tessaly::Services::Timer::KTimerService* ResourceService::TimerService() {
    // The container's timer service at the moment of use, never one kept from an earlier
    // launch. Without it the adapter says so itself, once per Init.
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    return services != nullptr ? services->Get<App::ServiceSlot::Timer>() : nullptr;
}

void ResourceService::LogMissingLink(const char* link, const char* operation) {
    // The set is keyed by the link alone, so a link missing in several operations is logged for
    // the first of them. Progress events ask for the loading screen again and again, and this
    // keeps them from filling the log.
    if (!_unlinkedLogged.insert(link).second) return;
    Log::Info("ResourceService: {0}: {1} is not linked! The call is skipped.", operation, link);
}

void ResourceService::LogNoAdapter(const char* operation, const std::string& mainKey) {
    Log::Info("ResourceService: {0}: Adapter is NULL! The service has not begun. (MainKey: {1})", operation,
              mainKey);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
