#pragma once

#include <string>

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
class WorldText;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class GameScoreModule;
struct ScoreChangedEventArgs;

// The floating "2 Pts" after each of the player's baskets: the basket's points times the
// multiplier, without the clean-shot and combo bonuses. The opponent's baskets show nothing.
class PointIndicatorAnimationController : public Platform::Behaviour {
public:
    // The indicator's clip, the animator's default state.
    static constexpr const char* POINT_INDICATOR_ANIMATION = "PointIndicatorAnimation";

    void Init() { AddEvents(); }
    void DeInit() { RemoveEvents(); }
    void AddEvents();
    void RemoveEvents();
    // Plays the indicator from its start.
    void Play();
    // Shows the container with "{points} Pt" (below 2) or "{points} Pts", for the player only.
    void AnimationTextSetter(int points, Common::UserType user);

    // "1 Pt", "3 Pts".
    static std::string PointText(int points);

    void OnScoreChanged(Core::KEventSender sender, const ScoreChangedEventArgs& e);

    // --- scene references, set by the template ---
    void SetSceneReferences(Platform::WorldText* txtPointIndicator, Platform::SceneObject* animationContainer,
                            Platform::AnimationPlayer* pointIndicatorAnimController);

protected:
    void OnDestroy() override;

private:
    Platform::Weak<Platform::WorldText> _txtPointIndicator;
    Platform::Weak<Platform::SceneObject> _animationContainer;
    Platform::Weak<Platform::AnimationPlayer> _pointIndicatorAnimController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
