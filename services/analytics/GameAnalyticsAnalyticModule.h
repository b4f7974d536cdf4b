#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/sdk/GameAnalytics.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The GameAnalytics SDK's module: started once per run with the player's backend id; the game
// sends it no events. On a later launch it starts when the service begins, with the id the
// previous login stored; on an install's first launch it starts at the first login success.
// A later login (another account included) changes nothing within the run.
//
// Trackable: the login subscription is skipped once the module is gone. Main thread only.
class GameAnalyticsAnalyticModule : public Platform::Trackable, public Platform::IGameAnalyticsATTListener {
public:
    // `enabled`: the build's GameAnalyticsEnable.
    explicit GameAnalyticsAnalyticModule(bool enabled) : _enabled(enabled) {}

    // Listens for the backend's login success, then starts the SDK if it may.
    void Init();
    // Logs and answers whether the SDK may start now: the build enables it, it has not started
    // yet and a backend id is stored.
    bool AllowInit() const;
    // The app's version as the build text, the backend id as the custom id, then the SDK's start.
    void InitGameAnalytics();
    // Drops its own subscription, then starts the SDK if it may.
    void OnPlayFabLoginSuccess(Core::KEventSender sender, const Core::KEventArgs& e);

    void GameAnalyticsATTListenerNotDetermined() override;
    void GameAnalyticsATTListenerRestricted() override;
    void GameAnalyticsATTListenerDenied() override;
    void GameAnalyticsATTListenerAuthorized() override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void InitIfAllowed();

    bool _enabled;
    bool _isInitialized = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
