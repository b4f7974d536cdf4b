#pragma once

#include "common/HoopSide.h"
#include "game/presentation/ball/animations/BallAnimationController.h"
#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

// The idle hint of the player's waiting ball: a glow on its spot from the prepare on, and a
// shake when the player has not touched the screen for a while.
class BallShakeAnimationController : public BallAnimationController {
public:
    static constexpr const char* ALLOW_SHAKE_NAME = "AllowShake";
    static constexpr int AllowShake = Platform::AnimationPlayer::IdOf(ALLOW_SHAKE_NAME);
    static constexpr const char* SHAKE_STATE = "Shake";

    void SetSceneReferences(Platform::SceneObject* goContent, Platform::SpriteRenderer* srBall,
                            Platform::AnimationPlayer* animator);
    Platform::SceneObject* Content() const { return _goContent; }
    Platform::SpriteRenderer* SrBall() const { return _srBall; }

    // The stone sprite while the opponent's gravity card runs, else the ball's own sprite
    // (the one the ball shows), mirrored for a ball on the left.
    void RefreshBallImage(Common::HoopSide hoopSide);
    // When the ball is shown: the image refreshed, the content on the spot and hidden.
    void Init();
    // When the ball is prepared: the content on the spot, shown at rest.
    void ShowGlow();

protected:
    // The player's waiting ball.
    bool OnAllowPlay() const override;
    void OnPlay() override;
    void OnStop() override;

private:
    void RefreshBallImage();
    void PlaceContent();
    void Rebind();

    Platform::SceneObject* _goContent = nullptr;
    Platform::SpriteRenderer* _srBall = nullptr;
    Platform::AnimationPlayer* _animator = nullptr;
};

}  // namespace Tessaly::Swishvale::Game
