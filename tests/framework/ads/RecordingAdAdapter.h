/*
 * Gives the advert tests an adapter whose behaviour can be read back as text. The base's public
 * calls end in the protected hooks overridden here, which append to one shared list, so its order
 * is the order in which the hooks ran. A test sets the flag before a request and afterwards
 * compares the whole list or counts a single entry.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ads/KAdAdapter.h"

namespace Tessaly::Services::Ads::Testing {

// An adapter that writes down every hook it runs ("OnShowRewardedAd:PLACE", "OnPause:1" ...)
// and answers the allow hooks of the rewarded and interstitial kinds with `allow`; the
// embedded hooks stay the base's.
class RecordingAdAdapter : public KAdAdapter {
public:
    bool allow = true;
    std::vector<std::string> calls;

    // Matches whole entries, so the placement must be part of the text: "OnShowRewardedAd" does
    // not count "OnShowRewardedAd:P".
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }

protected:
    void OnBuild() override { calls.push_back("OnBuild"); }
    void OnBegin() override { calls.push_back("OnBegin"); }
    void OnReBegin() override { calls.push_back("OnReBegin"); }
    void OnEnd() override { calls.push_back("OnEnd"); }
    void OnPause(bool isPaused) override {
        calls.push_back(std::string("OnPause:") + (isPaused ? "1" : "0"));
    }
    void OnShowRewardedAd(const std::string& p) override { calls.push_back("OnShowRewardedAd:" + p); }
    bool OnAllowShowRewardedVideo(const std::string& p) override {
        // Recorded before answering, so a refused question shows up in the list too.
        calls.push_back("OnAllowShowRewardedVideo:" + p);
        return allow;
    }
    void OnLoadRewardedAd() override { calls.push_back("OnLoadRewardedAd"); }
    // Answers without writing an entry, unlike its interstitial counterpart, so a test cannot tell
    // from the list that it was asked.
    bool OnAllowLoadRewardedAd(const std::string&) override { return allow; }
    void OnShowInterstitialAd(const std::string& p) override { calls.push_back("OnShowInterstitialAd:" + p); }
    bool OnAllowShowInterstitialAd(const std::string& p) override {
        calls.push_back("OnAllowShowInterstitialAd:" + p);
        return allow;
    }
    void OnLoadInterstitialAd() override { calls.push_back("OnLoadInterstitialAd"); }
    bool OnAllowLoadInterstitialAd(const std::string&) override {
        // The placement is left out of this entry, while the allow hooks for shows include it.
        calls.push_back("OnAllowLoadInterstitialAd");
        return allow;
    }
    void OnAddEvents() override { calls.push_back("OnAddEvents"); }
    void OnRemoveEvents() override { calls.push_back("OnRemoveEvents"); }
};

}  // namespace Tessaly::Services::Ads::Testing
