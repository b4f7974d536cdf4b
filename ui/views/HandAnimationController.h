#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Views {

class AnimViewController;

// The hand that shows beginners the shot gesture, in the match and in training. The match's
// and the training's animation controllers ask AllowPlayHandAnimation when the player's
// ball is being prepared and play the hand when it agrees; the shot stops it. Once shown,
// the hand's looping clip plays until it has ended twice or the player shoots.
class HandAnimationController : public Platform::Behaviour {
public:
    // Hides the hand, faces it to the player's hoop side (mirrored for Right) and listens to
    // the end of its clip.
    void Init();
    // Stops listening.
    void DeInit();
    // Whether the hand shows before this shot: never above level 1; at level 1 or below
    // before each of the first two shots, and before every shot once three or more were
    // missed. Without a known level it does not show.
    bool AllowPlayHandAnimation(int playerTotalShotCount, int playerMissedShotCount);
    // Restarts the repeat count and shows the hand, which starts its clip.
    void PlayHandAnimation();
    void StopHandAnimation();

    int HandAnimationRepeatCount() const { return _handAnimationRepeatCount; }

    // --- scene references, set by the scene builder ---
    void SetSceneReferences(AnimViewController* handAnimationController,
                            Platform::SceneObject* animationContainer);

private:
    void OnHandAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& args);
    void SetContainerActive(bool active);

    Platform::Weak<AnimViewController> _handAnimationController;
    Platform::Weak<Platform::SceneObject> _animationContainer;
    int _handAnimationRepeatCount = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::UI::Views
