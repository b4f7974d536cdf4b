#pragma once

#include <any>
#include <string>

#include "framework/ads/IKAdAdapter.h"
#include "framework/ads/KAdServiceEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KExtensions.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Services::Ads {

class KAdService;

// Base of an advert-network adapter: talks to one outside advert SDK and turns its
// callbacks into the twenty advert events. Every public operation runs exactly one hook; a
// derived adapter fills the hooks of the kinds it serves. The advert hooks refuse by
// default (allow answers false, show and load do nothing), so a kind left alone refuses
// every request.
//
// Show answers whether the show was asked of the SDK, not whether the advert appeared.
// Load never asks the allow-load hook. The base keeps no life-cycle state: an adapter
// registered under several kinds is begun and ended once per kind, so its begin and end
// hooks must be idempotent.
//
// Raising an event nobody listens to does nothing at all (no record, no log line).
class KAdAdapter : public IKAdAdapter, public Platform::Trackable {
public:
    Core::KEventHandler<KAdServiceAdImpressionSuccessEventArgs> OnAdImpressionSuccessEvent;
    Core::KEventHandler<KAdServiceRewardedVideoStateChangedEventArgs> OnRewardedVideoStateChangedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoOpenedEventArgs> OnRewardedVideoOpenedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoStartedEventArgs> OnRewardedVideoStartedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoEndedEventArgs> OnRewardedVideoEndedEvent;
    Core::KEventHandler<KAdServiceRewardedVideoClosedEventArgs> OnRewardedVideoClosedEvent;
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
    Core::KEventHandler<KAdServiceEmbeddedAdSuccessEventArgs> OnEmbeddedAdSuccessEvent;
    Core::KEventHandler<KAdServiceEmbeddedAdShowFailEventArgs> OnEmbeddedAdShowFailEvent;

    // --- life cycle (run by the owning service) ---
    void Build() override { OnBuild(); }
    void Begin() override { OnBegin(); }
    void ReBegin() override { OnReBegin(); }
    void End() override { OnEnd(); }
    void OnApplicationPause(bool isPaused) override { OnPause(isPaused); }

    // --- adverts ---
    bool ShowRewardedVideo(const std::string& placementName) override;
    bool AllowShowRewardedVideo(const std::string& placementName) override {
        return OnAllowShowRewardedVideo(placementName);
    }
    void LoadRewardedAd() override { OnLoadRewardedAd(); }
    bool AllowLoadRewardedAd(const std::string& placementName) override {
        return OnAllowLoadRewardedAd(placementName);
    }
    bool ShowInterstitialAd(const std::string& placementName) override;
    bool AllowShowInterstitialAd(const std::string& placementName) override {
        return OnAllowShowInterstitialAd(placementName);
    }
    void LoadInterstitialAd() override { OnLoadInterstitialAd(); }
    bool AllowLoadInterstitialAd(const std::string& placementName) override {
        return OnAllowLoadInterstitialAd(placementName);
    }
    bool ShowEmbeddedAd(const std::string& placementName);
    bool AllowShowEmbeddedAd(const std::string& placementName) {
        return OnAllowShowEmbeddedAd(placementName);
    }
    void LoadEmbeddedAd() { OnLoadEmbeddedAd(); }
    bool AllowLoadEmbeddedAd(const std::string& placementName) {
        return OnAllowLoadEmbeddedAd(placementName);
    }

    // --- SDK callback subscriptions (a derived adapter calls these from its begin and end hooks) ---
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

    // --- raising: the adapter is the sender; nothing happens without a subscriber ---
    void RaiseOnAdImpressionSuccessEvent(std::any data);
    void RaiseOnRewardedVideoStateChangedEvent(bool available);
    void RaiseOnRewardedVideoOpenedEvent();
    void RaiseOnRewardedVideoStartedEvent();
    void RaiseOnRewardedVideoEndedEvent();
    void RaiseOnRewardedVideoClosedEvent();
    void RaiseOnRewardedVideoSuccessEvent(const std::string& placementName);
    void RaiseOnRewardedVideoFailedEvent();
    void RaiseOnRewardedVideoClickedEvent(const std::string& placementName);
    void RaiseOnInterstitialReadyEvent();
    void RaiseOnInterstitialLoadFailEvent(const std::string& error, const std::string& description);
    void RaiseOnInterstitialShowSuccessEvent();
    void RaiseOnInterstitialShowFailEvent(const std::string& error, const std::string& description);
    void RaiseOnInterstitialClickedEvent();
    void RaiseOnInterstitialOpenedEvent();
    void RaiseOnInterstitialClosedEvent();
    void RaiseOnEmbeddedAdReadyEvent();
    void RaiseOnEmbeddedAdLoadFailEvent(const std::string& error, const std::string& description);
    void RaiseOnEmbeddedAdSuccessEvent();
    void RaiseOnEmbeddedAdShowFailEvent(const std::string& error, const std::string& description);

    // The running adapter's class name without its namespace, for log lines.
    std::string ClassName() const { return Extensions::KExtensions::ShortClassName(this); }

protected:
    // The service routes its requests to the hooks directly.
    friend class KAdService;

    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnEnd() = 0;
    virtual void OnPause(bool isPaused) = 0;

    virtual void OnShowRewardedAd(const std::string& /*placementName*/) {}
    virtual bool OnAllowShowRewardedVideo(const std::string& /*placementName*/) { return false; }
    virtual void OnLoadRewardedAd() {}
    virtual bool OnAllowLoadRewardedAd(const std::string& /*placementName*/) { return false; }
    virtual void OnShowInterstitialAd(const std::string& /*placementName*/) {}
    virtual bool OnAllowShowInterstitialAd(const std::string& /*placementName*/) { return false; }
    virtual void OnLoadInterstitialAd() {}
    virtual bool OnAllowLoadInterstitialAd(const std::string& /*placementName*/) { return false; }
    virtual void OnShowEmbeddedAd(const std::string& /*placementName*/) {}
    virtual bool OnAllowShowEmbeddedAd(const std::string& /*placementName*/) { return false; }
    virtual void OnLoadEmbeddedAd() {}
    virtual bool OnAllowLoadEmbeddedAd(const std::string& /*placementName*/) { return false; }

    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;
};

}  // namespace Tessaly::Services::Ads
