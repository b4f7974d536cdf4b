#pragma once

#include "framework/core/KEventHandler.h"
#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Game {

// The streak's extra point over the player's hoop: its container shows (its clip starts) and
// hides again when the clip reports its end.
class ComboPointAnimationController : public HoopAnimationController {
public:
    // --- set by the court template ---
    void SetSceneReferences(Platform::SceneObject* animationContainer,
                            UI::Views::AnimViewController* animViewController);
    Platform::SceneObject* AnimationContainer() const { return _animationContainer.Get(); }

protected:
    bool OnAllowPlay() override { return IsPlayerHoop(); }
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void RemoveEvents();

    Platform::Weak<Platform::SceneObject> _animationContainer;
    Platform::Weak<UI::Views::AnimViewController> _animViewController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
