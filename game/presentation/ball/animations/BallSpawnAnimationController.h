#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/ball/animations/BallAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

class BallIndicatorAnimView;
class PistonsSpawnAnimationController;
class SlowMoAnimationController;

// The countdown round the player's new ball while it waits to be thrown, then the pin on
// its spot. The opponent's slow-motion card shows its own countdown, else the player's
// pistons card shows its own, else the plain ring; each lasts the player's prepare time.
class BallSpawnAnimationController : public BallAnimationController {
public:
    // Which of the three countdowns plays.
    enum class Countdown { None, SlowMo, Pistons, Indicator };

    void SetSceneReferences(Platform::SceneObject* pin, BallIndicatorAnimView* ballIndicatorAnimView,
                            SlowMoAnimationController* slowMoAnimationController,
                            PistonsSpawnAnimationController* pistonsSpawnAnimationController);

    void SetPinActive(bool active);
    Countdown Playing() const { return _playing; }

protected:
    // The player's ball only.
    bool OnAllowPlay() const override;
    void OnPlay() override;

private:
    void OnCountdownEnded(Core::KEventSender sender, const Core::KEventArgs& e);
    void Unsubscribe();
    // All three countdowns hidden, so a ball shown again never shows a stale one.
    void HideCountdowns();

    Platform::SceneObject* _pin = nullptr;
    BallIndicatorAnimView* _ballIndicatorAnimView = nullptr;
    SlowMoAnimationController* _slowMoAnimationController = nullptr;
    PistonsSpawnAnimationController* _pistonsSpawnAnimationController = nullptr;
    Countdown _playing = Countdown::None;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
