#pragma once

#include <memory>

#include "backend/PlayFabServiceLinks.h"
#include "framework/core/KService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The service through which the game reaches its analytics SDKs; one of the service
// container's services (Analytic). Begin makes the analytics module, initialises it and
// reports its start-up time as "AnalyticServiceInitializer" to the root controller. Only
// the analytics-events module is built: the Facebook activation, the attribution (Adjust)
// and GameAnalytics modules are not, and each is named once in the log when the service
// begins. Re-begin and end do nothing: the module lives for the whole run.
//
// It is also the backend service's analytics seam: a failed launch step becomes the
// "PlayFabService_Retry" event.
class AnalyticService : public Core::Services::KService, public Swishvale::Backend::IPlayFabServiceAnalytics {
public:
    // nullptr until the service has begun.
    Analytics::FirebaseAnalyticModule* FirebaseAnalyticModule() const {
        return _firebaseAnalyticModule.get();
    }

    void PlayFabServiceRetry(const Swishvale::Backend::PlayFabServiceRetryEventData& data) override;

    // The running Firebase module of the service container's analytics service; nullptr (with
    // the shared skip line naming `owner` and `step`) while there is none.
    static Analytics::FirebaseAnalyticModule* Firebase(const char* owner, const char* step);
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

    std::unique_ptr<Analytics::FirebaseAnalyticModule> _firebaseAnalyticModule;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
