#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "app/AppManagerSlot.h"
#include "app/IAppManagerContainer.h"
#include "framework/core/IKManager.h"
#include "framework/core/KManager.h"
#include "framework/core/KManagerBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Routine;
class Scene;
}  // namespace Tessaly::Platform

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
class AppManagerContainer : public Platform::Behaviour, public IAppManagerContainer {
public:
    static constexpr std::size_t MANAGER_COUNT = 37;
    static constexpr std::size_t CREATED_COUNT = 35;

    // Every slot in walk order; the 35 made slots in creation order.
    static const std::array<AppManagerSlot, MANAGER_COUNT>& WalkOrder();
    static const std::array<AppManagerSlot, CREATED_COUNT>& CreationOrder();

    // The live container, or nullptr.
    static AppManagerContainer* Instance() { return _instance.Get(); }

    // The init scene's object "AppManagerContainer" with its scene managers as children, so
    // they are kept across scene loads and destroyed by the restart together: the advert
    // manager on "AdManager", the app-state manager on "AppStateManager".
    static AppManagerContainer* Create(Platform::Scene& scene);

    // --- set by the scene builder (and tests), before Init ---
    void SetSceneManagers(Application::Managers::AdManager* ad, AppStateManager* appState);

    // --- for tests: their own manager in a made slot ---
    // The slot holds `manager` from now on (nullptr: it stays empty); creation leaves a slot
    // set this way as it is.
    template <AppManagerSlot S, typename T>
    requires FitsAppManagerSlot<S, T>
    void Set(std::unique_ptr<T> manager) {
        Place(S, std::unique_ptr<Core::Managers::KManager>(std::move(manager)));
    }
    template <AppManagerSlot S>
    requires MadeAppManagerSlot<S>
    void Set(std::nullptr_t) { Place(S, nullptr); }
    // Each creation makes the slot's manager with `maker` (none: the slot stays empty), for
    // tests that watch the creation order.
    template <AppManagerSlot S>
    requires MadeAppManagerSlot<S>
    void SetMaker(std::function<std::unique_ptr<AppManagerType<S>>()> maker) {
        SetMakerOf(S, [maker = std::move(maker)]() -> std::unique_ptr<Core::Managers::KManager> {
            if (!maker) return nullptr;
            return maker();
        });
    }

    // --- the managers; nullptr while a slot is empty ---
    // The slot's manager as its own type; only for slots whose manager is built.
    template <AppManagerSlot S>
    requires BuiltAppManagerSlot<S> AppManagerType<S>
    *Get() const {
        // Only the typed Set, SetMaker, SetSceneManagers and default makers fill a slot, so
        // what it holds is of the slot's type.
        return static_cast<AppManagerType<S>*>(Manager(S));
    }
    // Any slot, as the walks see it.
    Core::Managers::IKManager* Manager(AppManagerSlot slot) const;

    // True once the managers are begun and registered; false from the start of each Init.
    // It gates the app controller's exit handling.
    bool IsAllManagersReady() const { return _allManagersReady; }

    void Init() override;
    void Launch();
    // Starts the re-begin routine on the container: it waits for the end of the current
    // frame, then runs ReBeginManagers. Each call re-begins once.
    void ReBegin() override;
    void DeInit() override;

    // Makes the 35 managers in creation order, replacing any made before.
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
    using Maker = std::function<std::unique_ptr<Core::Managers::KManager>()>;

    static Platform::Routine ReBeginRoutine(Platform::Weak<AppManagerContainer> self);
    // The table's makers, indexed by slot: the built managers' and none for the others.
    static std::array<Maker, MANAGER_COUNT> DefaultMakers();
    void Place(AppManagerSlot slot, std::unique_ptr<Core::Managers::KManager> manager);
    void SetMakerOf(AppManagerSlot slot, Maker maker);
    void Walk(const char* step, void (Core::Managers::IKManager::*run)());

    static inline Platform::Weak<AppManagerContainer> _instance;

    // Indexed by slot; the two scene slots stay empty in the first three.
    std::array<Maker, MANAGER_COUNT> _makers = DefaultMakers();
    std::array<std::unique_ptr<Core::Managers::KManager>, MANAGER_COUNT> _managers;
    std::array<bool, MANAGER_COUNT> _setByHand{};
    Platform::Weak<Application::Managers::AdManager> _ad;
    Platform::Weak<AppStateManager> _appState;
    bool _registered = false;
    bool _allManagersReady = false;
};

}  // namespace Tessaly::Swishvale::App
