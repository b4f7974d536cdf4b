#pragma once

#include <string>

#include "app/AppConfig.h"
#include "platform/core/Lifetime.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/AdjustAdRevenueEventData.h"
#include "services/analytics/AdjustInAppRevenueEventData.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The attribution SDK's module: eight fixed events by their tokens, purchase revenue and
// advert revenue. Owned by AnalyticService, made with the build's app token, environment and
// event tokens when the service begins. Each send tracks at once and then logs
// "AdjustAnalyticModule - SendEvent: <operation>"; nothing is queued and no failure reaches the
// caller: the SDK's own reports arrive only as console lines.
//
// Trackable: the SDK's callbacks are skipped once the module is gone. Main thread only.
class AdjustAnalyticModule : public Platform::Trackable {
public:
    // Advert revenue is reported as coming through this mediation.
    static constexpr const char* AD_REVENUE_SOURCE = "ironsource_sdk";

    AdjustAnalyticModule(std::string appToken, App::AdjustSdkEnvironment environment,
                         App::AdjustEventTokenConfig eventTokens);

    // Configures the SDK (token, environment, the callbacks that only log), asks for the
    // tracking authorization and starts the SDK.
    void Init();

    // Courts "2", "3" and "4" each have their own event; any other court sends and logs nothing.
    void CourtUnlock(const std::string& courtId);
    // A match starts (matchmaking, rematch, training).
    void GamePlayStart();
    // The finished match's data is handed on.
    void GamePlayEnd();
    void TutorialBegin();
    void TutorialEnd();
    // A real-money purchase: the price goes to the SDK as a double in its currency.
    void InAppPurchase(const AdjustInAppRevenueEventData& data);
    // One advert impression's revenue, from the "ironsource_sdk" source.
    void AdRevenue(const AdjustAdRevenueEventData& data);

    std::string AdId() const;
    bool IsEnabled() const;

private:
    // Tracks `token` (with the purchase's revenue when given), then logs the send line. An empty
    // token (a build without it) is an error line and nothing is tracked.
    void SendEvent(const std::string& token, const std::string& logSuffix,
                   const AdjustInAppRevenueEventData* purchase = nullptr);

    std::string _appToken;
    App::AdjustSdkEnvironment _environment;
    App::AdjustEventTokenConfig _eventTokens;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
