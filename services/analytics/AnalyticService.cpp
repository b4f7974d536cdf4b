#include "services/analytics/AnalyticService.h"

#include "app/IAppController.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

void Missing(const char* step, const char* what, const char* skipped = nullptr) {
    if (skipped == nullptr)
        Platform::Log::Info("[AnalyticService] - {0}: {1} is missing, skipped", step, what);
    else
        Platform::Log::Info("[AnalyticService] - {0}: {1} is missing, {2} skipped", step, what, skipped);
}

}  // namespace

void AnalyticService::OnBegin() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    Init();
    if (App::IAppController* controller = App::IAppController::Instance()) {
        controller->AddServiceInitDuration("AnalyticServiceInitializer",
                                           controller->CalculateElapsedTime(start));
        return;
    }
    Missing("OnBegin", "AppController", "AddServiceInitDuration");
}

void AnalyticService::Init() {
    // The order of the SDKs is fixed: Facebook, Firebase, Adjust, GameAnalytics.
    Missing("Init", "FacebookAnalyticModule");
    _firebaseAnalyticModule = std::make_unique<Analytics::FirebaseAnalyticModule>();
    _firebaseAnalyticModule->Init();
    Missing("Init", "AdjustAnalyticModule");
    Missing("Init", "GameAnalyticsAnalyticModule");
}

void AnalyticService::PlayFabServiceRetry(const Backend::PlayFabServiceRetryEventData& data) {
    if (_firebaseAnalyticModule == nullptr) {
        Missing("PlayFabServiceRetry", "FirebaseAnalyticModule");
        return;
    }
    FirebaseAnalyticEventData_PlayFabServiceRetry record;
    record.EventName = data.EventName;
    record.Service_Name = data.Service_Name;
    record.Elapsed_Time = data.Elapsed_Time;
    _firebaseAnalyticModule->PlayFabServiceRetry(record);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
