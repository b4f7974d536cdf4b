#include "services/analytics/AnalyticService.h"

#include "app/IAppController.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
void AnalyticService::OnBegin() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    Init();
    if (App::IAppController* controller = App::IAppController::Instance()) {
        controller->AddServiceInitDuration("AnalyticServiceInitializer",
                                           controller->CalculateElapsedTime(start));
        return;
    }
    Core::Missing("AnalyticService", "OnBegin", "AppController");
}

void AnalyticService::Init() {
    // The order of the SDKs is fixed: Facebook, Firebase, Adjust, GameAnalytics.
    Core::Missing("AnalyticService", "Init", "FacebookAnalyticModule");
    _firebaseAnalyticModule = std::make_unique<Analytics::FirebaseAnalyticModule>();
    _firebaseAnalyticModule->Init();
    Core::Missing("AnalyticService", "Init", "AdjustAnalyticModule");
    Core::Missing("AnalyticService", "Init", "GameAnalyticsAnalyticModule");
}

void AnalyticService::PlayFabServiceRetry(const Backend::PlayFabServiceRetryEventData& data) {
    if (_firebaseAnalyticModule == nullptr) {
        Core::Missing("AnalyticService", "PlayFabServiceRetry", "FirebaseAnalyticModule");
        return;
    }
    FirebaseAnalyticEventData_PlayFabServiceRetry record;
    record.EventName = data.EventName;
    record.Service_Name = data.Service_Name;
    record.Elapsed_Time = data.Elapsed_Time;
    _firebaseAnalyticModule->PlayFabServiceRetry(record);
}

Analytics::FirebaseAnalyticModule* AnalyticService::Firebase(const char* owner, const char* step) {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    AnalyticService* analytic = services ? services->Get<App::ServiceSlot::Analytic>() : nullptr;
    if (analytic == nullptr || analytic->FirebaseAnalyticModule() == nullptr) {
        Core::Missing(owner, step, "AnalyticService");
        return nullptr;
    }
    return analytic->FirebaseAnalyticModule();
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
