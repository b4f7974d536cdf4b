#pragma once

#include <cstddef>
#include <functional>

#include "app/ServiceSlot.h"
#include "app/SlotTable.h"
#include "app/IPlayFabServiceContainer.h"
#include "framework/core/KService.h"
#include "framework/core/KServiceBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::App {

class AppController;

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
class ServiceContainer : public Platform::Behaviour,
                         public Backend::IPlayFabServiceContainer,
                         public SlotTable<ServiceSlot, 10, Core::Services::KService, Core::Services::KServiceBehaviour,
                                          Core::Services::IKService> {
public:
    static constexpr std::size_t SERVICE_COUNT = SLOT_COUNT;

    // WalkOrder: every slot in walk order; the seven plain slots, in the same order, are made.
    ServiceContainer();

    // The live container, or nullptr.
    static ServiceContainer* Instance() { return _instance.Get(); }
    // The service in slot S of the live container, as its own type; nullptr without a
    // container or while the slot is empty: how a service is reached at its moment of use.
    template <ServiceSlot S>
    static auto* Find() {
        ServiceContainer* container = Instance();
        return container != nullptr ? container->Get<S>() : nullptr;
    }

    // --- set by the scene builder, before Init ---
    void SetSceneServices(Infrastructure::Services::ResourceService* resource,
                          Infrastructure::Services::TimerService* timer,
                          Infrastructure::Services::AudioService* audio);

    // The services (SlotTable): Get<Slot>() as their own type, At(slot) as the walks see
    // them; nullptr while none. Tests put their own in with Set<Slot> and SetMaker<Slot>.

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
    // The store's initialisation ended (success, failure or still waiting), reported by the
    // store service. Only the first report of this container continues the launch.
    void OnStoreServiceReady();
    // The backend found the app older than the published minimum: the force-update popup.
    void InitializeForceUpdate() override;
    // The no-server view's retry: re-requests the first step whose flag is false (login,
    // title data, catalogue, read-only data); after those, the data processor's requests
    // when it waits for a retry, else the inventory; nothing when all are set.
    void RetryConnection();

    bool HasStoreServiceLaunched() const { return _hasStoreServiceLaunched; }
    // Whether the in-app store is initialised, so purchases are possible: the store
    // service's STORE_INITIALIZED, which every shop button reads through here.
    static bool IsStoreInitialized();

protected:
    void OnCreate() override;

private:
    // Hands the backend service this container, the root controller and the analytics to report to.
    void LinkPlayFab(AppController* controller);
    void Walk(const char* step, void (Core::Services::IKService::*run)());

    static inline Platform::Weak<ServiceContainer> _instance;

    std::function<void()> _onLaunchReady;
    bool _hasStoreServiceLaunched = false;
};

}  // namespace Tessaly::Swishvale::App
