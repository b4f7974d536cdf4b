#pragma once

#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Application::Managers {

// The no-ads state of the player, `NoAds` of the app manager container: whether the free
// no-ads period granted by the backend is running and whether the no-ads product was bought.
// Both are read straight from the "NoAds" player repository; while it is not loaded, each
// answers false with one skip line. The free period's offer, timer and popups are not here yet.
class NoAdsManager : public Core::Managers::KManager {
public:
    // The free period was granted and its end date (UTC) is still ahead.
    bool IsNoAdsRewardActive() const;
    bool GetNoAdsPurchasedState() const;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};

}  // namespace Tessaly::Swishvale::Application::Managers
