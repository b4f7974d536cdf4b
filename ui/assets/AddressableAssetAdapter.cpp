/*
 * Runs a set of asset groups over one shared provider and turns their separate reports into events
 * for the whole set. AddGroup comes first, then Init, which launches the groups only if none
 * failed to initialise. From there the groups' events lead through CheckGroupsSettled to
 * OnReadyEvent or to OnDownloadFailedEvent, after which RetryFailedGroups can start another round.
 * Provider progress feeds a byte count per group, which the timer's ticks and restarts turn into
 * progress and speed reports. Loading needs an initialised group, and releasing needs a loaded one
 * as well.
 */
#include "ui/assets/AddressableAssetAdapter.h"

#include <utility>

#include "app/Config.h"
#include "framework/core/KExtensions.h"
#include "framework/timing/KTimerService.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

using App::Config;
using Extensions::KExtensions;
using Platform::Log;
using Tessaly::Services::Timer::KTimer;

AddressableAssetAdapter::AddressableAssetAdapter(TimerServiceSource timerService)
    : _provider(std::make_unique<AddressableAssetResourceProvider>()),
      _timerService(std::move(timerService)) {
    _providerSubscriptions.Add(_provider->OnAssetDownloadStartedEvent, this,
                               &AddressableAssetAdapter::OnProviderDownloadStarted);
    _providerSubscriptions.Add(_provider->OnAssetDownloadProgressEvent, this,
                               &AddressableAssetAdapter::OnProviderDownloadProgress);
}

AddressableAssetAdapter::~AddressableAssetAdapter() {
    // The timer belongs to the timer service and outlives this adapter; a running one would
    // keep the next adapter's handlers from ever being subscribed.
    StopProgressTimer();
}

// --- registration and start-up ---

void AddressableAssetAdapter::AddGroup(const std::string& mainKey) {
    if (IsGroupExists(mainKey)) {
        Log::Warning("AddressableAssetAdapter: AddGroup: Group is already added! (MainKey: {0})", mainKey);
        return;
    }
    auto group = std::make_unique<AddressableAssetGroup>(mainKey, *_provider);
    // Kept per key so that OnGroupInitialized can drop this one alone. The failure subscription
    // below stays, since a group may fail again after a retry.
    _groupInitializedSubscriptions[mainKey].Add(group->OnAssetGroupInitializedEvent, this,
                                                &AddressableAssetAdapter::OnGroupInitialized);
    _subscriptions.Add(group->OnAssetGroupDownloadFailedEvent, this,
                       &AddressableAssetAdapter::OnGroupDownloadFailed);
    _groupList.push_back(std::move(group));
    _mainKeyDownloadedBytesMap[mainKey] = 0;
}

// May run more than once: RetryFailedGroups calls it after a failed initialisation, so it fetches
// the timer anew, clears both failure flags and initialises every group in the list again. True
// means the groups were launched, not that they are ready.
bool AddressableAssetAdapter::Init() {
    // An empty source and a null service both leave the timer null; the downloads go on without
    // it.
    Tessaly::Services::Timer::KTimerService* timers = _timerService ? _timerService() : nullptr;
    _progressTimer = timers ? timers->CreateTimer(PROGRESS_TIMER_ID) : nullptr;
    if (!_progressTimer)
        Log::Info(
            "AddressableAssetAdapter: Init: TimerService is NULL! Download progress and speed are not "
            "reported.");

    _initFailed = false;
    _failureReported = false;
    std::vector<AssetGroupFailure> failures;
    for (const auto& group : _groupList) {
        Log::Info("AddressableAssetAdapter: {0} Initializing...", group->MainKey());
        std::string error;
        // A failure does not end the loop, so the report names each group that failed and not just
        // the first.
        if (!group->Init(error)) failures.push_back({group->MainKey(), error});
    }
    if (!failures.empty()) {
        // Nothing is launched; without this report the loading screen would wait for ever.
        _initFailed = true;
        ReportFailure(std::move(failures));
        return false;
    }

    // The totals are taken before any launch, because the reports that downloads set off carry
    // them.
    _totalDownloadablePackageCount = GetTotalDownloadablePackageCount();
    _totalDownloadSize = GetTotalDownloadSize();
    _currentDownloadingPackageNo = 0;
    for (const auto& group : _groupList) {
        Log::Info("AddressableAssetAdapter: {0} Launching...", group->MainKey());
        group->Launch();
    }
    return true;
}

bool AddressableAssetAdapter::RetryFailedGroups() {
    if (_isInitialized) return false;
    // A failed Init launched nothing, so there is no single download to retry and Init runs as a
    // whole. True only says that a new attempt was made; another failure arrives through
    // OnDownloadFailedEvent.
    if (_initFailed) {
        Log::Info("AddressableAssetAdapter: RetryFailedGroups: Init");
        Init();
        return true;
    }
    bool retried = false;
    // Cleared before the retries start, or ReportFailure would swallow a failure of this round.
    _failureReported = false;
    for (const auto& group : _groupList) {
        if (!group->HasDownloadFailed()) continue;
        Log::Info("AddressableAssetAdapter: {0} Retrying...", group->MainKey());
        group->RetryFailedDownloads();
        retried = true;
    }
    if (!retried) Log::Info("AddressableAssetAdapter: RetryFailedGroups: Nothing has failed.");
    return retried;
}

int AddressableAssetAdapter::GetTotalDownloadablePackageCount() const {
    int count = 0;
    for (const auto& group : _groupList) count += group->GetTotalDownloadablePackageCount();
    return count;
}

std::int64_t AddressableAssetAdapter::GetTotalDownloadSize() const {
    std::int64_t size = 0;
    for (const auto& group : _groupList) size += group->GetTotalDownloadSize();
    return size;
}

// --- download reports ---

void AddressableAssetAdapter::OnProviderDownloadStarted(Core::KEventSender,
                                                        const AssetDownloadStartedEventArgs& e) {
    KExtensions::Raise(OnAssetDownloadStartedEvent, this,
                       AssetDownloadStartedEventArgs(e.MainKey, _currentDownloadingPackageNo,
                                                     _totalDownloadablePackageCount));
    // One timer serves all downloads, so a start that finds it running only raises the event
    // above.
    if (!_progressTimer || _progressTimer->IsWorking()) return;
    _progressTimer->StartTimer(Config::DownloadProgressCalculateTime, Config::DownloadSpeedCalculateTime,
                               true);
    if (!_timerSubscriptions.Empty()) return;  // still listening from an earlier start
    _timerSubscriptions.Add(_progressTimer->OnTick, this, &AddressableAssetAdapter::OnProgressTimerTick);
    _timerSubscriptions.Add(_progressTimer->OnRestart, this,
                            &AddressableAssetAdapter::OnProgressTimerRestart);
}

void AddressableAssetAdapter::OnProviderDownloadProgress(Core::KEventSender,
                                                         const AssetDownloadProgressEventArgs& e) {
    // Keyed by group alone: when several kinds of one group download at once, the last
    // report wins, so the sum may fall (and that second then gives no speed report).
    _mainKeyDownloadedBytesMap[e.MainKey] = e.TotalDownloadedBytes;
}

// Adds up the latest count of each group: 300 bytes for one and 200 for another give 500.
std::int64_t AddressableAssetAdapter::DownloadedBytesSum() const {
    std::int64_t sum = 0;
    for (const auto& [key, bytes] : _mainKeyDownloadedBytesMap) sum += bytes;
    return sum;
}

void AddressableAssetAdapter::OnProgressTimerTick(KTimer&, float) {
    // Both figures cover the groups together, so no single group is named.
    KExtensions::Raise(OnAssetDownloadProgressEvent, this,
                       AssetDownloadProgressEventArgs({}, _totalDownloadSize, DownloadedBytesSum()));
}

// The speed is the bytes gained since the last report, divided by the configured period. With
// 1,000 bytes at the last report, 5,000 now and a period of 2, it reports 2,000.
void AddressableAssetAdapter::OnProgressTimerRestart(KTimer&, float) {
    std::int64_t sum = DownloadedBytesSum();
    // A fallen sum would give a negative speed. The mark stays where it was: after 5,000, a sum of
    // 4,000 reports nothing, and a following 7,000 counts as 2,000 bytes gained. An unchanged sum
    // passes and reports 0.
    if (sum < _lastDownloadSpeedCalculatedByte) return;
    float speed =
        static_cast<float>(sum - _lastDownloadSpeedCalculatedByte) / Config::DownloadSpeedCalculateTime;
    KExtensions::Raise(OnAssetDownloadSpeedUpdatedEvent, this, AssetDownloadSpeedUpdatedEventArgs(speed));
    _lastDownloadSpeedCalculatedByte = sum;
}

void AddressableAssetAdapter::StopProgressTimer() {
    // Only the timer this adapter started and listens to.
    if (!_progressTimer || _timerSubscriptions.Empty()) return;
    _progressTimer->StopTimer(false);
    // Once empty, the set makes a second stop do nothing and lets a later download start subscribe
    // afresh.
    _timerSubscriptions.Clear();
}

// --- groups arriving or failing ---

void AddressableAssetAdapter::OnGroupInitialized(Core::KEventSender,
                                                 const AssetGroupInitializedEventArgs& e) {
    _groupInitializedSubscriptions.erase(e.MainKey);
    // Raised before the check below, so listeners hear of the last group before they hear
    // OnReadyEvent.
    KExtensions::Raise(OnAssetGroupInitializedEvent, this, e);
    CheckGroupsSettled();
}

// One group's failure is only logged here; listeners are told once no group is still under way.
void AddressableAssetAdapter::OnGroupDownloadFailed(Core::KEventSender,
                                                    const AssetGroupDownloadFailedEventArgs& e) {
    Log::Info("AddressableAssetAdapter: OnGroupDownloadFailed: (MainKey: {0}) ({1})", e.MainKey, e.Error);
    CheckGroupsSettled();
}

// Decides the outcome when the last open group arrives or fails. With one group initialised, one
// failed and one downloading it returns early. When the third arrives, the failed one still stands
// and the failure is reported. If a retry then brings that one in, the same check ends in
// OnReadyEvent.
void AddressableAssetAdapter::CheckGroupsSettled() {
    if (_isInitialized) return;
    bool allInitialized = true;
    for (const auto& group : _groupList) {
        if (group->IsInitialized()) continue;
        allInitialized = false;
        // A group still downloading (or not yet launched) keeps the outcome open.
        if (!group->HasDownloadFailed()) return;
    }
    if (allInitialized) {
        _providerSubscriptions.Clear();
        StopProgressTimer();
        // Set before the event, so a listener that calls RetryFailedGroups from it gets false.
        _isInitialized = true;
        KExtensions::Raise(OnReadyEvent, this);
        return;
    }
    ReportFailure({});
}

// Init passes its own list, as those groups failed before any launch; CheckGroupsSettled passes an
// empty one, and the groups are asked instead. The flag lets one report through until Init or
// RetryFailedGroups clears it.
void AddressableAssetAdapter::ReportFailure(std::vector<AssetGroupFailure> failures) {
    if (_failureReported) return;
    _failureReported = true;
    if (failures.empty()) {
        for (const auto& group : _groupList)
            if (group->HasDownloadFailed()) failures.push_back({group->MainKey(), group->DownloadError()});
    }
    // Nothing is downloading at this point. The first download start of a retry sets the timer
    // going again.
    StopProgressTimer();
    std::string keys;
    // Built before the list is moved into the event below. Keys a and b are logged as "a, b".
    for (const AssetGroupFailure& failure : failures) keys += (keys.empty() ? "" : ", ") + failure.MainKey;
    Log::Warning("AddressableAssetAdapter: Download failed! (MainKeys: {0})", keys);
    KExtensions::Raise(OnDownloadFailedEvent, this, AssetDownloadsFailedEventArgs(std::move(failures)));
}

// --- per group ---

AddressableAssetGroup* AddressableAssetAdapter::GetGroup(const std::string& mainKey) const {
    // AddGroup refuses a key that is already listed, so the first match is the only one. The
    // adapter keeps ownership of the group it returns.
    for (const auto& group : _groupList)
        if (group->MainKey() == mainKey) return group.get();
    return nullptr;
}

bool AddressableAssetAdapter::IsGroupExists(const std::string& mainKey) const {
    return GetGroup(mainKey) != nullptr;
}

bool AddressableAssetAdapter::IsGroupInitialized(const std::string& mainKey) const {
    AddressableAssetGroup* group = GetGroup(mainKey);
    return group && group->IsInitialized();
}

bool AddressableAssetAdapter::IsGroupLoaded(const std::string& mainKey) const {
    AddressableAssetGroup* group = GetGroup(mainKey);
    return group && group->IsLoaded() && group->IsInitialized();
}

// Initialises one group by itself, without launching it or touching the failure flags. The caller
// learns only whether it worked, not the error text.
bool AddressableAssetAdapter::InitGroup(const std::string& mainKey) {
    AddressableAssetGroup* group = GetGroup(mainKey);
    if (!group) {
        Log::Info("AddressableAssetAdapter: InitGroup: Group is NULL! (MainKey: {0})", mainKey);
        return false;
    }
    std::string error;
    return group->Init(error);
}

// The routine can outlast both the caller's string and this adapter, so it gets its own copy of
// the key and a weak reference.
Platform::Routine AddressableAssetAdapter::LoadGroup(std::string mainKey) {
    return LoadGroupRoutine(Platform::Weak(this), std::move(mainKey));
}

Platform::Routine AddressableAssetAdapter::LoadGroupRoutine(Platform::Weak<AddressableAssetAdapter> self,
                                                            std::string mainKey) {
    if (!self) co_return;
    AddressableAssetGroup* group = self->GetGroup(mainKey);
    if (!group) {
        Log::Info("AddressableAssetAdapter: LoadGroup: Group is NULL! (MainKey: {0})", mainKey);
        co_return;
    }
    // Each refusal ends the routine in the normal way, so a caller that awaited it learns the
    // outcome from IsGroupLoaded.
    if (!group->IsInitialized()) {
        Log::Info("AddressableAssetAdapter: LoadGroup: Group is not initialized! (MainKey: {0})", mainKey);
        co_return;
    }
    if (group->IsLoaded()) {
        Log::Info("AddressableAssetAdapter: LoadGroup: Group is already loaded! (MainKey: {0})", mainKey);
        co_return;
    }
    if (group->IsLoading()) {
        // Loading it a second time would file every asset twice and keep the first load's
        // references for ever: wait for the load under way.
        Log::Info("AddressableAssetAdapter: LoadGroup: Group is already loading! (MainKey: {0})", mainKey);
        Platform::Weak<AddressableAssetGroup> loading(group);
        // The wait also ends when the group is destroyed. The captured reference holds because the
        // weak pointer lives in the suspended routine.
        auto ended = [&loading] { return !loading || !loading->IsLoading(); };
        co_await Platform::WaitUntil(ended);
        co_return;
    }
    co_await group->LoadAllAssetsAsync();
}

Platform::Routine AddressableAssetAdapter::LoadAllGroups() {
    return LoadAllGroupsRoutine(Platform::Weak(this));
}

Platform::Routine AddressableAssetAdapter::LoadAllGroupsRoutine(
    Platform::Weak<AddressableAssetAdapter> self) {
    // Loads one group after another. The adapter may be gone after any wait, so it is tested
    // before each round. An index is used because a group added during a wait can move the
    // vector's storage and break an iterator.
    for (std::size_t i = 0; self && i < self->_groupList.size(); ++i) {
        AddressableAssetGroup& group = *self->_groupList[i];
        // A group that is already loading is passed over and not waited for, unlike in LoadGroup,
        // so this routine may end before that group is loaded.
        if (!group.IsInitialized() || group.IsLoaded() || group.IsLoading()) continue;
        Log::Info("AddressableAssetAdapter: {0} Loading...", group.MainKey());
        co_await group.LoadAllAssetsAsync();
    }
}

// Returns the group only if it exists, is initialised and is loaded. The checks run in that order,
// so the log names the first one that fails; `operation` serves only that log line.
AddressableAssetGroup* AddressableAssetAdapter::CheckedGroup(const char* operation,
                                                             const std::string& mainKey) const {
    AddressableAssetGroup* group = GetGroup(mainKey);
    if (!group) {
        Log::Info("AddressableAssetAdapter: {0}: Group is NULL! (MainKey: {1})", operation, mainKey);
        return nullptr;
    }
    if (!group->IsInitialized()) {
        Log::Info("AddressableAssetAdapter: {0}: Group is not initialized! (MainKey: {1})", operation,
                  mainKey);
        return nullptr;
    }
    if (!group->IsLoaded()) {
        Log::Info("AddressableAssetAdapter: {0}: Group is not loaded! (MainKey: {1})", operation, mainKey);
        return nullptr;
    }
    return group;
}

void AddressableAssetAdapter::ReleaseGroup(const std::string& mainKey) {
    if (AddressableAssetGroup* group = CheckedGroup("Release", mainKey)) group->ReleaseAll();
}

void AddressableAssetAdapter::ReleaseAllGroups() {
    // Groups that are not ready for release are passed over without the log line that ReleaseGroup
    // would write.
    for (const auto& group : _groupList)
        if (group->IsInitialized() && group->IsLoaded()) group->ReleaseAll();
}

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
