/*
 * Routes advert requests down to the adapter registered for their kind and brings the adapters'
 * events back up to the game. A request looks its adapter up in _adapterDict and calls that
 * adapter's protected hooks directly, as a friend. In the other direction, AddEvents ties the
 * private handlers to the adapters' events and keeps the ties in _subscriptions until
 * RemoveEvents; each handler logs, runs the derived service's hook and raises the service's own
 * event. Adapters therefore have to be registered before AddEvents, while requests use whatever is
 * registered at the time of the call.
 */
#include "framework/ads/KAdService.h"

#include <algorithm>

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Services::Ads {
namespace {

// The service's event of the same name hears a new record of the same values, when anybody
// listens.
template <typename TArgs>
void RaiseAgain(Core::KEventHandler<TArgs>& event, KAdService* sender, const TArgs& heard) {
    // This looks at the service's own listeners. The adapter's event was heard by the service
    // itself, so it says nothing about whether the game listens.
    if (!event.HasHandlers()) return;
    // Copied from the adapter's record whole, so a field added to a record type travels on without
    // a change here.
    const TArgs args(heard);
    event.Raise(sender, args);
}

}  // namespace

// The adapters belong to the derived service and are gone by now: nothing to undo here.
KAdService::~KAdService() = default;

std::string KAdService::ClassName() const {
    return Extensions::KExtensions::ShortClassName(this);
}

void KAdService::LogStep(const std::string& step) const {
    // The step is passed as the value of {2} and is not part of the pattern, since it can contain
    // a placement name chosen by the caller.
    Platform::Log::Info("[{0}]-[{1}]: {2}", Platform::DateTime::UtcNow().ToString("MM/dd/yyyy HH:mm:ss"),
                        ClassName(), step);
}

void KAdService::SetAdapter(KAdType adType, KAdAdapter* adapter) {
    LogStep("SetAdapter");
    // A linear search over a vector keeps the entries in registration order, which the pause loop
    // and DistinctAdapters follow; a sorted or hashed map would lose it.
    auto it = std::find_if(_adapterDict.begin(), _adapterDict.end(),
                           [adType](const auto& entry) { return entry.first == adType; });
    // Null is dealt with before either write, so no entry ever holds a null adapter.
    // DistinctAdapters, AddCommonEvents and OnApplicationPause rely on this and use the pointers
    // unchecked.
    if (adapter == nullptr) {
        // Taking out a kind that was never set does nothing. A kind taken out and set again loses
        // its place: from Rewarded, Interstitial, Embedded, removing and re-adding Rewarded gives
        // Interstitial, Embedded, Rewarded.
        if (it != _adapterDict.end()) _adapterDict.erase(it);
        return;
    }
    if (it != _adapterDict.end()) {
        // Overwriting in place keeps the kind's position. Subscriptions are not touched, so those
        // made on the former adapter stay in _subscriptions until RemoveEvents.
        it->second = adapter;
        return;
    }
    // Growing the vector can move its entries, so a loop over Adapters() must not call SetAdapter
    // unless it works on a copy.
    _adapterDict.emplace_back(adType, adapter);
}

// The silent lookup: an absent kind is an ordinary answer here, whereas Find also writes a log
// line.
KAdAdapter* KAdService::Adapter(KAdType adType) const {
    for (const auto& [type, adapter] : _adapterDict) {
        if (type == adType) return adapter;
    }
    return nullptr;
}

KAdAdapter* KAdService::Find(KAdType adType, const char* operation) const {
    KAdAdapter* adapter = Adapter(adType);
    // Logged on every miss, so a caller that polls an allow method for an unregistered kind writes
    // one line per poll. The null is still returned and each caller has to test it before use.
    if (adapter == nullptr) LogStep(std::string(operation) + " - Adapter couldn't be found!");
    return adapter;
}

std::vector<KAdAdapter*> KAdService::DistinctAdapters() const {
    std::vector<KAdAdapter*> adapters;
    for (const auto& entry : _adapterDict) {
        // Compares pointers, so sameness means the same object: with X under Rewarded and
        // Interstitial and Y under Embedded the result is X, Y. Two adapters of one class both
        // stay.
        if (std::find(adapters.begin(), adapters.end(), entry.second) == adapters.end())
            adapters.push_back(entry.second);
    }
    return adapters;
}

// --- requests ---

bool KAdService::ShowRewardedVideo(const std::string& placementName) {
    // Logged before the lookup, so the request shows in the log even when no adapter is found.
    LogStep("ShowRewardedVideo (PlacementName: " + placementName + ")");
    KAdAdapter* adapter = Find(KAdType::Rewarded, "ShowRewardedVideo");
    if (adapter == nullptr) return false;
    // The allow hook is asked once and its answer kept, because after the show hook has run the
    // same question could get another answer.
    const bool allowed = adapter->OnAllowShowRewardedVideo(placementName);
    if (allowed) adapter->OnShowRewardedAd(placementName);
    return allowed;
}

// Unlike the show, this logs nothing when an adapter exists. The null test has to stand first: &&
// then skips the hook call.
bool KAdService::AllowShowRewardedVideo(const std::string& placementName) {
    KAdAdapter* adapter = Find(KAdType::Rewarded, "AllowShowRewardedVideo");
    return adapter != nullptr && adapter->OnAllowShowRewardedVideo(placementName);
}

bool KAdService::ShowInterstitial(const std::string& placementName) {
    // Fixed text, whatever the running class.
    Platform::Log::Info("[KAdService]: ShowInterstitial (PlacementName: " + placementName + ")");
    // A miss is reported through LogStep, so that line carries the time and the running class name
    // although the request line above does not.
    KAdAdapter* adapter = Find(KAdType::Interstitial, "ShowInterstitial");
    if (adapter == nullptr) return false;
    const bool allowed = adapter->OnAllowShowInterstitialAd(placementName);
    if (allowed) adapter->OnShowInterstitialAd(placementName);
    return allowed;
}

bool KAdService::AllowShowInterstitial(const std::string& placementName) {
    KAdAdapter* adapter = Find(KAdType::Interstitial, "AllowShowInterstitial");
    return adapter != nullptr && adapter->OnAllowShowInterstitialAd(placementName);
}

// Returns nothing, so a missing adapter shows only in the log.
void KAdService::LoadInterstitial() {
    LogStep("LoadInterstitial");
    if (KAdAdapter* adapter = Find(KAdType::Interstitial, "LoadInterstitial"))
        adapter->OnLoadInterstitialAd();
}

// LoadInterstitial does not ask this question itself; a caller that wants the adapter's consent
// before loading has to call this first.
bool KAdService::AllowLoadInterstitial(const std::string& placementName) {
    KAdAdapter* adapter = Find(KAdType::Interstitial, "AllowLoadInterstitial");
    return adapter != nullptr && adapter->OnAllowLoadInterstitialAd(placementName);
}

bool KAdService::ShowEmbeddedAd(const std::string& placementName) {
    LogStep("ShowEmbeddedAd (PlacementName: " + placementName + ")");
    KAdAdapter* adapter = Find(KAdType::Embedded, "ShowEmbeddedAd");
    if (adapter == nullptr) return false;
    const bool allowed = adapter->OnAllowShowEmbeddedAd(placementName);
    // A refusal writes no line here: the log then holds the request alone, and only the false
    // answer tells the caller.
    if (allowed) adapter->OnShowEmbeddedAd(placementName);
    return allowed;
}

bool KAdService::AllowShowEmbeddedAd(const std::string& placementName) {
    KAdAdapter* adapter = Find(KAdType::Embedded, "AllowShowEmbeddedAd");
    return adapter != nullptr && adapter->OnAllowShowEmbeddedAd(placementName);
}

// As with interstitials, the load goes straight to the hook without asking AllowLoadEmbeddedAd.
void KAdService::LoadEmbeddedAd() {
    LogStep("LoadEmbeddedAd");
    if (KAdAdapter* adapter = Find(KAdType::Embedded, "LoadEmbeddedAd")) adapter->OnLoadEmbeddedAd();
}

bool KAdService::AllowLoadEmbeddedAd(const std::string& placementName) {
    KAdAdapter* adapter = Find(KAdType::Embedded, "AllowLoadEmbeddedAd");
    return adapter != nullptr && adapter->OnAllowLoadEmbeddedAd(placementName);
}

void KAdService::OnApplicationPause(bool isPaused) {
    LogStep("OnApplicationPause");
    // A snapshot: an adapter's pause hook may register another adapter.
    const auto entries = _adapterDict;
    // An adapter registered by a hook during this loop misses the current change, and one taken
    // out during it is still called, so it must not be destroyed before the loop ends.
    for (const auto& entry : entries) entry.second->OnPause(isPaused);
}

// --- subscriptions ---

void KAdService::AddEvents() {
    // Nothing is cleared first. After a change of adapters, call RemoveEvents before AddEvents, or
    // the earlier subscriptions remain beside the new ones.
    AddCommonEvents();
    AddRewardedVideoEvents();
    AddInterstitialEvents();
    AddEmbeddedEvents();
}

void KAdService::RemoveEvents() {
    // Clears everything in one go without looking at _adapterDict, so it also covers adapters that
    // were replaced or taken out since AddEvents.
    _subscriptions.Clear();
    // The same reports of an absent adapter as when the handlers were added.
    Find(KAdType::Rewarded, "RemoveRewardedVideoEvents");
    Find(KAdType::Interstitial, "RemoveInterstitialEvents");
    Find(KAdType::Embedded, "RemoveEmbeddedEvents");
}

void KAdService::AddCommonEvents() {
    // Going by entries instead would subscribe twice to an adapter standing under two kinds, and
    // one impression could then be counted twice. With no adapters at all the loop does nothing
    // and logs nothing.
    for (KAdAdapter* adapter : DistinctAdapters())
        _subscriptions.Add(adapter->OnAdImpressionSuccessEvent, this,
                           &KAdService::OnAdImpressionSuccessHandler);
}

void KAdService::AddRewardedVideoEvents() {
    KAdAdapter* a = Find(KAdType::Rewarded, "AddRewardedVideoEvents");
    // Leaves only this group out; AddEvents still goes on to the other kinds.
    if (a == nullptr) return;
    _subscriptions.Add(a->OnRewardedVideoStateChangedEvent, this,
                       &KAdService::OnRewardedVideoStateChangedHandler);
    _subscriptions.Add(a->OnRewardedVideoOpenedEvent, this, &KAdService::OnRewardedVideoOpenedHandler);
    _subscriptions.Add(a->OnRewardedVideoStartedEvent, this, &KAdService::OnRewardedVideoStartedHandler);
    _subscriptions.Add(a->OnRewardedVideoEndedEvent, this, &KAdService::OnRewardedVideoEndedHandler);
    _subscriptions.Add(a->OnRewardedVideoClosedEvent, this, &KAdService::OnRewardedVideoClosedHandler);
    _subscriptions.Add(a->OnRewardedVideoSuccessEvent, this, &KAdService::OnRewardedVideoSuccessHandler);
    _subscriptions.Add(a->OnRewardedVideoFailedEvent, this, &KAdService::OnRewardedVideoFailedHandler);
    _subscriptions.Add(a->OnRewardedVideoClickedEvent, this, &KAdService::OnRewardedVideoClickedHandler);
}

// Only the adapter under Interstitial is subscribed to here. Interstitial events raised by an
// adapter registered solely under another kind do not reach the service.
void KAdService::AddInterstitialEvents() {
    KAdAdapter* a = Find(KAdType::Interstitial, "AddInterstitialEvents");
    if (a == nullptr) return;
    _subscriptions.Add(a->OnInterstitialReadyEvent, this, &KAdService::OnInterstitialReadyHandler);
    _subscriptions.Add(a->OnInterstitialLoadFailEvent, this, &KAdService::OnInterstitialLoadFailHandler);
    _subscriptions.Add(a->OnInterstitialShowSuccessEvent, this,
                       &KAdService::OnInterstitialShowSuccessHandler);
    _subscriptions.Add(a->OnInterstitialShowFailEvent, this, &KAdService::OnInterstitialShowFailHandler);
    // Mind the names: OnInterstitialClickedEventHandler is the private handler, while
    // OnInterstitialClickedHandler is the hook the derived service fills.
    _subscriptions.Add(a->OnInterstitialClickedEvent, this, &KAdService::OnInterstitialClickedEventHandler);
    _subscriptions.Add(a->OnInterstitialOpenedEvent, this, &KAdService::OnInterstitialOpenedHandler);
    _subscriptions.Add(a->OnInterstitialClosedEvent, this, &KAdService::OnInterstitialClosedHandler);
}

void KAdService::AddEmbeddedEvents() {
    KAdAdapter* a = Find(KAdType::Embedded, "AddEmbeddedEvents");
    if (a == nullptr) return;
    _subscriptions.Add(a->OnEmbeddedAdReadyEvent, this, &KAdService::OnEmbeddedAdReadyHandler);
    _subscriptions.Add(a->OnEmbeddedAdLoadFailEvent, this, &KAdService::OnEmbeddedAdLoadFailHandler);
    _subscriptions.Add(a->OnEmbeddedAdShowFailEvent, this, &KAdService::OnEmbeddedAdShowFailHandler);
    // Handlers are bound to this service object, which is one reason it cannot be copied: a copy
    // would not be the one the adapters call.
    _subscriptions.Add(a->OnEmbeddedAdSuccessEvent, this, &KAdService::OnEmbeddedAdSuccessHandler);
}

// --- the adapters' events: log, hook, raise again ---

void KAdService::OnAdImpressionSuccessHandler(Core::KEventSender,
                                              const KAdServiceAdImpressionSuccessEventArgs& e) {
    LogStep("OnAdImpressionSuccessHandler");
    // The hook runs before the event is raised, here and in the handlers below, so the derived
    // service has updated its own state by the time listeners react. An exception from the hook
    // would keep the event from them.
    OnAdImpressionSuccess(e.Data);
    RaiseAgain(OnAdImpressionSuccessEvent, this, e);
}
void KAdService::OnRewardedVideoStateChangedHandler(Core::KEventSender,
                                                    const KAdServiceRewardedVideoStateChangedEventArgs& e) {
    // Starting from a std::string is what makes the + work; the flag is spelled out as True or
    // False.
    LogStep(std::string("OnRewardedVideoStateChanged (Available: ") + (e.Available ? "True" : "False") + ")");
    OnRewardedVideoStateChanged(e.Available);
    RaiseAgain(OnRewardedVideoStateChangedEvent, this, e);
}
void KAdService::OnRewardedVideoOpenedHandler(Core::KEventSender,
                                              const KAdServiceRewardedVideoOpenedEventArgs& e) {
    LogStep("OnRewardedVideoOpened");
    OnRewardedVideoOpened();
    RaiseAgain(OnRewardedVideoOpenedEvent, this, e);
}
void KAdService::OnRewardedVideoStartedHandler(Core::KEventSender,
                                               const KAdServiceRewardedVideoStartedEventArgs& e) {
    LogStep("OnRewardedVideoStarted");
    OnRewardedVideoStarted();
    RaiseAgain(OnRewardedVideoStartedEvent, this, e);
}
void KAdService::OnRewardedVideoEndedHandler(Core::KEventSender,
                                             const KAdServiceRewardedVideoEndedEventArgs& e) {
    LogStep("OnRewardedVideoEnded");
    OnRewardedVideoEnded();
    RaiseAgain(OnRewardedVideoEndedEvent, this, e);
}
void KAdService::OnRewardedVideoClosedHandler(Core::KEventSender,
                                              const KAdServiceRewardedVideoClosedEventArgs& e) {
    LogStep("OnRewardedVideoClosed");
    OnRewardedVideoClosed();
    RaiseAgain(OnRewardedVideoClosedEvent, this, e);
}
void KAdService::OnRewardedVideoSuccessHandler(Core::KEventSender,
                                               const KAdServiceRewardedVideoSuccessEventArgs& e) {
    LogStep("OnRewardedVideoSuccess");
    // The placement name goes to the hook and the listeners but is not in the log line.
    OnRewardedVideoSuccess(e.PlacementName);
    RaiseAgain(OnRewardedVideoSuccessEvent, this, e);
}
void KAdService::OnRewardedVideoFailedHandler(Core::KEventSender,
                                              const KAdServiceRewardedVideoFailedEventArgs& e) {
    LogStep("OnRewardedVideoFailed");
    OnRewardedVideoFailed();
    RaiseAgain(OnRewardedVideoFailedEvent, this, e);
}
void KAdService::OnRewardedVideoClickedHandler(Core::KEventSender,
                                               const KAdServiceRewardedVideoClickedEventArgs& e) {
    LogStep("OnRewardedVideoClicked");
    OnRewardedVideoClicked(e.PlacementName);
    RaiseAgain(OnRewardedVideoClickedEvent, this, e);
}
void KAdService::OnInterstitialReadyHandler(Core::KEventSender,
                                            const KAdServiceInterstitialReadyEventArgs& e) {
    LogStep("OnInterstitialReady");
    OnInterstitialReady();
    RaiseAgain(OnInterstitialReadyEvent, this, e);
}
void KAdService::OnInterstitialLoadFailHandler(Core::KEventSender,
                                               const KAdServiceInterstitialLoadFailEventArgs& e) {
    // The logged name follows the hook, not the event, so search the log for
    // OnInterstitialLoadFailed. The error texts are left to the hook and the listeners.
    LogStep("OnInterstitialLoadFailed");
    OnInterstitialLoadFailed(e.Error, e.Description);
    RaiseAgain(OnInterstitialLoadFailEvent, this, e);
}
void KAdService::OnInterstitialShowSuccessHandler(Core::KEventSender,
                                                  const KAdServiceInterstitialSuccessEventArgs& e) {
    LogStep("OnInterstitialShowSucceeded");
    OnInterstitialShowSucceeded();
    RaiseAgain(OnInterstitialShowSuccessEvent, this, e);
}
void KAdService::OnInterstitialShowFailHandler(Core::KEventSender,
                                               const KAdServiceInterstitialShowFailEventArgs& e) {
    LogStep("OnInterstitialShowFailed");
    OnInterstitialShowFailed(e.Error, e.Description);
    RaiseAgain(OnInterstitialShowFailEvent, this, e);
}
void KAdService::OnInterstitialClickedEventHandler(Core::KEventSender,
                                                   const KAdServiceInterstitialClickedEventArgs& e) {
    LogStep("OnInterstitialClicked");
    OnInterstitialClickedHandler();
    RaiseAgain(OnInterstitialClickedEvent, this, e);
}
void KAdService::OnInterstitialOpenedHandler(Core::KEventSender,
                                             const KAdServiceInterstitialOpenedEventArgs& e) {
    LogStep("OnInterstitialOpened");
    OnInterstitialOpened();
    RaiseAgain(OnInterstitialOpenedEvent, this, e);
}
void KAdService::OnInterstitialClosedHandler(Core::KEventSender,
                                             const KAdServiceInterstitialClosedEventArgs& e) {
    LogStep("OnInterstitialClosed");
    OnInterstitialClosed();
    RaiseAgain(OnInterstitialClosedEvent, this, e);
}
void KAdService::OnEmbeddedAdReadyHandler(Core::KEventSender, const KAdServiceEmbeddedAdReadyEventArgs& e) {
    // The embedded handlers log their names with the Handler ending, which the rewarded and
    // interstitial ones leave out; a log filter has to allow for both.
    LogStep("OnEmbeddedAdReadyHandler");
    OnEmbeddedAdReady();
    RaiseAgain(OnEmbeddedAdReadyEvent, this, e);
}
void KAdService::OnEmbeddedAdLoadFailHandler(Core::KEventSender,
                                             const KAdServiceEmbeddedAdLoadFailEventArgs& e) {
    LogStep("OnEmbeddedAdLoadFailHandler");
    // This hook takes no arguments, unlike its interstitial counterpart, so the failure's details
    // reach only listeners of the service's event.
    OnEmbeddedAdLoadFail();
    RaiseAgain(OnEmbeddedAdLoadFailEvent, this, e);
}
void KAdService::OnEmbeddedAdShowFailHandler(Core::KEventSender,
                                             const KAdServiceEmbeddedAdShowFailEventArgs& e) {
    LogStep("OnEmbeddedAdShowFailHandler");
    // Here too the hook learns only that the show failed; the copied record carries the rest.
    OnEmbeddedAdShowFail();
    RaiseAgain(OnEmbeddedAdShowFailEvent, this, e);
}
void KAdService::OnEmbeddedAdSuccessHandler(Core::KEventSender,
                                            const KAdServiceEmbeddedAdSuccessEventArgs& e) {
    LogStep("OnEmbeddedAdSuccessHandler");
    OnEmbeddedAdSuccess();
    RaiseAgain(OnEmbeddedAdSuccessEvent, this, e);
}

}  // namespace Tessaly::Services::Ads
