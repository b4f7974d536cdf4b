#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabServiceLinks.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KService.h"
#include "framework/core/KServiceBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Infrastructure::Services {
class AudioService;
class ResourceService;
class TimerService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
class AnalyticService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics


namespace Tessaly::Swishvale::App {

class IPlayFabStartUp;

// The ten services of the app, reached by every subsystem through Instance. Seven plain
// services are made by the container; the resource, timer and audio services live on
// scene objects (children of the container's object in the init scene) and are set on it
// before Init. The container's object survives scene loads until the restart destroys it;
// a later copy destroys its own object.
//
// Launch begins the services and runs the backend start-up (login, title data, catalogue,
// read-only data), then the platform store's initialisation, and hands control back to
// the launch chain. Services of subsystems not built yet are none here: every walk and
// start-up step that needs one logs one info line naming it and goes on as the step's own
// failure or waiting path does.
class ServiceContainer : public Platform::Behaviour, public Backend::IPlayFabServiceContainer {
public:
    using KService = Core::Services::KService;
    using ServiceMaker = std::function<std::unique_ptr<KService>()>;

    // How the plain services are made, one maker per service; a service without a maker
    // is none. The game's makers (DefaultFactory) make the services that exist.
    struct Factory {
        ServiceMaker Analytic;
        ServiceMaker PlayFab;
        ServiceMaker NativeMobileNotification;
        ServiceMaker Ad;
        std::function<std::unique_ptr<Tessaly::Services::Haptic::HapticService>()> Haptic;
        ServiceMaker Store;
        ServiceMaker SmartLook;
    };
    static Factory DefaultFactory();

    // The live container, or nullptr.
    static ServiceContainer* Instance() { return _instance.Get(); }

    // --- set by the scene builder, before Init ---
    void SetSceneServices(Infrastructure::Services::ResourceService* resource,
                          Infrastructure::Services::TimerService* timer,
                          Infrastructure::Services::AudioService* audio);
    void SetFactory(Factory factory) { _factory = std::move(factory); }

    // --- the services; nullptr while none ---
    Infrastructure::Services::ResourceService* Resource() const { return _resource.Get(); }
    Infrastructure::Services::TimerService* Timer() const { return _timer.Get(); }
    Infrastructure::Services::AudioService* Audio() const { return _audio.Get(); }
    // The analytics service (its FirebaseAnalyticModule() sends every analytics event);
    // nullptr while none, or when the factory made another kind of service (the walks
    // still run that one).
    Infrastructure::Services::Analytics::AnalyticService* Analytic() const;
    KService* PlayFab() const { return _playFab.get(); }
    // The backend service's start-up steps, when the backend service has them.
    IPlayFabStartUp* PlayFabStartUp() const;
    KService* NativeMobileNotification() const { return _nativeMobileNotification.get(); }
    KService* Ad() const { return _ad.get(); }
    Tessaly::Services::Haptic::HapticService* Haptic() const { return _haptic.get(); }
    KService* Store() const { return _store.get(); }
    KService* SmartLook() const { return _smartLook.get(); }

    // --- life cycle ---
    // CreateServices, then BuildServices; run by the infrastructure layer at each launch.
    void Init();
    // EndServices; run by the infrastructure layer's tear-down when the app restarts.
    void DeInit();
    // Makes the seven plain services: Analytic, PlayFab, NativeMobileNotification, Ad,
    // Haptic, Store, SmartLook.
    void CreateServices();
    // Each walks Resource, Timer, Audio, Analytic, PlayFab, NativeMobileNotification, Ad,
    // Haptic, Store, SmartLook. Re-begin is no part of the app's resume.
    void BuildServices();
    void BeginServices();
    void ReBeginServices();
    void EndServices();

    // --- launch ---
    // Stores the continuation, begins the services, sends the loading-start event and
    // starts the login. The continuation runs when the start-up has finished, well or not
    // (never for an app older than the published minimum version).
    void Launch(std::function<void()> onLaunchReady);
    void InitializePlayFabServiceLoginModule();
    // The backend's read-only data step succeeded, or one of its steps failed: with all
    // four start-up flags set the store initialises next; otherwise the launch goes on at
    // once (and stops on the no-server view).
    void OnPlayFabServiceReady() override;
    void InitializeStoreServiceNativeModule();
    // The store's initialisation ended (success, failure or still waiting). Only the first
    // report of this container continues the launch.
    void OnStoreServiceReady();
    // The backend found the app older than the published minimum: the force-update popup.
    void InitializeForceUpdate() override;
    // The no-server view's retry: re-requests the first step whose flag is false (login,
    // title data, catalogue, read-only data, inventory); nothing when all are set.
    void RetryConnection();

    bool HasStoreServiceLaunched() const { return _hasStoreServiceLaunched; }

protected:
    void OnCreate() override;

private:
    struct Slot {
        const char* name;
        Core::Services::IKService* service;
    };
    std::vector<Slot> WalkOrder() const;
    void Walk(const char* step, void (Core::Services::IKService::*run)());

    static inline Platform::Weak<ServiceContainer> _instance;

    Factory _factory = DefaultFactory();
    Platform::Weak<Infrastructure::Services::ResourceService> _resource;
    Platform::Weak<Infrastructure::Services::TimerService> _timer;
    Platform::Weak<Infrastructure::Services::AudioService> _audio;
    std::unique_ptr<KService> _analytic;
    std::unique_ptr<KService> _playFab;
    std::unique_ptr<KService> _nativeMobileNotification;
    std::unique_ptr<KService> _ad;
    std::unique_ptr<Tessaly::Services::Haptic::HapticService> _haptic;
    std::unique_ptr<KService> _store;
    std::unique_ptr<KService> _smartLook;

    std::function<void()> _onLaunchReady;
    bool _hasStoreServiceLaunched = false;
};

}  // namespace Tessaly::Swishvale::App
