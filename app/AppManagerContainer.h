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

namespace Tessaly::Swishvale::Application::Managers {
class AdManager;
class DurationManager;
class OverlayManager;
class PopupManager;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::App {

class AppStateManager;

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
// The container checks nothing. A slot whose manager is not built yet (its subsystem comes
// with a later issue) is empty: each walk skips the empty slots and names them in one info
// line. The maker decides what each slot holds; DefaultMaker makes the managers that exist.
// It is the IAppManagerContainer the application layer and the restart drive, registered
// while it lives.
//
//   Init    ready flag false, CreateManagers, BuildManagers (the application layer's init)
//   Launch  BeginManagers, RegisterManagers, ready flag true (the launch chain's last step)
//   ReBegin ReBeginManagers at the end of this frame (the app came back)
//   DeInit  UnRegisterManagers, EndManagers; the ready flag stays as it was
class AppManagerContainer : public Platform::Behaviour, public IAppManagerContainer {
public:
    using ManagerMaker = std::function<std::unique_ptr<Core::Managers::KManager>(AppManagerSlot)>;

    static constexpr std::size_t MANAGER_COUNT = 37;
    static constexpr std::size_t CREATED_COUNT = 35;

    // Every slot in walk order; the 35 made slots in creation order.
    static const std::array<AppManagerSlot, MANAGER_COUNT>& WalkOrder();
    static const std::array<AppManagerSlot, CREATED_COUNT>& CreationOrder();
    // Makes the managers built so far (Popup, Overlay, Duration); none for the other slots.
    static ManagerMaker DefaultMaker();

    // The live container, or nullptr.
    static AppManagerContainer* Instance() { return _instance.Get(); }

    // The init scene's object "AppManagerContainer" with its scene managers as children, so
    // they are kept across scene loads and destroyed by the restart together: the app-state
    // manager on "AppStateManager" (the advert manager joins when it is built).
    static AppManagerContainer* Create(Platform::Scene& scene);

    // --- set by the scene builder (and tests), before Init ---
    void SetManagerMaker(ManagerMaker maker) { _maker = std::move(maker); }
    // Any scene managers (tests); AppState() reads the second as the app-state manager. The
    // advert manager is a plain scene manager until its own type exists.
    void SetSceneManagers(Core::Managers::KManagerBehaviour* ad, Core::Managers::KManagerBehaviour* appState);

    // --- the managers; nullptr while a slot is empty ---
    Core::Managers::IKManager* Manager(AppManagerSlot slot) const;
    Application::Managers::PopupManager* Popup() const;
    Application::Managers::OverlayManager* Overlay() const;
    Application::Managers::DurationManager* Duration() const;
    // The two scene managers.
    Core::Managers::KManagerBehaviour* Ad() const { return _ad.Get(); }
    // The advert scene manager as its own type; nullptr when the slot holds another kind.
    Application::Managers::AdManager* AdManager() const;
    AppStateManager* AppState() const;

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
    static Platform::Routine ReBeginRoutine(Platform::Weak<AppManagerContainer> self);
    void Walk(const char* step, void (Core::Managers::IKManager::*run)());

    static inline Platform::Weak<AppManagerContainer> _instance;

    ManagerMaker _maker = DefaultMaker();
    // Indexed by slot; the two scene slots stay empty here.
    std::array<std::unique_ptr<Core::Managers::KManager>, MANAGER_COUNT> _managers;
    Platform::Weak<Core::Managers::KManagerBehaviour> _ad;
    Platform::Weak<Core::Managers::KManagerBehaviour> _appState;
    bool _registered = false;
    bool _allManagersReady = false;
};

}  // namespace Tessaly::Swishvale::App
