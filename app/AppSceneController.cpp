/*
 * Carries out scene changes one at a time, with a pending mark that admits a request and is
 * cleared when that change ends. A synchronous change is finished by the engine's scene-loaded
 * signal, while the two background variants run as routines whose local guard finishes them. Both
 * routines follow the same path: take the mark, wait out the delay, store the scene name, start a
 * load with activation held, then poll it each frame. They differ in who releases the load: the
 * first does so itself, the second waits for a separate permission call.
 */
#include "app/AppSceneController.h"

#include <utility>

#include "framework/core/KExtensions.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::App {
namespace {

// The engine holds an asynchronous load at this progress until activation is allowed.
constexpr float LOADED_AND_WAITING = 0.9f;

}  // namespace

// Sits in a routine's frame, so an early return, a normal end and a dropped routine all run its
// destructor. The reference is weak because the frame can outlast the controller. Copying is
// disabled, since a destroyed copy would clear the mark while the change is still running.
class AppSceneController::PendingChange {
public:
    explicit PendingChange(Platform::Weak<AppSceneController> controller)
        : _controller(std::move(controller)) {}
    PendingChange(const PendingChange&) = delete;
    PendingChange& operator=(const PendingChange&) = delete;
    ~PendingChange() {
        if (AppSceneController* controller = _controller.Get()) {
            controller->_changePending = false;
            controller->_pendingLoad.reset();
        }
    }

private:
    Platform::Weak<AppSceneController> _controller;
};

void AppSceneController::OnCreate() {
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
}

void AppSceneController::OnEnable() {
    // An instance that does not hold the singleton never listens for loads, so its subscriptions
    // stay empty.
    if (Instance() != this) return;
    _subscriptions.Add(Platform::Engine::Current().Scenes().SceneLoaded, this,
                       &AppSceneController::OnSceneLoaded);
}

void AppSceneController::OnDisable() {
    _subscriptions.Clear();
}

// Whoever receives true owes the clearing of the mark: ChangeScene through OnSceneLoaded, the
// routines through PendingChange.
bool AppSceneController::BeginChange(const char* operation, const std::string& scene) {
    if (_changePending) {
        Platform::Log::Warning("[AppSceneController] - {0}: a scene change is pending, ignored (Scene: {1})",
                               operation, scene);
        return false;
    }
    _changePending = true;
    return true;
}

void AppSceneController::RaiseSceneChanged() {
    Extensions::KExtensions::Raise(OnAppSceneChanged, this, AppSceneChangedEventArgs(_currentAppScene));
}

void AppSceneController::ChangeScene(const std::string& scene) {
    if (!BeginChange("ChangeScene", scene)) return;
    Platform::SceneManager& scenes = Platform::Engine::Current().Scenes();
    // A name the engine does not know loads nothing (the engine logs it), so nothing is
    // left to wait for.
    if (scenes.IsRegistered(scene))
        _syncChangePending = true;
    else
        _changePending = false;
    // Stored before the event is raised, because RaiseSceneChanged takes the event's scene name
    // from this field.
    _currentAppScene = scene;
    RaiseSceneChanged();
    scenes.Load(scene);
}

void AppSceneController::OnSceneLoaded(Platform::Scene&) {
    // The first load after the request ends it: the requested scene, or whatever load the
    // engine took in its place (the last load asked for in a frame wins).
    if (!_syncChangePending) return;
    _syncChangePending = false;
    _changePending = false;
}

void AppSceneController::ChangeSceneAsync(const std::string& scene, float delay) {
    StartRoutine(ChangeSceneAsyncRoutine(scene, delay));
}

// Not a coroutine itself: it hands a weak reference to a static one, so the suspended frame holds
// no `this`.
Platform::Routine AppSceneController::ChangeSceneAsyncRoutine(std::string scene, float delay) {
    return ChangeSteps(Platform::Weak<AppSceneController>(this), std::move(scene), delay);
}

Platform::Routine AppSceneController::ChangeSteps(Platform::Weak<AppSceneController> self, std::string scene,
                                                  float delay) {
    if (AppSceneController* controller = self.Get();
        controller == nullptr || !controller->BeginChange("ChangeSceneAsync", scene))
        co_return;
    // Made only after BeginChange has accepted. In a refused request its destructor would clear
    // the mark of the change already running.
    PendingChange pending(self);
    co_await Platform::WaitForSeconds(delay);

    // Looked up again because the controller may have been destroyed during the wait.
    AppSceneController* controller = self.Get();
    if (controller == nullptr) co_return;
    controller->_currentAppScene = scene;
    std::shared_ptr<Platform::SceneLoadOperation> load =
        Platform::Engine::Current().Scenes().LoadAsync(scene);
    if (!load) co_return;  // an unknown scene; the engine has logged it
    load->SetAllowSceneActivation(false);
    controller->_pendingLoad = load;

    while (!load->IsDone()) {
        // At progress 0.5 this only waits a frame; at 0.9 it releases the load and raises the
        // event. On later passes AllowSceneActivation is already true, which keeps the event to
        // one. The release does not depend on the controller still being alive.
        if (load->Progress() >= LOADED_AND_WAITING && !load->AllowSceneActivation()) {
            load->SetAllowSceneActivation(true);
            if (AppSceneController* live = self.Get()) live->RaiseSceneChanged();
        }
        co_await Platform::NextFrame();
    }
}

void AppSceneController::LoadSceneAsync(const std::string& scene, float delay) {
    StartRoutine(LoadSceneAsyncRoutine(scene, delay));
}

Platform::Routine AppSceneController::LoadSceneAsyncRoutine(std::string scene, float delay) {
    return LoadSteps(Platform::Weak<AppSceneController>(this), std::move(scene), delay);
}

Platform::Routine AppSceneController::LoadSteps(Platform::Weak<AppSceneController> self, std::string scene,
                                                float delay) {
    if (AppSceneController* controller = self.Get();
        controller == nullptr || !controller->BeginChange("LoadSceneAsync", scene))
        co_return;
    PendingChange pending(self);
    co_await Platform::WaitForSeconds(delay);

    AppSceneController* controller = self.Get();
    if (controller == nullptr) co_return;
    controller->_currentAppScene = scene;
    std::shared_ptr<Platform::SceneLoadOperation> load =
        Platform::Engine::Current().Scenes().LoadAsync(scene);
    if (!load) co_return;
    load->SetAllowSceneActivation(false);
    controller->_pendingLoad = load;
    controller->_loadSceneAsyncOperation = load;
    // Drops the permission left from an earlier load, which would otherwise release this one at
    // 0.9 without an event.
    controller->_isSceneActivationAllowed = false;

    while (!load->IsDone()) {
        AppSceneController* live = self.Get();
        if (live == nullptr) co_return;
        // A permission given early, say at progress 0.4, is remembered and applied on the first
        // pass that sees 0.9.
        if (load->Progress() >= LOADED_AND_WAITING && live->_isSceneActivationAllowed)
            load->SetAllowSceneActivation(true);
        co_await Platform::NextFrame();
    }
    // Loaded: there is no held load any more, so a late permission raises nothing.
    if (AppSceneController* live = self.Get(); live != nullptr && live->_loadSceneAsyncOperation == load)
        live->_loadSceneAsyncOperation.reset();
}

void AppSceneController::SetAllowSceneActivation() {
    if (!_loadSceneAsyncOperation) {
        _isSceneActivationAllowed = false;
        return;
    }
    // A second permission for the same load would tear the outgoing scene down twice.
    if (_isSceneActivationAllowed) return;
    // Only records the permission and announces the change; LoadSteps passes it on to the engine
    // when it next polls.
    _isSceneActivationAllowed = true;
    RaiseSceneChanged();
}

}  // namespace Tessaly::Swishvale::App
