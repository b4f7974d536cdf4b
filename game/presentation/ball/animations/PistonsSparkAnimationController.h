#pragma once

#include "game/presentation/ball/animations/BallAnimationController.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

// The spark where the player's ball leaves the slingshot while the player's pistons card
// runs.
class PistonsSparkAnimationController : public BallAnimationController {
public:
    static constexpr const char* SPARK_STATE = "PistonsSparkAnimation";

    void SetSceneReferences(Platform::Transform* imagePistons, Platform::AnimationPlayer* animator);
    Platform::Transform* ImagePistons() const { return _imagePistons; }

protected:
    bool OnAllowPlay() const override;
    void OnPlay() override;
    void OnStop() override;

private:
    Platform::Transform* _imagePistons = nullptr;
    Platform::AnimationPlayer* _animator = nullptr;
};

}  // namespace Tessaly::Swishvale::Game
