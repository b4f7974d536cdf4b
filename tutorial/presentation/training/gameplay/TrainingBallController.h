#pragma once

#include "common/BallPoint.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/ball/BallController.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class RigidBody;
class SpriteRenderer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;
class TrainingBallControllerReflectionComponent;
class TrainingBallControllerShadowComponent;
class TrainingBallControllerSlingshotComponent;
class TrainingBallFadeOutAnimationController;
class TrainingBallShakeAnimationController;
class TrainingBallSpawnAnimationController;

// A new one for every spawn.
struct TrainingBallControllerData : Core::Behaviours::KBehaviourData {
    // The zone the ball was spawned in; carried, not read.
    Common::BallPoint ScoreValue = Common::BallPoint::OnePt;
    // Touches of the floor or the stairs since the spawn.
    int GroundTouchCount = 0;
    // Backboard or either rim.
    bool DidBallTouchedTheHoop = false;
    bool DidBallScored = false;
    // Crossed the rim height upwards between the rim markers.
    bool DidBallWentThroughHoopFromBottom = false;
    // Local y of the floor's top, in the ball's local frame.
    float GroundTopPosition = 0.0f;
    // World position of the player's hoop at the spawn; carried, not read.
    Platform::Vec3 HoopPosition;
    // The floor mirrors the ball: the flag of the last match's court in this run.
    bool AllowReflection = false;
};

struct TrainingBallDestroyedEventArgs : Core::KEventArgs {
    TrainingBallController* BallController = nullptr;
};

// One pooled ball of training: shown invisible at its spawn point (a ring counts the second
// down, then a pin marks the spot), made visible and pullable by PrepareBall, launched by
// ShootBall, ended by Destroy (at once, or 2 s after its fade-out starts). While it waits it
// stretches like a stone in a slingshot; in flight its shadow and its reflection follow it.
//
// The ball node, the shadow node, the reflection node and the floor share one local frame.
class TrainingBallController : public Core::Behaviours::KBehaviour<TrainingBallControllerData> {
public:
    struct SceneReferences {
        Platform::SpriteRenderer* ImgBall = nullptr;
        // Carries the 2D body and the circle collider.
        Platform::Transform* BallTransform = nullptr;
        TrainingBallControllerShadowComponent* ShadowComponent = nullptr;
        TrainingBallControllerSlingshotComponent* SlingshotComponent = nullptr;
        TrainingBallControllerReflectionComponent* ReflectionComponent = nullptr;
        TrainingBallSpawnAnimationController* SpawnAnimationController = nullptr;
        TrainingBallFadeOutAnimationController* FadeOutAnimationController = nullptr;
        TrainingBallShakeAnimationController* ShakeAnimationController = nullptr;
    };

    // Raised by Destroy: the pool parks the object, the gameplay view drops the ball.
    Core::KEventHandler<TrainingBallDestroyedEventArgs> OnBallDestroyedEvent;

    // --- set by the ball's object template ---
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Platform::SpriteRenderer* ImgBall() const { return _references.ImgBall; }
    Platform::Transform* BallTransform() const { return _references.BallTransform; }
    TrainingBallControllerSlingshotComponent* SlingshotComponent() const {
        return _references.SlingshotComponent;
    }
    TrainingBallControllerShadowComponent* ShadowComponent() const { return _references.ShadowComponent; }
    TrainingBallControllerReflectionComponent* ReflectionComponent() const {
        return _references.ReflectionComponent;
    }
    TrainingBallSpawnAnimationController* SpawnAnimationController() const {
        return _references.SpawnAnimationController;
    }
    TrainingBallFadeOutAnimationController* FadeOutAnimationController() const {
        return _references.FadeOutAnimationController;
    }
    TrainingBallShakeAnimationController* ShakeAnimationController() const {
        return _references.ShakeAnimationController;
    }
    Platform::RigidBody* BallRigidBody2D() const { return _ballRigidBody2D; }
    bool AllowUpdateAlpha() const { return _allowUpdateAlpha; }
    void SetAllowUpdateAlpha(bool allow) { _allowUpdateAlpha = allow; }

    // The rest point of the slingshot and the launch point: where the ball was shown.
    Platform::Vec3 BallSpawnPosition;
    // World x, y at the previous physics step.
    Platform::Vec2 BallLastPosition;
    Game::BallState State = Game::BallState::Hidden;

    void Init();
    void PrepareBall();
    // `totalInitialVelocity` in m/s; one that is not finite launches the ball at rest (logged).
    void ShootBall(Platform::Vec2 totalInitialVelocity);
    // Stops the shadow's alpha and starts the fade-out from its beginning, delay included.
    void DestroyBall();
    // The fade-out has not run since the show, the ball touched the ground twice, it is visible.
    bool AllowDestroyBall() const;
    // Ends the ball's life at once: listeners hear of it, then the ball hides.
    void Destroy();
    void ShowBall();
    void HideBall();
    void SetBallImage();
    void InitPositionFields();
    void InitConfigs() { InitGravityConfig(); }
    void InitGravityConfig();
    void PlayPrepareAnimation();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override { State = Game::BallState::Hidden; }
    void OnUpdate() override;

private:
    SceneReferences _references;
    Platform::RigidBody* _ballRigidBody2D = nullptr;
    bool _allowUpdateAlpha = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
