#pragma once

#include <functional>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {
class BallIndicatorAnimView;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;

// Base of a training ball's animations: each is told its ball, then played and stopped.
class TrainingBallAnimationController : public Platform::Behaviour {
public:
    void InjectController(TrainingBallController* ball);
    void Play() { OnPlay(); }
    bool AllowPlay() const { return OnAllowPlay(); }
    void Stop() { OnStop(); }

protected:
    virtual void OnPlay() = 0;
    virtual bool OnAllowPlay() const { return true; }
    virtual void OnStop() {}
    TrainingBallController* Ball() const { return _ballController.Get(); }

private:
    Platform::Weak<TrainingBallController> _ballController;
};

// The ring that empties while the ball gets ready (the match's indicator), then the pin that
// marks a waiting ball.
class TrainingBallSpawnAnimationController : public TrainingBallAnimationController {
public:
    void SetSceneReferences(Platform::SceneObject* pin, Game::BallIndicatorAnimView* indicator);
    Platform::SceneObject* Pin() const { return _pin.Get(); }
    Game::BallIndicatorAnimView* BallIndicatorAnimView() const { return _ballIndicatorAnimView.Get(); }
    void SetPinActive(bool active);

protected:
    void OnPlay() override;

private:
    void OnBallIndicatorAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::Weak<Platform::SceneObject> _pin;
    Platform::Weak<Game::BallIndicatorAnimView> _ballIndicatorAnimView;
    Platform::Subscriptions _subscriptions;
};

// Waits 1 s, fades every sprite of the ball to transparent over 1 s, then ends the ball.
class TrainingBallFadeOutAnimationController : public TrainingBallAnimationController {
public:
    static constexpr float DELAY = 1.0f;
    static constexpr float DURATION = 1.0f;

    // A new sequence over the ball's active sprites as they are now, rewound; `onDestroy` runs
    // at its end.
    void Init(std::function<void()> onDestroy);
    const Platform::SequencePtr& FadeOutSequence() const { return _fadeOutSequence; }
    // Started since the last Init.
    bool HasPlayed() const { return _hasPlayed; }
    bool IsPlaying() const;

protected:
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    Platform::SequencePtr _fadeOutSequence;
    bool _hasPlayed = false;
};

// The hint shown when the player waits too long: a copy of the ball rocking at the spawn point.
class TrainingBallShakeAnimationController : public TrainingBallAnimationController {
public:
    void SetSceneReferences(Platform::SceneObject* goContent, Platform::SpriteRenderer* srBall);
    Platform::SceneObject* GoContent() const { return _goContent.Get(); }
    void Init();

protected:
    void OnPlay() override;
    bool OnAllowPlay() const override;
    void OnStop() override;

private:
    Platform::Weak<Platform::SceneObject> _goContent;
    Platform::Weak<Platform::SpriteRenderer> _srBall;
};

}  // namespace Tessaly::Swishvale::Tutorial
