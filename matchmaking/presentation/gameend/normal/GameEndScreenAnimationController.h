#pragma once

#include <string_view>

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class CanvasGroup;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Matchmaking {

// The motion of an end screen's show: `Init` puts the score block (won matches only), the
// rewards title, background and experience block at scale 0 and hidden and the rewards
// group at alpha 0, not interactable; the screen's show animation then bounces them in (a
// lost match's score block stays as it is and shakes) and, 2.0 s after it began, raises
// OnAnimationsFinishedEvent through the delayed call "AnimationsFinished". Every call starts
// tweens that run to their end; nothing is stopped when the screen hides.
class GameEndScreenAnimationController : public Platform::Behaviour {
public:
    using Element = Platform::SceneObject;

    static constexpr const char* SFX_REWARD = "GameEndReward_SfxAudioData";
    // The method name of the show's last step, called by name after the delay below.
    static constexpr const char* ANIMATIONS_FINISHED = "AnimationsFinished";
    static constexpr float ANIMATIONS_FINISHED_DELAY = 2.0f;

    Core::KEventHandler<> OnAnimationsFinishedEvent;

    struct SceneReferences {
        Element* ScoreContainer = nullptr;
        Platform::CanvasGroup* CanvasGroupRewardsContainer = nullptr;
        Element* RewardsBackground = nullptr;
        Element* RewardsTitleContainer = nullptr;
        Element* RewardsXpContainer = nullptr;
        Element* RtRewardsXpStar = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The hidden start of the show for this winner, then the screen's own (OnInit).
    void Init(Common::UserType winner);
    // Scale 0 to 1.4, 1.0, 1.1 and 1.0 (0.45 s) after `delay` s, shown as it starts; the score
    // block and the rewards title play the reward clip then.
    void PlayBounceAnimation(Element* container, float delay);
    // Tilts about z to -6, +6, -3, +3 and back to 0 degrees (0.4 s); the score block plays the
    // reward clip at once.
    void PlayShakeAnimation(Element* container);
    void PlayStarSpinAnimation();
    // One full clockwise turn of the star over 1 s (the screens' experience animation).
    static void SpinStar(Element* star);
    void AnimationsFinished();

protected:
    virtual void OnInit() {}
    bool InvokeMethod(std::string_view method) override;
    // Scale 0 and hidden: where a bounce starts from.
    static void HideAtScaleZero(Element* element);

    // Steps 1, 2 and 4 of both screens' show: the score block, the rewards group's fade
    // (0.8 s to 1.1 s, then interactable) and the finishing call at 2.0 s.
    void PlayScoreFadeAndFinish(Common::UserType winner);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Matchmaking
