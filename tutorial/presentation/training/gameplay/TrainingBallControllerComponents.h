#pragma once

#include <vector>

#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;

// The two rubber bands from the spawn point to the waiting ball, and the ball's pull-back:
// drawn back against the shot, turned toward the hoop and stretched along the aim.
class TrainingBallControllerSlingshotComponent : public Platform::Behaviour {
public:
    // Points of each band.
    static constexpr int LINE_POINT_COUNT = 7;

    void SetSceneReferences(Platform::LineRenderer* outside, Platform::LineRenderer* inside);
    Platform::LineRenderer* LineRendererInside() const { return _lineRendererInside.Get(); }
    Platform::LineRenderer* LineRendererOutside() const { return _lineRendererOutside.Get(); }

    void InjectBallController(TrainingBallController* ball);
    void ShowLineRenderer();
    void HideLineRenderer();
    // `direction`: unit launch direction (z 0); `velocity`: the launch speed, m/s.
    void UpdateSlingshot(Platform::Vec3 direction, float velocity);
    Platform::Vec3 CalculateSlingshotEndPosition(Platform::Vec3 direction, float velocityPercentage) const;
    void UpdateLineRenderer(Platform::Vec3 endPosition);
    static std::vector<Platform::Vec3> GetLineRendererPositions(Platform::Vec3 startPosition,
                                                                Platform::Vec3 endPosition);
    void MoveLineRendererWidthCurve(Platform::Vec3 endPosition);
    void UpdateBallForSlingshot(Platform::Vec3 direction, Platform::Vec3 endPosition);

private:
    Platform::Vec3 SpawnPosition() const;

    Platform::Weak<Platform::LineRenderer> _lineRendererOutside;
    Platform::Weak<Platform::LineRenderer> _lineRendererInside;
    float _lineRendererInsideMinMiddleValue = 0.14f;
    float _lineRendererOutsideMinMiddleValue = 0.19f;
    Platform::Weak<TrainingBallController> _ballController;
};

// The ball's shadow on the floor: under the ball, smaller and fainter the higher it flies.
class TrainingBallControllerShadowComponent : public Platform::Behaviour {
public:
    void SetSceneReferences(Platform::SpriteRenderer* imgBallShadow) { _imgBallShadow = imgBallShadow; }
    Platform::SpriteRenderer* ImgBallShadow() const { return _imgBallShadow.Get(); }

    void InjectBallController(TrainingBallController* ball);
    void Init(Platform::SpriteRenderer* imgBall) { _imgBall = imgBall; }
    void Show();
    void Hide();
    void UpdateShadow(bool allowUpdateAlpha);
    // `positionDifference`: the height of the ball's bottom over the floor's top.
    void UpdateScale(float positionDifference);
    void UpdateAlpha(float positionDifference);

private:
    Platform::Weak<Platform::SpriteRenderer> _imgBallShadow;
    Platform::Weak<Platform::SpriteRenderer> _imgBall;
    Platform::Weak<TrainingBallController> _ballController;
};

// The ball mirrored in the floor, on courts whose floor shines.
class TrainingBallControllerReflectionComponent : public Platform::Behaviour {
public:
    static constexpr float ALPHA = 0.2f;

    void SetSceneReferences(Platform::SpriteRenderer* imgBallReflected) {
        _imgBallReflected = imgBallReflected;
    }
    Platform::SpriteRenderer* ImgBallReflected() const { return _imgBallReflected.Get(); }

    void InjectBallController(TrainingBallController* ball);
    void Show();
    void Hide();
    void SetImageReflectedBall();
    void UpdateReflection();

private:
    Platform::Weak<Platform::SpriteRenderer> _imgBallReflected;
    Platform::Weak<TrainingBallController> _ballController;
};

}  // namespace Tessaly::Swishvale::Tutorial
