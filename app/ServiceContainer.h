#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "app/ServiceSlot.h"
#include "backend/PlayFabServiceLinks.h"
#include "framework/core/KService.h"
#include "framework/core/KServiceBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::App {

// The ten services of the app, reached by every subsystem through Instance. Seven plain
// services are made by the container; the resource, timer and audio services live on
// scene objects (children of the container's object in the init scene) and are set on it
// before Init. The container's object survives scene loads until the restart destroys it;
// a later copy destroys its own object.
//
// Launch begins the services and runs the backend start-up (login, title data, catalogue,
// read-only data), then the platform store's initialisation, and hands control back to
// the launch chain. What each slot holds is its row of the table in ServiceSlot.h: the
// default makers make the services built so far, and a slot whose service is not built yet
// is none: every walk and start-up step that needs one writes one skip line naming it and
// goes on as the step's own failure or waiting path does. Get<Slot>() answers the slot's
// service as its own type; tests put their own services in with Set<Slot> or SetMaker<Slot>,
// which take only the slot's type or one derived from it.
class ServiceContainer : public Platform::Behaviour, public Backend::IPlayFabServiceContainer {
public:
    static constexpr std::size_t SERVICE_COUNT = 10;

    // Every slot in walk order; the seven plain slots, in the same order, are made.
    static const std::array<ServiceSlot, SERVICE_COUNT>& WalkOrder();

    // The live container, or nullptr.
    static ServiceContainer* Instance() { return _instance.Get(); }

    // --- set by the scene builder, before Init ---
    void SetSceneServices(Infrastructure::Services::ResourceService* resource,
                          Infrastructure::Services::TimerService* timer,
                          Infrastructure::Services::AudioService* audio);

    // --- for tests: their own service in a made slot ---
    // The slot holds `service` from now on (nullptr: it stays empty); creation leaves a slot
    // set this way as it is.
    template <ServiceSlot S, typename T>
    requires FitsServiceSlot<S, T>
    void Set(std::unique_ptr<T> service) {
        Place(S, std::unique_ptr<Core::Services::KService>(std::move(service)));
    }
    template <ServiceSlot S>
    requires MadeServiceSlot<S>
    void Set(std::nullptr_t) { Place(S, nullptr); }
    // Each creation makes the slot's service with `maker` (none: the slot stays empty), for
    // tests that watch the creation order.
    template <ServiceSlot S>
    requires MadeServiceSlot<S>
    void SetMaker(std::function<std::unique_ptr<ServiceType<S>>()> maker) {
        SetMakerOf(S, [maker = std::move(maker)]() -> std::unique_ptr<Core::Services::KService> {
            if (!maker) return nullptr;
            return maker();
        });
    }

    // --- the services; nullptr while none ---
    // The slot's service as its own type; only for slots whose service is built.
    template <ServiceSlot S>
    requires BuiltServiceSlot<S> ServiceType<S>
    *Get() const {
        // Only the typed Set, SetMaker, SetSceneServices and default makers fill a slot, so
        // what it holds is of the slot's type.
        return static_cast<ServiceType<S>*>(Service(S));
    }
    // Any slot, as the walks see it.
    Core::Services::IKService* Service(ServiceSlot slot) const;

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
    using Maker = std::function<std::unique_ptr<Core::Services::KService>()>;

    // The table's makers, indexed by slot: the built services' and none for the others.
    static std::array<Maker, SERVICE_COUNT> DefaultMakers();
    void Place(ServiceSlot slot, std::unique_ptr<Core::Services::KService> service);
    void SetMakerOf(ServiceSlot slot, Maker maker);
    // The backend service's links to this container, the root controller and the analytics.
    void LinkPlayFab();
    void Walk(const char* step, void (Core::Services::IKService::*run)());

    static inline Platform::Weak<ServiceContainer> _instance;

    // Indexed by slot; the three scene slots stay empty in the first three, the seven plain
    // slots in the last.
    std::array<Maker, SERVICE_COUNT> _makers = DefaultMakers();
    std::array<std::unique_ptr<Core::Services::KService>, SERVICE_COUNT> _services;
    std::array<bool, SERVICE_COUNT> _setByHand{};
    std::array<Platform::Weak<Core::Services::KServiceBehaviour>, SERVICE_COUNT> _sceneServices;

    std::function<void()> _onLaunchReady;
    bool _hasStoreServiceLaunched = false;
};

}  // namespace Tessaly::Swishvale::App
