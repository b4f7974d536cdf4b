/*
 * Fills the service slots, runs the life-cycle steps over them and carries the launch from login
 * to the stored continuation. Init makes and builds the services; Launch then begins them and
 * starts the login. The backend reports to OnPlayFabServiceReady, which either goes on to the
 * store or runs the continuation at once, and the store's report ends in OnStoreServiceReady. An
 * empty slot does not stop the chain: the step reports it and takes its fallback path.
 * RetryConnection re-enters the chain at the first unfinished step.
 */
#include "app/ServiceContainer.h"

#include <array>
#include <string>
#include <utility>

#include "app/AppController.h"
#include "app/IAppController.h"
#include "app/IPlayFabStartUp.h"
#include "app/Need.h"
#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/processors/DataProcessor.h"
#include "backend/processors/InventoryProcessor.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "framework/store/KStoreServiceModuleNative.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "services/infrastructure/ads/AdService.h"
#include "services/infrastructure/notifications/NativeMobileNotificationService.h"
#include "services/infrastructure/recording/SmartLookService.h"
#include "store/application/services/StoreService.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::App {
namespace {

using Slot = ServiceSlot;

}  // namespace

ServiceContainer::ServiceContainer()
    : SlotTable(DefaultSlotMakers<ServiceSlot, SERVICE_COUNT, Core::Services::KService>()) {}

void ServiceContainer::OnCreate() {
    // Anything added after this line runs just for the copy that won the claim.
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
}

// Must run before Init: CreateServices reads the timer and resource slots and passes over the
// scene slots without making them.
void ServiceContainer::SetSceneServices(Infrastructure::Services::ResourceService* resource,
                                        Infrastructure::Services::TimerService* timer,
                                        Infrastructure::Services::AudioService* audio) {
    PlaceScene(Slot::Resource, resource);
    PlaceScene(Slot::Timer, timer);
    PlaceScene(Slot::Audio, audio);
}

void ServiceContainer::Init() {
    // Creation comes first because the build walk skips slots that are still empty.
    CreateServices();
    BuildServices();
}

void ServiceContainer::DeInit() {
    // The slots, the stored continuation and _hasStoreServiceLaunched are not reset here.
    EndServices();
}

void ServiceContainer::CreateServices() {
    // The backend's requests take their timers from this launch's timer service.
    Backend::PFCommandTimerSource::Set(Get<Slot::Timer>());
    // The root controller hears of the asset downloads and the backend's start-up; after a
    // restart, the one that stayed.
    AppController* controller = AppController::Instance();
    // A null controller is reported, and creation goes on without the links to it.
    if (controller == nullptr) Core::Missing("ServiceContainer", "CreateServices", "AppController");
    if (auto* resource = Get<Slot::Resource>(); resource != nullptr && controller != nullptr)
        resource->SetListener(Platform::Weak<Infrastructure::Services::IResourceServiceListener>(controller));
    for (Slot slot : WalkOrder()) {
        if (IsScene(slot)) continue;
        Make(slot);
        // Linked as soon as it is made. Analytic precedes PlayFab in the walk order, so its slot
        // has already had its turn when LinkPlayFab reads it; with the order swapped, the
        // analytics link would be left out silently.
        if (slot == Slot::PlayFab) LinkPlayFab(controller);
    }
}

void ServiceContainer::LinkPlayFab(AppController* controller) {
    Backend::PlayFabService* playFab = Get<Slot::PlayFab>();
    // No report is needed here, since the build walk names the empty slot.
    if (playFab == nullptr) return;
    playFab->SetServiceContainer(Platform::Weak<Backend::IPlayFabServiceContainer>(this));
    // The root controller keeps the step durations and passes the progress to the loading
    // screen of whichever init scene is up.
    if (controller != nullptr) {
        playFab->SetAppController(Platform::Weak<Backend::IPlayFabAppController>(controller));
        playFab->SetLoadingView(Platform::Weak<Backend::IPlayFabLoadingView>(controller));
    }
    if (auto* analytic = Get<Slot::Analytic>())
        playFab->SetAnalytics(Platform::Weak<Backend::IPlayFabServiceAnalytics>(analytic));
}

// Calls one life-cycle method on each service in walk order; step serves just the report. With
// Haptic empty, for example, BuildServices reports "HapticService" and goes on with Store.
void ServiceContainer::Walk(const char* step, void (Core::Services::IKService::*run)()) {
    for (Slot slot : WalkOrder()) {
        Core::Services::IKService* service = At(slot);
        if (service == nullptr) {
            Core::Missing("ServiceContainer", step, SlotContainer<ServiceSlot>::Name(slot));
            continue;
        }
        (service->*run)();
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
// Ends in the same forward order as begin, not in reverse: Resource and Timer end before the
// services behind them, so a later service's End must not count on those two still running.
void ServiceContainer::EndServices() {
    Walk("EndServices", &Core::Services::IKService::End);
}

void ServiceContainer::Launch(std::function<void()> onLaunchReady) {
    // Stored before anything starts, because the chain can finish inside this call: with an empty
    // PlayFab slot, OnPlayFabServiceReady runs synchronously and may call the continuation before
    // Launch returns.
    _onLaunchReady = std::move(onLaunchReady);
    BeginServices();
    // Sent in the frame the analytics dependency check starts, so the module drops it.
    Infrastructure::Services::Analytics::AnalyticService* analytic = Get<Slot::Analytic>();
    // A service without its Firebase module takes the same path as an empty slot, and the launch
    // goes on either way.
    if (analytic != nullptr && analytic->FirebaseAnalyticModule() != nullptr) {
        Infrastructure::Services::Analytics::FirebaseAnalyticEventData_LoadingStart loadingStart;
        loadingStart.EventName = Infrastructure::Services::Analytics::FirebaseAnalyticEventName::LoadingStart;
        analytic->FirebaseAnalyticModule()->LoadingStart(loadingStart);
    } else {
        Core::Missing("ServiceContainer", "Launch", "AnalyticService");
    }
    InitializePlayFabServiceLoginModule();
}

void ServiceContainer::InitializePlayFabServiceLoginModule() {
    if (IPlayFabStartUp* playFab = Get<Slot::PlayFab>()) {
        playFab->Login();
        return;
    }
    // No backend to log in with: as after a failed login, the launch goes on and stops on
    // the no-server view.
    Core::Missing("ServiceContainer", "InitializePlayFabServiceLoginModule", "PlayFabService");
    OnPlayFabServiceReady();
}

void ServiceContainer::OnPlayFabServiceReady() {
    // The failure path leaves _hasStoreServiceLaunched false. The continuation can therefore run
    // after a failed login and once more after a retry that gets through to the store.
    if (IPlayFabStartUp::AreStartUpStepsDone()) {
        if (auto* smartLook = Get<Slot::SmartLook>())
            smartLook->SetUserIdentifier();
        else
            Core::Missing("ServiceContainer", "OnPlayFabServiceReady", "SmartLookService");
        InitializeStoreServiceNativeModule();
        return;
    }
    // Calling an empty std::function throws, so the check covers a report that arrives before
    // Launch has stored one.
    if (_onLaunchReady) _onLaunchReady();
}

void ServiceContainer::InitializeStoreServiceNativeModule() {
    // The native module reports its outcome (success, failure or still waiting) through the
    // store service, which continues the launch. Without one the launch goes on as while
    // waiting.
    if (auto* store = Need<ServiceSlot::Store>("ServiceContainer", "InitializeStoreServiceNativeModule")) {
        if (auto* native = store->NativeModule()) {
            native->Initialize();
            // Falling through here would use up the one accepted store report before the module's
            // outcome is known.
            return;
        }
        Core::Missing("ServiceContainer", "InitializeStoreServiceNativeModule", "StoreServiceModuleNative");
    }
    OnStoreServiceReady();
}

bool ServiceContainer::IsStoreInitialized() {
    // A static flag, so this answers without a live container.
    return Infrastructure::Services::Store::StoreService::STORE_INITIALIZED;
}

void ServiceContainer::OnStoreServiceReady() {
    if (_hasStoreServiceLaunched) return;
    // Set before the call, so a report made from inside the continuation is dropped as well. If
    // "still waiting" arrives first and success later, the first runs the continuation and the
    // second returns above.
    _hasStoreServiceLaunched = true;
    if (_onLaunchReady) _onLaunchReady();
}

void ServiceContainer::InitializeForceUpdate() {
    if (IAppController* controller = IAppController::Instance()) {
        controller->InitializeForceUpdate();
        return;
    }
    Core::Missing("ServiceContainer", "InitializeForceUpdate", "AppController");
}

void ServiceContainer::RetryConnection() {
    IPlayFabStartUp* playFab = Get<Slot::PlayFab>();
    // Takes the step as a member pointer so that all four backend requests share one null check
    // and one fallback.
    auto request = [&](void (IPlayFabStartUp::*step)()) {
        if (playFab != nullptr) {
            (playFab->*step)();
            return;
        }
        // As a request that fails again: back to the no-server view.
        Core::Missing("ServiceContainer", "RetryConnection", "PlayFabService");
        OnPlayFabServiceReady();
    };
    // Each return ends the call, so one retry sends one request. With login and title data done
    // but the catalogue not, just RequestCatalog runs, whatever the later flags say.
    if (!IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS) return request(&IPlayFabStartUp::Login);
    if (!IPlayFabStartUp::PLAYFAB_TITLEDATA_INITIALIZED) return request(&IPlayFabStartUp::RequestTitleData);
    if (!IPlayFabStartUp::PLAYFAB_CATALOG_INITIALIZED) return request(&IPlayFabStartUp::RequestCatalog);
    if (!IPlayFabStartUp::PLAYFAB_PLAYER_READONLYDATA_INITIALIZED)
        return request(&IPlayFabStartUp::RequestPlayerReadOnlyData);
    // The launch's processors come after the four steps: the data processor first, when it
    // waits for the player after its re-sends ran out, then the inventory.
    if (Backend::DataProcessor& data = Backend::DataProcessor::Instance(); data.IsWaitingForRetry())
        return data.RetryNotReady();
    if (!IPlayFabStartUp::PLAYFAB_INVENTORY_INITIALIZED)
        Backend::InventoryProcessor::Instance().RequestInventory();
}

// --- the slots as Need reaches them ---

Core::Services::IKService* SlotContainer<ServiceSlot>::At(ServiceSlot slot) {
    // Looked up on each call, so the answer follows the live container after a restart.
    ServiceContainer* container = ServiceContainer::Instance();
    return container != nullptr ? container->At(slot) : nullptr;
}

std::string_view SlotContainer<ServiceSlot>::Name(ServiceSlot slot) {
    // Built once, on the first call, and kept for the life of the program, so the returned views
    // stay valid.
    static const auto names = [] {
        std::array<std::string, ServiceContainer::SERVICE_COUNT> all;
        // Entries are stored by enum value, not by walk position: Haptic is 7, so all[7] becomes
        // "HapticService".
        for (ServiceSlot each : ServiceContainer::WalkOrder())
            all[static_cast<std::size_t>(each)] = std::string(Platform::EnumName(each)) + "Service";
        return all;
    }();
    // The index is not checked, so slot must be one of the declared enumerators.
    return names[static_cast<std::size_t>(slot)];
}

}  // namespace Tessaly::Swishvale::App
