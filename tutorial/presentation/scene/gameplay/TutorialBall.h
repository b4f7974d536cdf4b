#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/ball/BallController.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Platform {
class LineRenderer;
class RigidBody;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {
class BallIndicatorAnimView;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialBall;
class TutorialBallShakeAnimationController;

// Made new for every spawn.
struct TutorialBallData : Core::Behaviours::KBehaviourData {
    // The spawn area the ball came from.
    Data::TutorialBallPoint ScoreValue = Data::TutorialBallPoint::OnePt;
    // Touches of the floor or the stairs since the spawn.
    int GroundTouchCount = 0;
    // Backboard or either rim.
    bool DidBallTouchedTheHoop = false;
    // Read by the basket checks; the tutorial never sets it (a scored ball leaves the list).
    bool DidBallScored = false;
    // Crossed the rim height upwards between the rim markers.
    bool DidBallWentThroughHoopFromBottom = false;
    // Local y of the floor's top, in the ball's parent space.
    float GroundTopPosition = 0.0f;
};

struct TutorialBallDestroyedEventArgs : Core::KEventArgs {
    TutorialBall* Ball = nullptr;
};

struct TutorialBallShotEventArgs : Core::KEventArgs {
    TutorialBall* Ball = nullptr;
};

// One pooled ball of the tutorial: shown invisible at its spawn point, made visible and
// pullable by PrepareBall, launched by ShootBall, ended by Destroy (at once, or after the
// fade-out that its second ground touch starts). While it waits it stretches like a stone
// in a slingshot; a shadow follows it on the floor.
//
// The ball node, the shadow node and the floor share one parent space (the play field's):
// the shadow is placed from the ball node's local position and GroundTopPosition.
class TutorialBall : public Core::Behaviours::KBehaviour<TutorialBallData> {
public:
    static constexpr int LINE_POINT_COUNT = 7;
    // Seconds: the fade waits, then fades every sprite of the ball, then ends it.
    static constexpr float FADE_OUT_DELAY = 1.0f;
    static constexpr float FADE_OUT_DURATION = 1.0f;
    // Degrees per second of spin per m/s of launch speed.
    static constexpr float SPIN_PER_SPEED = 20.0f;

    struct SceneReferences {
        Platform::SpriteRenderer* ImgBall = nullptr;
        // Carries the 2D body and circle collider.
        Platform::Transform* BallTransform = nullptr;
        Platform::Transform* BallShadow = nullptr;
        Platform::LineRenderer* LineRendererOutside = nullptr;
        Platform::LineRenderer* LineRendererInside = nullptr;
        Game::BallIndicatorAnimView* BallIndicatorAnimView = nullptr;
        TutorialBallShakeAnimationController* ShakeAnimationController = nullptr;
    };

    // Raised by Destroy, to the listeners of that moment in subscription order.
    Core::KEventHandler<TutorialBallDestroyedEventArgs> OnBallDestroyedEvent;

    // --- set by the ball's object template ---
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Platform::SpriteRenderer* ImgBall() const { return _references.ImgBall; }
    Platform::Transform* BallTransform() const { return _references.BallTransform; }
    Platform::LineRenderer* LineRendererInside() const { return _references.LineRendererInside; }
    Platform::LineRenderer* LineRendererOutside() const { return _references.LineRendererOutside; }
    Game::BallIndicatorAnimView* BallIndicatorAnimView() const { return _references.BallIndicatorAnimView; }
    TutorialBallShakeAnimationController* ShakeAnimationController() const {
        return _references.ShakeAnimationController;
    }
    Platform::SpriteRenderer* ImgBallShadow() const { return _imgBallShadow; }
    Platform::RigidBody* BallRigidBody2D() const { return _ballRigidBody2D; }

    // The rest point of the slingshot: where the ball was shown.
    Platform::Vec3 BallSpawnPosition;
    // World x, y at the previous physics step.
    Platform::Vec2 BallLastPosition;
    Game::BallState State = Game::BallState::Hidden;

    void PrepareBall();
    // `totalInitialVelocity` in m/s; one that is not finite launches the ball at rest.
    void ShootBall(Platform::Vec2 totalInitialVelocity);
    // Ends the ball's life at once: listeners hear of it, then the ball hides.
    void Destroy();
    // Starts the fade-out from its beginning (delay included).
    void DestroyBall();
    // The fade-out has not run since the show, the ball touched the ground twice and is visible.
    bool AllowDestroyBall() const;
    bool IsFadingOut() const { return _fadeOutStarted; }
    void HideBall();
    void ShowBall();
    void InitPositionFields();
    void PlayPrepareAnimation();

    // --- the slingshot and the shadow ---
    // `direction`: unit launch direction (z 0); `velocity`: the launch speed.
    void UpdateSlingshot(Platform::Vec3 direction, float velocity);
    Platform::Vec3 CalculateSlingshotEndPosition(Platform::Vec3 direction, float velocityPercentage) const;
    void UpdateLineRenderer(Platform::Vec3 endPosition);
    static std::vector<Platform::Vec3> GetLineRendererPositions(Platform::Vec3 startPosition,
                                                                Platform::Vec3 endPosition);
    void MoveLineRendererWidthCurve(Platform::Vec3 endPosition);
    void UpdateBallForSlingshot(Platform::Vec3 direction, Platform::Vec3 endPosition);
    void ShowLineRenderer();
    void HideLineRenderer();
    void UpdateShadow();
    void UpdateShadowScale(float height);
    void UpdateShadowAlpha(float height);

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override { State = Game::BallState::Hidden; }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void BuildFadeOut();

    SceneReferences _references;
    Platform::SpriteRenderer* _imgBallShadow = nullptr;
    Platform::RigidBody* _ballRigidBody2D = nullptr;
    Platform::SequencePtr _fadeOutSequence;
    bool _fadeOutStarted = false;
    bool _allowUpdateAlpha = false;
    float _lineRendererInsideMinMiddleValue = 0.14f;
    float _lineRendererOutsideMinMiddleValue = 0.19f;
};

}  // namespace Tessaly::Swishvale::Tutorial
