#pragma once

#include <memory>
#include <string>

#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
}  // namespace Tessaly::Platform

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {

// "Shoot here" over the player's hoop at turn start in the first matches of a career: the
// hint shows for HOOP_SIDE_ANIMATION_DURATION_ON_TUTORIAL_MATCH seconds until the tutorial's
// Box part is complete, HOOP_SIDE_ANIMATION_DURATION after, counted by a timer of the timer
// service named after this class and the hoop's side.
class HoopSideAnimationController : public HoopAnimationController {
public:
    static constexpr const char* CLASS_NAME = "HoopSideAnimationController";
    static constexpr float TIMER_INTERVAL = 1.0f;

    // "HoopSideAnimationController_Left" or "..._Right".
    static std::string TimerId(Common::HoopSide side);

    // --- set by the court template ---
    void SetSceneReferences(Platform::SpriteRenderer* srShootHere, Platform::SceneObject* content);
    Platform::SpriteRenderer* SrShootHere() const { return _srShootHere.Get(); }
    Platform::SceneObject* Content() const { return _content.Get(); }
    // The running hint's timer, none while the hint is off.
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

protected:
    // The player's hoop, while the career has fewer than the threshold's matches.
    bool OnAllowPlay() override;
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void SetContentActive(bool active);

    Platform::Weak<Platform::SpriteRenderer> _srShootHere;
    Platform::Weak<Platform::SceneObject> _content;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
