#pragma once

#include <memory>
#include <vector>

#include "framework/core/IKManager.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "tutorial/application/training/TrainingManagerSlot.h"

namespace Tessaly::Platform {
class Routine;
}

namespace Tessaly::Swishvale::Tutorial {

// The training scene's holder of its managers: every object of the scene reaches the input
// manager, the state manager and the training manager (with the ball cycle's modules) through
// Instance. The input manager sits in the scene; Init makes the other two, fresh for every
// visit, so nothing carries over from one visit to the next.
//
// Every step over the managers walks one order: Input, State, Training.
class TrainingManagerContainer : public Platform::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "TrainingManagerContainer";

    // The container of the loaded training scene, or nullptr.
    static TrainingManagerContainer* Instance() { return _instance.Get(); }

    TrainingManagerContainer();
    ~TrainingManagerContainer() override;

    // The scene builder's stand-in for the reference set in the editor.
    void SetSceneReferences(Game::InputManager* input);

    Game::InputManager* Input() const { return _input.Get(); }
    TrainingStateManager* State() const { return _state.get(); }
    TrainingManager* Training() const { return _training.get(); }

    // The live scene's parts at the moment of use, as their slots' own types: nullptr outside
    // the training scene or while the part is not made, without a skip line (App::Need writes one).
    template <TrainingManagerSlot S>
    static App::SlotType<S>* Find() {
        return static_cast<App::SlotType<S>*>(App::SlotContainer<TrainingManagerSlot>::At(S));
    }

    // False from the start of Init until the end of Launch.
    bool IsAllManagersReady() const { return _isAllManagersReady; }

    // CreateManagers, then BuildManagers.
    void Init();
    // BeginManagers, then RegisterManagers.
    void Launch();
    // UnRegisterManagers, then EndManagers; once per Launch. The container's destruction runs
    // it when the scene goes without its scene change being heard.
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
    std::vector<Core::Managers::IKManager*> Managers() const;
    static Platform::Routine ReBeginAtEndOfFrame(Platform::Weak<TrainingManagerContainer> self);

    static inline Platform::Weak<TrainingManagerContainer> _instance;

    Platform::Weak<Game::InputManager> _input;
    std::unique_ptr<TrainingStateManager> _state;
    std::unique_ptr<TrainingManager> _training;
    bool _isAllManagersReady = false;
    bool _isLaunched = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
