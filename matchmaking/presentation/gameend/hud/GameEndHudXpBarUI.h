#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudModel.h"

namespace Tessaly::Platform {
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Matchmaking {

// The level bar: the level number on its star and the experience within the level over the
// level's target. Before its fill it shows the state from before the match, worked back out of
// the live level record and the match's experience; its fill counts to the state after it, and
// once the fill has ended (kept across hiding) it shows that state whenever it is shown.
class GameEndHudXpBarUI : public Core::Behaviours::KBehaviour<GameEndHudXpBarUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr const char* SFX_EXPERIENCE = "GameEndExperience_SfxAudioData";
    // Both phases of the fill together.
    static constexpr float FILL_DURATION = 0.8f;
    static constexpr float STAR_SPIN_DURATION = 1.0f;

    // Raised with the bar as sender when the new level's fill has ended.
    Core::KEventHandler<> SliderAnimationCompletedEvent;

    struct SceneReferences {
        Platform::Slider* XpSlider = nullptr;
        Platform::SceneObject* RtLvlStar = nullptr;
        BorderedText* TxtXpProgress = nullptr;
        BorderedText* TxtLevel = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    bool IsAnimationsFinished() const { return _isAnimationsFinished; }

    // The phase lengths of a fill of `gained` experience that left `xp` in the level: the old
    // level's share of FILL_DURATION, then the rest (0 without a level-up).
    struct FillPhases {
        bool LevelUp = false;
        float First = FILL_DURATION;
        float Second = 0.0f;
    };
    static FillPhases ComputeFillPhases(int gained, int xp);

    void Init();
    void InitTexts(int playerXpBeforeTheMatch, int playerTargetXpBeforeTheMatch,
                   int playerLevelBeforeTheMatch);
    void InitSliders(int playerXpBeforeTheMatch, int playerTargetXpBeforeTheMatch);
    void PlayXpSliderAnimation();
    // The new level's fill, from 0 to the live experience over `duration` seconds.
    void PlayLevelUpAnimations(float duration);
    void PlayStarSpinAnimation();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override {}

private:
    // The new level's fill with the numbers its first phase took when it started, so a bar
    // hidden in between (its record dropped) still ends on the right values.
    void PlayLevelUpAnimations(float duration, int level, int xp, int target);
    void ShowProgress(int value, int target);

    SceneReferences _references;
    bool _isAnimationsFinished = false;
};

}  // namespace Tessaly::Swishvale::Matchmaking
