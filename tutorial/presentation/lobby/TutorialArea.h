#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "ui/screens/IScreenPart.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Application::Managers {
class TutorialManager;
struct TutorialPartFinishedEventArgs;
struct TutorialPartStartedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Tutorial {

// The tap blocker of the lobby tutorial: while a part runs it lies over the whole screen,
// under the tutorial button, so the player can only press what the step points at. The
// scene's root view calls Init when it is shown and DeInit when it is hidden. The lobby and
// the match place it first on their tutorial canvas.
class TutorialArea : public Platform::Behaviour, public UI::IScreenPart {
public:
    // Hides the blocker and follows the tutorial manager's part events.
    void Init() override;
    void DeInit() override;
    void ActivateTutorialArea();
    void DeactivateTutorialArea();

    // --- scene references, set by the overlay's layout ---
    void SetSceneReferences(Platform::SceneObject* goClickBlocker);
    Platform::SceneObject* ClickBlocker() const { return _goClickBlocker.Get(); }

private:
    void OnTutorialPartStarted(Core::KEventSender sender,
                               const Application::Managers::TutorialPartStartedEventArgs& e);
    void OnTutorialPartFinished(Core::KEventSender sender,
                                const Application::Managers::TutorialPartFinishedEventArgs& e);

    Platform::Weak<Platform::SceneObject> _goClickBlocker;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
