/*
 * Creates and starts the four analytics modules, then gives other code checked access to two of
 * them. OnBegin runs Init and reports how long it took. The lookups Firebase and Adjust find the
 * running service and return its module, or null when either is absent; SendTutorialStep builds on
 * the Firebase lookup. The modules exist only once Init has made them, so a call that comes
 * earlier is skipped instead of failing.
 */
#include "services/analytics/AnalyticService.h"

#include "app/AppConfig.h"
#include "app/AppController.h"
#include "app/IAppController.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
void AnalyticService::OnBegin() {
    // Taken before Init, so the reported duration covers the creation and start of all four
    // modules.
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    Init();
    // The modules are already running at this point. Without a controller only the duration is
    // lost, and a skip line says so.
    if (App::IAppController* controller = App::IAppController::Instance()) {
        controller->AddServiceInitDuration("AnalyticServiceInitializer",
                                           controller->CalculateElapsedTime(start));
        return;
    }
    Core::Missing("AnalyticService", "OnBegin", "AppController");
}

void AnalyticService::Init() {
    // The order of the SDKs is fixed: Facebook, Firebase, Adjust, GameAnalytics.
    const App::AppConfig settings = App::AppConfig::Current();
    // Each module is made and initialised before the next one is made, so moving a pair changes
    // the order in which the SDKs start.
    _facebookAnalyticModule = std::make_unique<Analytics::FacebookAnalyticModule>();
    _facebookAnalyticModule->Init();
    _firebaseAnalyticModule = std::make_unique<Analytics::FirebaseAnalyticModule>();
    _firebaseAnalyticModule->Init();
    _adjustAnalyticModule = std::make_unique<Analytics::AdjustAnalyticModule>(
        settings.AdjustAppToken, settings.AdjustEnvironment, settings.AdjustEventTokens);
    _adjustAnalyticModule->Init();
    _gameAnalyticsAnalyticModule =
        std::make_unique<Analytics::GameAnalyticsAnalyticModule>(settings.GameAnalyticsEnable);
    _gameAnalyticsAnalyticModule->Init();
}

void AnalyticService::PlayFabServiceRetry(const Backend::PlayFabServiceRetryEventData& data) {
    // Checks its own member instead of using the Firebase lookup, since it already runs on the
    // service and needs no search for it.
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

// `owner` and `step` name the caller in the skip line and do not affect the lookup. The module
// stays owned by the service, and callers have to check the result for null.
Analytics::FirebaseAnalyticModule* AnalyticService::Firebase(const char* owner, const char* step) {
    AnalyticService* analytic = App::Need<App::ServiceSlot::Analytic>(owner, step);
    if (analytic == nullptr) return nullptr;
    // A service without its module is skipped under the service's name too.
    if (analytic->FirebaseAnalyticModule() == nullptr) Core::Missing(owner, step, "AnalyticService");
    return analytic->FirebaseAnalyticModule();
}

Analytics::AdjustAnalyticModule* AnalyticService::Adjust(const char* owner, const char* step) {
    AnalyticService* analytic = App::ServiceContainer::Find<App::ServiceSlot::Analytic>();
    // A missing service and a missing module are reported alike, under the module's name, whereas
    // the Firebase lookup reports a missing module under the service's name.
    if (analytic == nullptr || analytic->AdjustAnalyticModule() == nullptr) {
        Core::Missing(owner, step, "AdjustAnalyticModule");
        return nullptr;
    }
    return analytic->AdjustAnalyticModule();
}

void AnalyticService::SendTutorialStep(const char* owner, const char* step, int stepId, const char* skip) {
    Analytics::FirebaseAnalyticModule* firebase = Firebase(owner, step);
    // The lookup has already dealt with reporting, so this returns without a line of its own, and
    // the step table is not consulted.
    if (firebase == nullptr) return;
    const auto& names = FirebaseAnalyticHelper::TutorialIdNamePair();
    const auto name = names.find(stepId);
    // An id outside the table is logged as an error and nothing is sent, so a new tutorial step
    // needs its entry in TutorialIdNamePair before it can be tracked.
    if (name == names.end()) {
        Platform::Log::Error("[{0}] - {1}: no tutorial step {2} in the step table", owner, step, stepId);
        return;
    }
    FirebaseAnalyticEventData_TutorialStep data;
    data.StepId = stepId;
    data.StepName = name->second;
    data.Skip = skip;
    firebase->TutorialStep(data);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
