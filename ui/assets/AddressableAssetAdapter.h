#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "ui/assets/AddressableAssetEventArgs.h"
#include "ui/assets/AddressableAssetGroup.h"
#include "ui/assets/AddressableAssetResourceProvider.h"

namespace Tessaly::Services::Timer {
class KTimerService;
}

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// The resource service's way to the asset groups: one group per key, one provider they all
// share. At start-up it has every group look up its locations, totals the packages and bytes
// to download, launches every download, turns the per-download reports into one progress
// report every 0.1 s and one speed report a second, and reports ready once every group is on
// the device. Afterwards it loads, releases and answers look-ups per group, refusing with an
// information line whatever targets a group that is missing or in the wrong state.
//
// When a group cannot be brought onto the device (its locations cannot be looked up, or a
// download fails or stalls), the adapter waits until no download runs any more and then
// raises OnDownloadFailedEvent in place of the ready event; RetryFailedGroups tries those
// groups again.
class AddressableAssetAdapter : public Platform::Trackable {
public:
    using TimerServiceSource = std::function<Tessaly::Services::Timer::KTimerService*()>;

    // The id of the progress timer taken from the timer service.
    static constexpr const char* PROGRESS_TIMER_ID = "AddressableAssetAdapter";

    // `timerService` gives the service container's timer service when Init runs; without one
    // the downloads run but no progress or speed is reported.
    explicit AddressableAssetAdapter(TimerServiceSource timerService = {});
    ~AddressableAssetAdapter() override;
    AddressableAssetAdapter(const AddressableAssetAdapter&) = delete;
    AddressableAssetAdapter& operator=(const AddressableAssetAdapter&) = delete;

    Core::KEventHandler<> OnReadyEvent;
    Core::KEventHandler<AssetDownloadStartedEventArgs> OnAssetDownloadStartedEvent;
    Core::KEventHandler<AssetDownloadProgressEventArgs> OnAssetDownloadProgressEvent;
    Core::KEventHandler<AssetDownloadSpeedUpdatedEventArgs> OnAssetDownloadSpeedUpdatedEvent;
    Core::KEventHandler<AssetGroupInitializedEventArgs> OnAssetGroupInitializedEvent;
    Core::KEventHandler<AssetDownloadsFailedEventArgs> OnDownloadFailedEvent;

    // Every group is on the device; set once, with the ready event.
    bool IsInitialized() const { return _isInitialized; }

    // Registers one group. Keys are unique: registering one twice is refused.
    void AddGroup(const std::string& mainKey);
    // Looks up, totals and launches every group, in registration order, and returns once the
    // downloads are launched (groups already on the device may be initialised by then). False
    // when a look-up failed: nothing is launched and the failure is reported.
    bool Init();
    // Tries again what failed: Init again after a failed look-up, else the failed downloads
    // of every failed group. False when nothing had failed.
    bool RetryFailedGroups();

    int GetTotalDownloadablePackageCount() const;
    std::int64_t GetTotalDownloadSize() const;

    AddressableAssetGroup* GetGroup(const std::string& mainKey) const;
    bool IsGroupExists(const std::string& mainKey) const;
    bool IsGroupInitialized(const std::string& mainKey) const;
    bool IsGroupLoaded(const std::string& mainKey) const;

    bool InitGroup(const std::string& mainKey);
    // Loads one group; refuses (with a line) a missing, uninitialised or loaded group. A group
    // that is loading already is not loaded twice: this waits for that load instead.
    Platform::Routine LoadGroup(std::string mainKey);
    // Loads every initialised, unloaded group, one after another.
    Platform::Routine LoadAllGroups();
    void ReleaseGroup(const std::string& mainKey);
    // Releases every initialised and loaded group, in registration order.
    void ReleaseAllGroups();

    // The asset of TAsset's kind from a loaded group, or nullptr with a line.
    template <typename TAsset>
    std::shared_ptr<const TAsset> GetAsset(const std::string& mainKey, const std::string& assetName) const {
        const AddressableAssetGroup* group = CheckedGroup("GetAsset", mainKey);
        return group ? group->GetAsset<TAsset>(assetName) : nullptr;
    }

    AddressableAssetResourceProvider& Provider() { return *_provider; }

private:
    static Platform::Routine LoadGroupRoutine(Platform::Weak<AddressableAssetAdapter> self,
                                              std::string mainKey);
    static Platform::Routine LoadAllGroupsRoutine(Platform::Weak<AddressableAssetAdapter> self);

    // The group of a GetAsset or ReleaseGroup: initialised and loaded, or nullptr with a line.
    AddressableAssetGroup* CheckedGroup(const char* operation, const std::string& mainKey) const;

    void OnProviderDownloadStarted(Core::KEventSender sender, const AssetDownloadStartedEventArgs& e);
    void OnProviderDownloadProgress(Core::KEventSender sender, const AssetDownloadProgressEventArgs& e);
    void OnProgressTimerTick(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnProgressTimerRestart(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnGroupInitialized(Core::KEventSender sender, const AssetGroupInitializedEventArgs& e);
    void OnGroupDownloadFailed(Core::KEventSender sender, const AssetGroupDownloadFailedEventArgs& e);

    // After a group's news: ready when every group is on the device, failed when the rest
    // has failed and nothing is running any more.
    void CheckGroupsSettled();
    // Reports once per attempt; with no failures given, those of the failed groups.
    void ReportFailure(std::vector<AssetGroupFailure> failures);
    void StopProgressTimer();
    std::int64_t DownloadedBytesSum() const;

    bool _isInitialized = false;
    // Declared before the groups, which refer to it, so it is destroyed after them.
    std::unique_ptr<AddressableAssetResourceProvider> _provider;
    std::vector<std::unique_ptr<AddressableAssetGroup>> _groupList;
    std::int32_t _currentDownloadingPackageNo = 0;
    std::map<std::string, std::int64_t> _mainKeyDownloadedBytesMap;
    std::int32_t _totalDownloadablePackageCount = 0;
    std::int64_t _totalDownloadSize = 0;
    std::int64_t _lastDownloadSpeedCalculatedByte = 0;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _progressTimer;

    TimerServiceSource _timerService;
    Platform::Subscriptions _subscriptions;
    // Until every group is on the device.
    Platform::Subscriptions _providerSubscriptions;
    // While the progress timer runs for this adapter.
    Platform::Subscriptions _timerSubscriptions;
    // Each group's, until it is initialised; by main key.
    std::map<std::string, Platform::Subscriptions> _groupInitializedSubscriptions;
    // The look-ups failed; a retry runs Init again.
    bool _initFailed = false;
    // A failure has been reported and no retry has started since.
    bool _failureReported = false;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
