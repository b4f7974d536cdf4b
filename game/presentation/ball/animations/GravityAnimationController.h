#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/ball/animations/BallAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class CircleCollider;
class SceneObject;
class SphereCollider;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Game {

// The stone ball's crash on its first ground touch while the opponent's gravity card acts
// on it: the ball stops dead and vanishes behind the crash, touching nothing; the crash's
// end raises OnGravityAnimationFinishedEvent, on which the ball ends itself.
class GravityAnimationController : public BallAnimationController {
public:
    Core::KEventHandler<> OnGravityAnimationFinishedEvent;
    Core::KEventHandler<> OnGravityAnimationStartedEvent;

    void SetSceneReferences(Platform::Transform* transformImageGravity,
                            Platform::SceneObject* goAnimContainer,
                            Platform::CircleCollider* circleCollider2D,
                            Platform::SphereCollider* sphereCollider,
                            UI::Views::AnimViewController* animViewController);
    Platform::SceneObject* AnimContainer() const { return _goAnimContainer; }

    // Hides the crash (each time the ball is shown).
    void Init();

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void SetTriggers(bool trigger);

    Platform::Transform* _transformImageGravity = nullptr;
    Platform::SceneObject* _goAnimContainer = nullptr;
    Platform::CircleCollider* _circleCollider2D = nullptr;
    Platform::SphereCollider* _sphereCollider = nullptr;
    UI::Views::AnimViewController* _animViewController = nullptr;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
