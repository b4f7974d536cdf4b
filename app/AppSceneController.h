#pragma once

#include <memory>
#include <string>

#include "app/AppSceneChangedEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Routine;
class Scene;
class SceneLoadOperation;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::App {

// Switches between the app's scenes and keeps the name of the current one. It survives
// scene loads; a later copy destroys its own object. Every change but the restart loads in
// the background and raises OnAppSceneChanged once, when the new scene is loaded and about
// to take over (the outgoing scene's initializer tears down, the popups close).
//
// One change at a time: a request made while another change is pending (from its request
// until its scene has been loaded) is logged and ignored, so a scene is never loaded twice
// and the event fires once per change.
class AppSceneController : public Platform::Behaviour {
public:
    // The live controller, or nullptr.
    static AppSceneController* Instance() { return _instance.Get(); }

    Core::KEventHandler<AppSceneChangedEventArgs> OnAppSceneChanged;

    // The scene being loaded or shown; "01-Init" at creation. It changes when a change
    // starts (an asynchronous one after its delay), not when the new scene is shown.
    const std::string& CurrentAppScene() const { return _currentAppScene; }
    void SetCurrentAppScene(std::string scene) { _currentAppScene = std::move(scene); }

    // Synchronous change (the restart): names the scene, raises the event, then loads it
    // at the end of this frame, replacing the loaded scenes.
    void ChangeScene(const std::string& scene);

    // Background change: waits `delay` seconds, names the scene, loads it with activation
    // held back and, when the load reaches 0.9, raises the event and lets it activate.
    void ChangeSceneAsync(const std::string& scene, float delay);
    // The same change as a routine, for a caller that runs it on its own host. It keeps a
    // weak reference to the controller and stops when the controller is gone.
    Platform::Routine ChangeSceneAsyncRoutine(std::string scene, float delay);

    // Two-phase variant: loads to 0.9 and holds until SetAllowSceneActivation.
    void LoadSceneAsync(const std::string& scene, float delay);
    Platform::Routine LoadSceneAsyncRoutine(std::string scene, float delay);
    // With a held load: lets it activate and raises the event (once per load). Without
    // one: clears the permission.
    void SetAllowSceneActivation();

    // A change has been accepted and its scene has not finished loading.
    bool IsSceneChangePending() const { return _changePending; }
    // The load of the change in progress, or nullptr (before the delay has passed, and for
    // a synchronous change).
    const Platform::SceneLoadOperation* PendingLoad() const { return _pendingLoad.get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Clears the pending mark when the routine that set it ends or is dropped.
    class PendingChange;

    static Platform::Routine ChangeSteps(Platform::Weak<AppSceneController> self, std::string scene,
                                         float delay);
    static Platform::Routine LoadSteps(Platform::Weak<AppSceneController> self, std::string scene,
                                       float delay);
    // Accepts a change, or logs and refuses it while another is pending.
    bool BeginChange(const char* operation, const std::string& scene);
    void RaiseSceneChanged();
    void OnSceneLoaded(Platform::Scene&);

    static inline Platform::Weak<AppSceneController> _instance;

    std::string _currentAppScene = "01-Init";
    bool _changePending = false;
    // A synchronous change waits for the end-of-frame load.
    bool _syncChangePending = false;
    std::shared_ptr<Platform::SceneLoadOperation> _pendingLoad;
    // The two-phase variant's held load.
    std::shared_ptr<Platform::SceneLoadOperation> _loadSceneAsyncOperation;
    bool _isSceneActivationAllowed = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::App
