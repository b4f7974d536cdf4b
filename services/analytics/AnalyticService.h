#pragma once

#include <memory>

#include "backend/IPlayFabServiceAnalytics.h"
#include "framework/core/KService.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/analytics/FacebookAnalyticModule.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/GameAnalyticsAnalyticModule.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The service through which the game reaches its four analytics SDKs; one of the service
// container's services (Analytic). Begin makes and initialises one module per SDK, in the
// fixed order Facebook, Firebase, Adjust, GameAnalytics (the last two with the build settings
// of the app configuration), and reports its start-up time as "AnalyticServiceInitializer" to
// the root controller. Re-begin and end do nothing: the modules live for the whole run.
//
// It is also the backend service's analytics seam: a failed launch step becomes the
// "PlayFabService_Retry" event.
class AnalyticService : public Core::Services::KService, public Swishvale::Backend::IPlayFabServiceAnalytics {
public:
    // Each nullptr until the service has begun.
    Analytics::FirebaseAnalyticModule* FirebaseAnalyticModule() const {
        return _firebaseAnalyticModule.get();
    }
    Analytics::AdjustAnalyticModule* AdjustAnalyticModule() const { return _adjustAnalyticModule.get(); }
    Analytics::GameAnalyticsAnalyticModule* GameAnalyticsAnalyticModule() const {
        return _gameAnalyticsAnalyticModule.get();
    }

    void PlayFabServiceRetry(const Swishvale::Backend::PlayFabServiceRetryEventData& data) override;

    // The running Firebase module of the service container's analytics service; nullptr (with
    // the shared skip line naming `owner` and `step`) while there is none.
    static Analytics::FirebaseAnalyticModule* Firebase(const char* owner, const char* step);
    // The same for the attribution module.
    static Analytics::AdjustAnalyticModule* Adjust(const char* owner, const char* step);
    // Sends "tutorial_step" for `stepId` with its name from the step table and `skip`
    // ("False" for a step played); the skip line names `owner` and `step` without the service.
    static void SendTutorialStep(const char* owner, const char* step, int stepId, const char* skip = "False");

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    void Init();

    std::unique_ptr<Analytics::FacebookAnalyticModule> _facebookAnalyticModule;
    std::unique_ptr<Analytics::FirebaseAnalyticModule> _firebaseAnalyticModule;
    std::unique_ptr<Analytics::AdjustAnalyticModule> _adjustAnalyticModule;
    std::unique_ptr<Analytics::GameAnalyticsAnalyticModule> _gameAnalyticsAnalyticModule;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
