#pragma once

#include <utility>
#include <vector>

#include "common/AdPlacementName.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Swishvale::Testing {

// The advert manager with a network the test drives: whether an advert is ready, and how the
// one shown closes (rewarded or not) when the test says so.
class TestAdManager : public Application::Managers::AdManager {
public:
    bool available = true;
    bool rewarded = true;
    int loads = 0;
    int shows = 0;
    std::vector<Common::AdPlacementName> shownAt;

    bool IsRewardedVideoAvailable(Common::AdPlacementName) override { return available; }
    void LoadRewardedVideo() override { ++loads; }
    void ShowRewardVideoAd(Common::AdPlacementName placement, Callback onSuccess,
                           Callback onClosed) override {
        ++shows;
        shownAt.push_back(placement);
        _onSuccess = std::move(onSuccess);
        _onClosed = std::move(onClosed);
    }
    // The advert on screen closes; the one callback of its outcome runs.
    void Close() { Close(rewarded); }
    void Close(bool withReward) {
        Callback run = withReward ? std::move(_onSuccess) : std::move(_onClosed);
        _onSuccess = {};
        _onClosed = {};
        if (run) run();
    }
    // The network's answer changes, and the manager says so.
    void SetAvailable(bool value) {
        available = value;
        RaiseRewardedAdStateChanged(value);
    }

private:
    Callback _onSuccess;
    Callback _onClosed;
};

}  // namespace Tessaly::Swishvale::Testing
