#pragma once

#include "tutorial/presentation/scene/gameplay/TutorialBallAnimationController.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

// The hint over a ball left waiting: a second ball picture whose shake plays while its
// content is active. Only a prepared ball in a step where the player shoots gets it.
class TutorialBallShakeAnimationController : public TutorialBallAnimationController {
public:
    // --- set by the ball's object template ---
    void SetSceneReferences(Platform::SceneObject* content, Platform::SpriteRenderer* srBall) {
        _goContent = content;
        _srBall = srBall;
    }
    Platform::SceneObject* Content() const { return _goContent; }
    Platform::SpriteRenderer* SrBall() const { return _srBall; }

    // After the ball bound itself: the hint shows the ball's picture and starts hidden.
    void Init();

protected:
    void OnPlay() override;
    bool OnAllowPlay() const override;
    void OnStop() override;

private:
    Platform::SceneObject* _goContent = nullptr;
    Platform::SpriteRenderer* _srBall = nullptr;
};

}  // namespace Tessaly::Swishvale::Tutorial
