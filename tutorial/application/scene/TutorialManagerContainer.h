#pragma once

#include <memory>
#include <vector>

#include "framework/core/IKManager.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "tutorial/application/scene/TutorialManagerSlot.h"

namespace Tessaly::Platform {
class Routine;
}

namespace Tessaly::Swishvale::Tutorial {

// The tutorial scene's holder of its managers: every object of the scene reaches the input
// manager, the step machine and the ball and score modules through Instance. The input
// manager sits in the scene; Init makes the other two, fresh for every visit.
//
// Every step over the managers walks one order: Input, State, Module.
class TutorialManagerContainer : public Platform::Behaviour {
public:
    // The container of the loaded tutorial scene, or nullptr.
    static TutorialManagerContainer* Instance() { return _instance.Get(); }

    TutorialManagerContainer();
    ~TutorialManagerContainer() override;

    // The scene builder's stand-in for the reference set in the editor.
    void SetSceneReferences(Game::InputManager* input);

    Game::InputManager* Input() const { return _input.Get(); }
    TutorialStateManager* State() const { return _state.get(); }
    TutorialModuleManager* Module() const { return _module.get(); }

    // The live scene's parts at the moment of use, as their slots' own types: nullptr outside
    // the tutorial scene or while the part is not made, without a skip line (App::Need writes one).
    template <TutorialManagerSlot S>
    static App::SlotType<S>* Find() {
        return static_cast<App::SlotType<S>*>(App::SlotContainer<TutorialManagerSlot>::At(S));
    }

    // False from the start of Init until Launch has begun and registered every manager.
    bool IsAllManagersReady() const { return _isAllManagersReady; }

    // Init: CreateManagers, then BuildManagers.
    void Init();
    // Launch: BeginManagers, then RegisterManagers.
    void Launch();
    // DeInit: UnRegisterManagers, then EndManagers. Runs once per Launch; the container's
    // destruction runs it when the scene goes without its transition.
    void DeInit();
    // Re-begins all at the end of this frame.
    void ReBegin();

    void CreateManagers();
    void BuildManagers();
    void BeginManagers();
    void RegisterManagers();
    void UnRegisterManagers();
    void EndManagers();
    void ReBeginManagers();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The managers that exist, in step order.
    std::vector<Core::Managers::IKManager*> Managers() const;
    static Platform::Routine ReBeginAtEndOfFrame(Platform::Weak<TutorialManagerContainer> self);

    static inline Platform::Weak<TutorialManagerContainer> _instance;

    Platform::Weak<Game::InputManager> _input;
    std::unique_ptr<TutorialStateManager> _state;
    std::unique_ptr<TutorialModuleManager> _module;
    bool _isAllManagersReady = false;
    bool _isLaunched = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
