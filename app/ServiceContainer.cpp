#include "app/ServiceContainer.h"

#include <utility>

#include "app/AppController.h"
#include "app/IAppController.h"
#include "app/IPlayFabStartUp.h"
#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::App {
namespace {

template <typename T>
std::unique_ptr<T> Make(const std::function<std::unique_ptr<T>()>& maker) {
    return maker ? maker() : nullptr;
}

// One line for each call skipped because the service or part it needs is none.
void Missing(const char* step, const char* what, const char* skipped = nullptr) {
    if (skipped == nullptr)
        Platform::Log::Info("[ServiceContainer] - {0}: {1} is missing, skipped", step, what);
    else
        Platform::Log::Info("[ServiceContainer] - {0}: {1} is missing, {2} skipped", step, what, skipped);
}

}  // namespace

ServiceContainer::Factory ServiceContainer::DefaultFactory() {
    Factory factory;
    factory.Analytic = [] {
        return std::make_unique<Infrastructure::Services::Analytics::AnalyticService>();
    };
    factory.Haptic = [] { return std::make_unique<Tessaly::Services::Haptic::HapticService>(); };
    factory.PlayFab = [] { return std::make_unique<Backend::PlayFabService>(); };
    return factory;
}

void ServiceContainer::OnCreate() {
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
}

void ServiceContainer::SetSceneServices(Infrastructure::Services::ResourceService* resource,
                                        Infrastructure::Services::TimerService* timer,
                                        Infrastructure::Services::AudioService* audio) {
    _resource = Platform::Weak<Infrastructure::Services::ResourceService>(resource);
    _timer = Platform::Weak<Infrastructure::Services::TimerService>(timer);
    _audio = Platform::Weak<Infrastructure::Services::AudioService>(audio);
}

Infrastructure::Services::Analytics::AnalyticService* ServiceContainer::Analytic() const {
    return dynamic_cast<Infrastructure::Services::Analytics::AnalyticService*>(_analytic.get());
}

IPlayFabStartUp* ServiceContainer::PlayFabStartUp() const {
    return dynamic_cast<IPlayFabStartUp*>(_playFab.get());
}

void ServiceContainer::Init() {
    CreateServices();
    BuildServices();
}

void ServiceContainer::DeInit() {
    EndServices();
}

void ServiceContainer::CreateServices() {
    // The backend's requests take their timers from this launch's timer service.
    Backend::PFCommandTimerSource::Set(_timer.Get());
    _analytic = Make(_factory.Analytic);
    _playFab = Make(_factory.PlayFab);
    if (auto* playFab = dynamic_cast<Backend::PlayFabService*>(_playFab.get())) {
        Backend::PlayFabServiceLinks links;
        links.Container = Platform::Weak<Backend::IPlayFabServiceContainer>(this);
        // The root controller keeps the step durations and passes the progress to the
        // loading screen of whichever init scene is up.
        if (AppController* controller = AppController::Instance()) {
            links.AppController = Platform::Weak<Backend::IPlayFabAppController>(controller);
            links.LoadingView = Platform::Weak<Backend::IPlayFabLoadingView>(controller);
        } else {
            Missing("CreateServices", "AppController", "the backend's duration and progress reports");
        }
        if (auto* analytic = Analytic())
            links.Analytics = Platform::Weak<Backend::IPlayFabServiceAnalytics>(analytic);
        playFab->SetLinks(links);
    }
    _nativeMobileNotification = Make(_factory.NativeMobileNotification);
    _ad = Make(_factory.Ad);
    _haptic = Make(_factory.Haptic);
    _store = Make(_factory.Store);
    _smartLook = Make(_factory.SmartLook);
}

std::vector<ServiceContainer::Slot> ServiceContainer::WalkOrder() const {
    return {
        {"ResourceService", _resource.Get()},
        {"TimerService", _timer.Get()},
        {"AudioService", _audio.Get()},
        {"AnalyticService", _analytic.get()},
        {"PlayFabService", _playFab.get()},
        {"NativeMobileNotificationService", _nativeMobileNotification.get()},
        {"AdService", _ad.get()},
        {"HapticService", _haptic.get()},
        {"StoreService", _store.get()},
        {"SmartLookService", _smartLook.get()},
    };
}

void ServiceContainer::Walk(const char* step, void (Core::Services::IKService::*run)()) {
    for (const Slot& slot : WalkOrder()) {
        if (slot.service == nullptr) {
            Missing(step, slot.name);
            continue;
        }
        (slot.service->*run)();
    }
}

void ServiceContainer::BuildServices() {
    Walk("BuildServices", &Core::Services::IKService::Build);
}
void ServiceContainer::BeginServices() {
    Walk("BeginServices", &Core::Services::IKService::Begin);
}
void ServiceContainer::ReBeginServices() {
    Walk("ReBeginServices", &Core::Services::IKService::ReBegin);
}
void ServiceContainer::EndServices() {
    Walk("EndServices", &Core::Services::IKService::End);
}

void ServiceContainer::Launch(std::function<void()> onLaunchReady) {
    _onLaunchReady = std::move(onLaunchReady);
    BeginServices();
    // Sent in the frame the analytics dependency check starts, so the module drops it.
    Infrastructure::Services::Analytics::AnalyticService* analytic = Analytic();
    if (analytic != nullptr && analytic->FirebaseAnalyticModule() != nullptr) {
        Infrastructure::Services::Analytics::FirebaseAnalyticEventData_LoadingStart loadingStart;
        loadingStart.EventName = Infrastructure::Services::Analytics::FirebaseAnalyticEventName::LoadingStart;
        analytic->FirebaseAnalyticModule()->LoadingStart(loadingStart);
    } else {
        Missing("Launch", "AnalyticService", "LoadingStart");
    }
    InitializePlayFabServiceLoginModule();
}

void ServiceContainer::InitializePlayFabServiceLoginModule() {
    if (IPlayFabStartUp* playFab = PlayFabStartUp()) {
        playFab->Login();
        return;
    }
    // No backend to log in with: as after a failed login, the launch goes on and stops on
    // the no-server view.
    Missing("InitializePlayFabServiceLoginModule", "PlayFabService", "Login");
    OnPlayFabServiceReady();
}

void ServiceContainer::OnPlayFabServiceReady() {
    if (IPlayFabStartUp::AreStartUpStepsDone()) {
        // The session recording's user id comes with the session-recording subsystem.
        Missing("OnPlayFabServiceReady", "SmartLookService", "SetUserIdentifier");
        InitializeStoreServiceNativeModule();
        return;
    }
    if (_onLaunchReady) _onLaunchReady();
}

void ServiceContainer::InitializeStoreServiceNativeModule() {
    // The store's native module comes with the store subsystem. Its outcome is taken as
    // "still waiting", which continues the launch like any other outcome.
    Missing("InitializeStoreServiceNativeModule", "StoreService", "Initialize");
    OnStoreServiceReady();
}

void ServiceContainer::OnStoreServiceReady() {
    if (_hasStoreServiceLaunched) return;
    _hasStoreServiceLaunched = true;
    if (_onLaunchReady) _onLaunchReady();
}

void ServiceContainer::InitializeForceUpdate() {
    if (IAppController* controller = IAppController::Instance()) {
        controller->InitializeForceUpdate();
        return;
    }
    Missing("InitializeForceUpdate", "AppController", "InitializeForceUpdate");
}

void ServiceContainer::RetryConnection() {
    IPlayFabStartUp* playFab = PlayFabStartUp();
    auto request = [&](const char* what, void (IPlayFabStartUp::*step)()) {
        if (playFab != nullptr) {
            (playFab->*step)();
            return;
        }
        // As a request that fails again: back to the no-server view.
        Missing("RetryConnection", "PlayFabService", what);
        OnPlayFabServiceReady();
    };
    if (!IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS) return request("Login", &IPlayFabStartUp::Login);
    if (!IPlayFabStartUp::PLAYFAB_TITLEDATA_INITIALIZED)
        return request("RequestTitleData", &IPlayFabStartUp::RequestTitleData);
    if (!IPlayFabStartUp::PLAYFAB_CATALOG_INITIALIZED)
        return request("RequestCatalog", &IPlayFabStartUp::RequestCatalog);
    if (!IPlayFabStartUp::PLAYFAB_PLAYER_READONLYDATA_INITIALIZED)
        return request("RequestPlayerReadOnlyData", &IPlayFabStartUp::RequestPlayerReadOnlyData);
    if (!IPlayFabStartUp::PLAYFAB_INVENTORY_INITIALIZED) {
        // The inventory processor comes with the backend subsystem; the no-server view stays.
        Missing("RetryConnection", "InventoryProcessor", "RequestInventory");
    }
}

}  // namespace Tessaly::Swishvale::App
