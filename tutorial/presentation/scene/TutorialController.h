#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/scene/TutorialModel.h"
#include "tutorial/presentation/scene/TutorialView.h"

namespace Tessaly::Swishvale::Infrastructure::Services {
class ResourceService;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialGameplayController;
class TutorialProfileController;
class TutorialStateManager;
struct TutorialScenePartFinishedEventArgs;

// The tutorial scene screen's controller. It owns the play field's controller, starts the
// tutorial's steps when shown, answers the skip and tap-to-continue buttons and, once the
// tutorial's Scene part is finished and the game's content is on the device, leaves for the
// lobby behind the transition overlay. The scene's logic reaches the live one through
// Instance for the geometry the screen holds (the spawn fields and the hoop).
class TutorialController : public Tessaly::Mvc::KController<TutorialModel, TutorialView> {
public:
    // The live controller (from its init to its de-init), or nullptr.
    static TutorialController* Instance() { return _instance.Get(); }

    TutorialController();
    ~TutorialController() override;

    // Nullptr before the init, after the de-init, or when the view has no play field.
    TutorialGameplayController* GameplayController() const { return _gameplayController.get(); }
    // The profile step's controller once the way out has shown it, else nullptr.
    TutorialProfileController* ProfileController() const { return _profileController.get(); }

    // The transition overlay, then the lobby (StopTutorial once the screen is covered).
    static void TransitionToLobby(const char* owner, const char* step);

    // The same steps as the hooks, for other callers.
    void InitializeGameplayMVC();
    void InitializeInnerMVCs() { InitializeGameplayMVC(); }
    void DeInitializeGameplayMVC();
    void DeInitializeInnerMVCs() { DeInitializeGameplayMVC(); }
    void InitControllers();
    using KController::Init;
    void Init() { InitControllers(); }

    void OnBtnSkipClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnTapToContinueClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);
    // The game's content is on the device: leaves when the Scene part is complete.
    void OnResourcesReady(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnInit() override;
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnHide() override {}
    void OnDeInit() override;

private:
    // The way out. A build with the debug switch on shows the profile step first, whose
    // accepted name then leaves; otherwise the transition runs at once.
    void StartTransitionToLobby(const char* step);
    // False when there is no profile screen to show.
    bool ShowProfileStep(const char* step);

    static inline Platform::Weak<TutorialController> _instance;
    std::unique_ptr<TutorialGameplayController> _gameplayController;
    std::unique_ptr<TutorialProfileController> _profileController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
