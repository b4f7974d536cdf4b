#pragma once

#include <memory>
#include <vector>

#include "common/BallPoint.h"
#include "common/HoopSide.h"
#include "common/UserType.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class LineRenderer;
class RigidBody;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class BallController;

// Phase of one ball object (the ball module keeps a phase of its own per user).
enum class BallState : int { Hidden = 0, Preparing = 1, Shooting = 2, InAir = 3 };

enum class BallEffectState : int {
    InEffectOfMagnet = 0,   // following a magnet path
    InEffectOfGravity = 1,  // the opponent's gravity card ran when the ball was made or while it waited
};

// Filled by the play field at spawn.
struct BallControllerData : Core::Behaviours::KBehaviourData {
    Common::UserType UserType = Common::UserType::Player;
    Common::BallPoint ScoreValue = Common::BallPoint::OnePt;
    int GroundTouchCount = 0;
    bool DidBallTouchedTheHoop = false;
    bool DidBallScored = false;
    bool DidBallWentThroughHoopFromBottom = false;
    float GroundTopPosition = 0.0f;  // y of the floor's top in the play field
    Platform::Vec3 HoopPosition;
    bool AllowReflection = false;
    // The owner's hoop side: mirrors the image and turns the slingshot pull.
    Common::HoopSide HoopSide = Common::HoopSide::Left;
};

struct CardUsedEventArgs;
struct CardUseCompletedEventArgs;
class BallComboAnimationController;
class BallFadeOutAnimationController;
class BallShakeAnimationController;
class BallSpawnAnimationController;
class GravityAnimationController;
class PistonsSparkAnimationController;

// The ball's animations, set by the ball object's template.
struct BallAnimationReferences {
    Game::BallSpawnAnimationController* SpawnAnimationController = nullptr;
    Game::BallComboAnimationController* ComboAnimationController = nullptr;
    Game::BallFadeOutAnimationController* FadeOutAnimationController = nullptr;
    Game::PistonsSparkAnimationController* PistonsSparkAnimationController = nullptr;
    Game::BallShakeAnimationController* ShakeAnimationController = nullptr;
    Game::GravityAnimationController* GravityAnimationController = nullptr;
};

struct BallDestroyedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
    Game::BallController* BallController = nullptr;
};

// The floor shadow: grows and fades as the ball rises.
class BallControllerShadowComponent : public Platform::Behaviour {
public:
    static constexpr float MIN_SCALE = 0.3f;
    static constexpr float SCALE_PER_UNIT = 0.1f;
    static constexpr float ALPHA_PER_UNIT = 0.1f;

    void InjectBallController(BallController* ball) { _ballController = ball; }
    void Init(Platform::SpriteRenderer* imgBall) { _imgBall = imgBall; }
    void SetSceneReferences(Platform::SpriteRenderer* imgBallShadow) { _imgBallShadow = imgBallShadow; }
    Platform::SpriteRenderer* ImgBallShadow() const { return _imgBallShadow; }

    void Show();
    void Hide();
    void UpdateShadow(bool updateAlpha);
    void UpdateScale(float height);
    void UpdateAlpha(float height);

private:
    BallController* _ballController = nullptr;
    Platform::SpriteRenderer* _imgBallShadow = nullptr;
    Platform::SpriteRenderer* _imgBall = nullptr;
};

// The mirror image of the ball in a glossy floor.
class BallControllerReflectionComponent : public Platform::Behaviour {
public:
    static constexpr float SHOWN_ALPHA = 0.2f;

    void InjectBallController(BallController* ball) { _ballController = ball; }
    void SetSceneReferences(Platform::SpriteRenderer* imgBallReflected) {
        _imgBallReflected = imgBallReflected;
    }
    Platform::SpriteRenderer* ImgBallReflected() const { return _imgBallReflected; }

    void Show();
    void Hide();
    void UpdateReflection();

private:
    BallController* _ballController = nullptr;
    Platform::SpriteRenderer* _imgBallReflected = nullptr;
};

// The player's slingshot: two lines from the spawn spot to the pulled ball.
class BallControllerSlingshotComponent : public Platform::Behaviour {
public:
    static constexpr int LINE_POINT_COUNT = 7;

    void InjectBallController(BallController* ball) { _ballController = ball; }
    void SetSceneReferences(Platform::LineRenderer* outside, Platform::LineRenderer* inside);
    void SetMinMiddleValues(float inside, float outside) {
        _lineRendererInsideMinMiddleValue = inside;
        _lineRendererOutsideMinMiddleValue = outside;
    }
    Platform::LineRenderer* LineRendererInside() const { return _lineRendererInside; }
    Platform::LineRenderer* LineRendererOutside() const { return _lineRendererOutside; }

    void ShowLineRenderer();
    void HideLineRenderer();
    // `direction` is the pull direction, `speed` the launch speed it gives.
    void UpdateSlingshot(Platform::Vec3 direction, float speed);

    Platform::Vec3 CalculateSlingshotEndPosition(Platform::Vec3 direction, float share) const;
    void UpdateLineRenderer(Platform::Vec3 pullPoint);
    std::vector<Platform::Vec3> GetLineRendererPositions(Platform::Vec3 start, Platform::Vec3 end) const;
    void MoveLineRendererWidthCurve(Platform::Vec3 pullPoint);
    void UpdateBallForSlingshot(Platform::Vec3 direction, Platform::Vec3 pullPoint);

private:
    BallController* _ballController = nullptr;
    Platform::LineRenderer* _lineRendererOutside = nullptr;
    Platform::LineRenderer* _lineRendererInside = nullptr;
    float _lineRendererInsideMinMiddleValue = 0.14f;
    float _lineRendererOutsideMinMiddleValue = 0.19f;
};

// One ball on the court: a pooled object with a physics body, the ball image, its shadow and
// reflection and, for the player, the slingshot. The play field shows it at spawn, prepares
// and launches it; it ends with Destroy, which tells the pool to take it back.
class BallController : public Core::Behaviours::KBehaviour<BallControllerData> {
public:
    static constexpr float SPIN_PER_SPEED = 20.0f;  // degrees per second per m/s
    static constexpr float ENEMY_MIN_ALPHA = 0.4f;
    static constexpr const char* STONE_BALL_SPRITE = "Image_Ball_Stone";
    static constexpr float MAGNET_PATH_DURATION = 0.5f;
    static constexpr int MAGNET_PATH_RESOLUTION = 10;

    Core::KEventHandler<BallDestroyedEventArgs> OnBallDestroyedEvent;

    // --- set by the ball object's template ---
    void SetSceneReferences(Platform::SpriteRenderer* imgBall, Platform::Transform* ballTransform,
                            BallControllerShadowComponent* shadow,
                            BallControllerSlingshotComponent* slingshot,
                            BallControllerReflectionComponent* reflection);
    void SetAnimationReferences(const BallAnimationReferences& animations) { _animations = animations; }

    Platform::SpriteRenderer* ImgBall() const { return _imgBall; }
    Platform::Transform* BallTransform() const { return _ballTransform; }
    BallControllerShadowComponent* ShadowComponent() const { return _shadowComponent; }
    BallControllerSlingshotComponent* SlingshotComponent() const { return _slingshotComponent; }
    BallControllerReflectionComponent* ReflectionComponent() const { return _reflectionComponent; }
    // The animations; nullptr for a ball object built without them.
    Game::BallSpawnAnimationController* SpawnAnimationController() const {
        return _animations.SpawnAnimationController;
    }
    Game::BallComboAnimationController* ComboAnimationController() const {
        return _animations.ComboAnimationController;
    }
    Game::BallFadeOutAnimationController* FadeOutAnimationController() const {
        return _animations.FadeOutAnimationController;
    }
    Game::PistonsSparkAnimationController* PistonsSparkAnimationController() const {
        return _animations.PistonsSparkAnimationController;
    }
    Game::BallShakeAnimationController* ShakeAnimationController() const {
        return _animations.ShakeAnimationController;
    }
    Game::GravityAnimationController* GravityAnimationController() const {
        return _animations.GravityAnimationController;
    }

    Platform::Vec3 BallSpawnPosition;
    Platform::Vec2 BallLastPosition;
    Platform::RigidBody* BallRigidBody2D = nullptr;
    BallState State = BallState::Hidden;
    std::vector<BallEffectState> EffectStateList;

    bool HasEffect(BallEffectState effect) const;
    bool IsPlayerBall() const;

    void PrepareBall();
    // A velocity that is not finite launches the ball at rest: the physics engine cannot take it.
    void ShootBall(Platform::Vec2 velocity);
    void DestroyBall();
    bool AllowDestroyBall() const;
    void Destroy();
    bool AllowBlockBall() const;
    // Pulls the ball along `path` (cubic Bézier points: end, first control, second control
    // per segment) in MAGNET_PATH_DURATION, held by nothing else; at its end the ball drops
    // from there.
    void PlayMagnetAnimation(const std::vector<Platform::Vec3>& path);
    void EndMagnetAnimation();
    const Platform::SequencePtr& MovePathSequence() const { return _movePathSequence; }

    void SetBallImage();
    // The config name of the ball owner's character: the player's equipped one, or the
    // opponent's; "" while there is none.
    std::string OwnerCharacterName() const;
    void InitGravityConfig();
    void InitCardConfigs();
    void ShowBall();
    void HideBall();
    void UpdateBallAlpha();
    bool AllowUpdateBallAlpha() const;
    void InitPositionFields();
    void InitConfigs();

    // The sprite SetBallImage chooses (the reflection follows it).
    const std::string& BallSprite() const;

    // --- the card module's events: only the gravity card changes a ball ---
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnCardUseCompleted(Core::KEventSender sender, const CardUseCompletedEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    // Init's animation step: each gets this ball; the fade-out is made anew, the gravity
    // crash hidden, the countdown started for the player's ball.
    void InitAnimations();
    void AddEvents();
    void RemoveEvents();
    // A gravity card of `cardUser` started (`started`) or ended while this ball waits.
    void OnGravityCard(Common::UserType cardUser, bool started);
    void OnGravityAnimationStarted(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnGravityAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::SpriteRenderer* _imgBall = nullptr;
    Platform::Transform* _ballTransform = nullptr;
    BallControllerShadowComponent* _shadowComponent = nullptr;
    BallControllerSlingshotComponent* _slingshotComponent = nullptr;
    BallControllerReflectionComponent* _reflectionComponent = nullptr;
    BallAnimationReferences _animations;
    bool _allowUpdateAlpha = false;
    bool _fadeOutStarted = false;
    Platform::SequencePtr _movePathSequence;
    // The ball's own sprite while it shows the stone one, so it gets it back when the
    // opponent's gravity card ends.
    std::string _spriteBeforeStone;
    friend class BallControllerShadowComponent;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
