#pragma once

#include <array>
#include <cstddef>

#include "app/AppManagerSlot.h"
#include "app/IAppManagerContainer.h"
#include "framework/core/KManagerBehaviour.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Scene.h"

namespace Tessaly::Swishvale::App {

// The one place through which every part of the app reaches the application managers. A
// scene object of the init scene that survives scene loads; a later copy destroys its own
// object and does nothing more.
//
// It makes 35 managers itself, in its creation order, and takes two from the scene (the
// advert manager `Ad` and the app-state manager `AppState`, set before Init and kept
// across scene loads with it, never owned by it). Every walk visits all 37 in the walk
// order, which differs from the creation order: the scene managers stand second and
// eighth, and `Reward`, made tenth, is walked fifth.
//
// The container checks nothing. What each slot holds is its row of the table in
// AppManagerSlot.h: the default makers make the managers built so far, and a slot whose
// manager is not built yet stays empty; each walk skips the empty slots and names them in one
// skip line. Get<Slot>() answers the slot's manager as its own type. Tests put their own
// managers in with Set<Slot> or SetMaker<Slot>, which take only the slot's type or one
// derived from it, so a wrong-typed manager does not compile.
// It is the IAppManagerContainer the application layer and the restart drive, registered
// while it lives.
//
//   Init    ready flag false, CreateManagers, BuildManagers (the application layer's init)
//   Launch  BeginManagers, RegisterManagers, ready flag true (the launch chain's last step)
//   ReBegin ReBeginManagers at the end of this frame (the app came back)
//   DeInit  UnRegisterManagers, EndManagers; the ready flag stays as it was
class AppManagerContainer : public Platform::Behaviour,
                            public IAppManagerContainer,
                            public SlotTable<AppManagerSlot, 37, Core::Managers::KManager,
                                             Core::Managers::KManagerBehaviour, Core::Managers::IKManager> {
public:
    static constexpr std::size_t MANAGER_COUNT = SLOT_COUNT;
    static constexpr std::size_t CREATED_COUNT = 35;

    AppManagerContainer();

    // The 35 made slots in creation order (WalkOrder: every slot in walk order).
    static const std::array<AppManagerSlot, CREATED_COUNT>& CreationOrder();

    // The live container, or nullptr.
    static AppManagerContainer* Instance() { return _instance.Get(); }
    // The manager in slot S of the live container, as its own type; nullptr without a
    // container or while the slot is empty: how a neighbour is reached at its moment of use.
    template <AppManagerSlot S>
    static auto* Find() {
        AppManagerContainer* container = Instance();
        return container != nullptr ? container->Get<S>() : nullptr;
    }

    // The init scene's object "AppManagerContainer" with its scene managers as children, so
    // they are kept across scene loads and destroyed by the restart together: the advert
    // manager on "AdManager", the app-state manager on "AppStateManager".
    static AppManagerContainer* Create(Platform::Scene& scene);

    // --- set by the scene builder (and tests), before Init ---
    void SetSceneManagers(Application::Managers::AdManager* ad, AppStateManager* appState);

    // The managers (SlotTable): Get<Slot>() as their own type, At(slot) as the walks see
    // them; nullptr while a slot is empty. Tests put their own in with Set<Slot> and
    // SetMaker<Slot>.

    // True once the managers are begun and registered; false from the start of each Init.
    // It gates the app controller's exit handling.
    bool IsAllManagersReady() const { return _allManagersReady; }

    void Init() override;
    void Launch();
    // Starts the re-begin routine on the container: it waits for the end of the current
    // frame, then runs ReBeginManagers. Each call re-begins once.
    void ReBegin() override;
    void DeInit() override;

    // Makes the 35 managers in creation order, replacing any made before (but those a test
    // set with Set<Slot>).
    void CreateManagers();
    // Each calls its step on all 37 slots in walk order (empty ones skipped).
    void BuildManagers();
    void BeginManagers();
    void RegisterManagers();
    void ReBeginManagers();
    void UnRegisterManagers();
    void EndManagers();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Platform::Routine ReBeginRoutine(Platform::Weak<AppManagerContainer> self);
    void Walk(const char* step, void (Core::Managers::IKManager::*run)());

    static inline Platform::Weak<AppManagerContainer> _instance;

    bool _registered = false;
    bool _allManagersReady = false;
};

}  // namespace Tessaly::Swishvale::App
