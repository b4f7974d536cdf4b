#pragma once

#include <string>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Transform;
class WorldText;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class CleanShotAnimView;

// The player's clean-shot bonus over the player's hoop: "+n" with the player's current
// bonus, then the bonus circle flies to the player's score on the scoreboard and shrinks
// away; the whole view goes when its clip ends.
class CleanShotAnimationController : public HoopAnimationController {
public:
    static constexpr const char* EXTRA_SCORE_FORMAT = "+{0}";
    // Seconds of the circle's flight to the scoreboard (and of its shrinking, at once).
    static constexpr float CIRCLE_FLIGHT_DURATION = 0.2f;

    // --- set by the court template ---
    void SetSceneReferences(std::vector<Platform::WorldText*> txtExtraScore,
                            Platform::Transform* transformAmountContainerCircle,
                            CleanShotAnimView* cleanShotAnimController);
    CleanShotAnimView* CleanShotAnimController() const { return _cleanShotAnimController.Get(); }
    Platform::Transform* TransformAmountContainerCircle() const { return _transformAmountContainerCircle; }

    // The text every label shows now.
    static std::string ExtraScoreText();

protected:
    bool OnAllowPlay() override { return IsPlayerHoop(); }
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnAmountContainerActivated(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void RemoveEvents();
    void SetViewActive(bool active);

    std::vector<Platform::Weak<Platform::WorldText>> _txtExtraScore;
    // A child of the hoop, gone only with it.
    Platform::Transform* _transformAmountContainerCircle = nullptr;
    Platform::Weak<CleanShotAnimView> _cleanShotAnimController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
