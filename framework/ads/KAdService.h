#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/ads/KAdAdapter.h"
#include "framework/ads/KAdServiceEventArgs.h"
#include "framework/ads/KAdType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KService.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Services::Ads {

// The framework's advert service: the one object through which the game asks for adverts,
// whatever network serves them. It keeps one adapter per advert kind (one adapter may stand
// under several kinds), routes every show, allow and load request of a kind to that kind's
// adapter, and hears the adapters' twenty events: each is logged, handed to the service's
// hook of that event, then raised again as the service's own event of the same name with
// the service as sender (nothing more when nobody listens). Listeners subscribe to the
// service and never see an adapter.
//
// A derived service registers its adapters in its build hook, calls AddEvents in its begin
// hook and RemoveEvents in its end hook. AddEvents hears the adapters registered at that
// moment only: an adapter set later, or one that replaces a heard one, is not heard until
// AddEvents runs again.
//
// The service does not own its adapters: the derived service does, and keeps them alive as
// long as it lives.
class KAdService : public Core::Services::KService {
public:
    Core::KEventHandler<KAdServiceRewardedVideoStateChangedEventArgs> OnRewardedVideoStateChangedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoOpenedEventArgs> OnRewardedVideoOpenedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoStartedEventArgs> OnRewardedVideoStartedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoEndedEventArgs> OnRewardedVideoEndedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoClosedEventArgs> OnRewardedVideoClosedEvent;
    Core::KEventHandler<KAdServiceAdImpressionSuccessEventArgs> OnAdImpressionSuccessEvent;
    Core::KEventHandler<KAdServiceRewardedVideoSuccessEventArgs> OnRewardedVideoSuccessEvent;
    Core::KEventHandler<KAdServiceRewardedVideoFailedEventArgs> OnRewardedVideoFailedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoClickedEventArgs> OnRewardedVideoClickedEvent;
    Core::KEventHandler<KAdServiceInterstitialReadyEventArgs> OnInterstitialReadyEvent;
    Core::KEventHandler<KAdServiceInterstitialLoadFailEventArgs> OnInterstitialLoadFailEvent;
    Core::KEventHandler<KAdServiceInterstitialSuccessEventArgs> OnInterstitialShowSuccessEvent;
    Core::KEventHandler<KAdServiceInterstitialShowFailEventArgs> OnInterstitialShowFailEvent;
    Core::KEventHandler<KAdServiceInterstitialClickedEventArgs> OnInterstitialClickedEvent;
    Core::KEventHandler<KAdServiceInterstitialOpenedEventArgs> OnInterstitialOpenedEvent;
    Core::KEventHandler<KAdServiceInterstitialClosedEventArgs> OnInterstitialClosedEvent;
    Core::KEventHandler<KAdServiceEmbeddedAdReadyEventArgs> OnEmbeddedAdReadyEvent;
    Core::KEventHandler<KAdServiceEmbeddedAdLoadFailEventArgs> OnEmbeddedAdLoadFailEvent;
    Core::KEventHandler<KAdServiceEmbeddedAdShowFailEventArgs> OnEmbeddedAdShowFailEvent;
    Core::KEventHandler<KAdServiceEmbeddedAdSuccessEventArgs> OnEmbeddedAdSuccessEvent;

    KAdService() = default;
    KAdService(const KAdService&) = delete;
    KAdService& operator=(const KAdService&) = delete;
    ~KAdService() override;

    // --- registration ---
    // Replaces the adapter of the kind, or adds the kind at the end of the entries. A null
    // adapter takes the kind out, so its requests meet the not-found path.
    void SetAdapter(KAdType adType, KAdAdapter* adapter);
    // The adapter of the kind, or nullptr.
    KAdAdapter* Adapter(KAdType adType) const;
    // The entries in the order their kinds were first added.
    const std::vector<std::pair<KAdType, KAdAdapter*>>& Adapters() const { return _adapterDict; }

    // --- requests; a kind without an adapter logs "<operation> - Adapter couldn't be found!"
    // and answers false or does nothing. A show answers the allow hook's answer: whether the
    // show was asked of the SDK, not whether an advert appeared. ---
    bool ShowRewardedVideo(const std::string& placementName);
    bool AllowShowRewardedVideo(const std::string& placementName);
    bool ShowInterstitial(const std::string& placementName);
    bool AllowShowInterstitial(const std::string& placementName);
    void LoadInterstitial();
    bool AllowLoadInterstitial(const std::string& placementName);
    bool ShowEmbeddedAd(const std::string& placementName);
    bool AllowShowEmbeddedAd(const std::string& placementName);
    void LoadEmbeddedAd();
    bool AllowLoadEmbeddedAd(const std::string& placementName);

    // The app was paused or resumed: every entry's adapter hears it, in entry order, so an
    // adapter standing under two kinds hears it twice.
    void OnApplicationPause(bool isPaused);

    // --- subscriptions to the adapters registered now ---
    // Common (the impression event of every adapter, once per adapter), rewarded,
    // interstitial, embedded, in that order; RemoveEvents takes them all off again.
    void AddEvents();
    void RemoveEvents();

protected:
    // "[<UTC date and time>]-[<class name>]: " + step, at info level.
    void LogStep(const std::string& step) const;
    // The running service's class name (AdService in the game).
    std::string ClassName() const;

    virtual void OnAdImpressionSuccess(const std::any& data) = 0;
    virtual void OnRewardedVideoStateChanged(bool available) = 0;
    virtual void OnRewardedVideoOpened() = 0;
    virtual void OnRewardedVideoStarted() = 0;
    virtual void OnRewardedVideoEnded() = 0;
    virtual void OnRewardedVideoClosed() = 0;
    virtual void OnRewardedVideoSuccess(const std::string& placementName) = 0;
    virtual void OnRewardedVideoFailed() = 0;
    virtual void OnRewardedVideoClicked(const std::string& placementName) = 0;
    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialLoadFailed(const std::string& error, const std::string& description) = 0;
    virtual void OnInterstitialShowSucceeded() = 0;
    virtual void OnInterstitialShowFailed(const std::string& error, const std::string& description) = 0;
    virtual void OnInterstitialClickedHandler() = 0;
    virtual void OnInterstitialOpened() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnEmbeddedAdReady() = 0;
    virtual void OnEmbeddedAdLoadFail() = 0;
    virtual void OnEmbeddedAdShowFail() = 0;
    virtual void OnEmbeddedAdSuccess() = 0;

private:
    void AddCommonEvents();
    void AddRewardedVideoEvents();
    void AddInterstitialEvents();
    void AddEmbeddedEvents();

    // The adapter of the kind; without one, logs "<operation> - Adapter couldn't be found!".
    KAdAdapter* Find(KAdType adType, const char* operation) const;
    // The distinct adapters in entry order.
    std::vector<KAdAdapter*> DistinctAdapters() const;

    void OnAdImpressionSuccessHandler(Core::KEventSender sender,
                                      const KAdServiceAdImpressionSuccessEventArgs& e);
    void OnRewardedVideoStateChangedHandler(Core::KEventSender sender,
                                            const KAdServiceRewardedVideoStateChangedEventArgs& e);
    void OnRewardedVideoOpenedHandler(Core::KEventSender sender,
                                      const KAdServiceRewardedVideoOpenedEventArgs& e);
    void OnRewardedVideoStartedHandler(Core::KEventSender sender,
                                       const KAdServiceRewardedVideoStartedEventArgs& e);
    void OnRewardedVideoEndedHandler(Core::KEventSender sender,
                                     const KAdServiceRewardedVideoEndedEventArgs& e);
    void OnRewardedVideoClosedHandler(Core::KEventSender sender,
                                      const KAdServiceRewardedVideoClosedEventArgs& e);
    void OnRewardedVideoSuccessHandler(Core::KEventSender sender,
                                       const KAdServiceRewardedVideoSuccessEventArgs& e);
    void OnRewardedVideoFailedHandler(Core::KEventSender sender,
                                      const KAdServiceRewardedVideoFailedEventArgs& e);
    void OnRewardedVideoClickedHandler(Core::KEventSender sender,
                                       const KAdServiceRewardedVideoClickedEventArgs& e);
    void OnInterstitialReadyHandler(Core::KEventSender sender, const KAdServiceInterstitialReadyEventArgs& e);
    void OnInterstitialLoadFailHandler(Core::KEventSender sender,
                                       const KAdServiceInterstitialLoadFailEventArgs& e);
    void OnInterstitialShowSuccessHandler(Core::KEventSender sender,
                                          const KAdServiceInterstitialSuccessEventArgs& e);
    void OnInterstitialShowFailHandler(Core::KEventSender sender,
                                       const KAdServiceInterstitialShowFailEventArgs& e);
    void OnInterstitialClickedEventHandler(Core::KEventSender sender,
                                           const KAdServiceInterstitialClickedEventArgs& e);
    void OnInterstitialOpenedHandler(Core::KEventSender sender,
                                     const KAdServiceInterstitialOpenedEventArgs& e);
    void OnInterstitialClosedHandler(Core::KEventSender sender,
                                     const KAdServiceInterstitialClosedEventArgs& e);
    void OnEmbeddedAdReadyHandler(Core::KEventSender sender, const KAdServiceEmbeddedAdReadyEventArgs& e);
    void OnEmbeddedAdLoadFailHandler(Core::KEventSender sender,
                                     const KAdServiceEmbeddedAdLoadFailEventArgs& e);
    void OnEmbeddedAdShowFailHandler(Core::KEventSender sender,
                                     const KAdServiceEmbeddedAdShowFailEventArgs& e);
    void OnEmbeddedAdSuccessHandler(Core::KEventSender sender, const KAdServiceEmbeddedAdSuccessEventArgs& e);

    std::vector<std::pair<KAdType, KAdAdapter*>> _adapterDict;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Services::Ads
