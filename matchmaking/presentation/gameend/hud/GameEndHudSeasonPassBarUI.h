#pragma once

#include <optional>

#include "framework/core/KBehaviour.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudModel.h"

namespace Tessaly::Platform {
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Matchmaking {

// The season-pass bar: the tier number and the tier's experience over its requirement, and a
// way to the end screen's season-pass menu. After a won match whose end-match request
// succeeded it shows the tier from before the match and fills to the current one; otherwise
// (and once refreshed after the fills started) it shows the current tier.
class GameEndHudSeasonPassBarUI : public Core::Behaviours::KBehaviour<GameEndHudSeasonPassBarUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr const char* SFX_EXPERIENCE = "GameEndExperience_SfxAudioData";
    static constexpr float FILL_DURATION = 0.8f;

    struct SceneReferences {
        Platform::Slider* CurrentTierProgressSlider = nullptr;
        BorderedText* TxtCurrentTierProgress = nullptr;
        BorderedText* TxtCurrentTier = nullptr;
        UI::Controls::KButton* BtnSeasonPass = nullptr;
        Platform::SceneObject* GoClaimIndicator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    bool IsAnimationFinished() const { return _isAnimationFinished; }

    // A tier as the bar shows it.
    struct Tier {
        int Id = 0;
        int Xp = 0;
        int TierRequiredXp = 0;
    };
    // The phase lengths of the fill. The match's win experience stands for what the match
    // added to the pass, which may be less than the old tier still needed: the first phase is
    // then held at the whole FILL_DURATION and the tier-up phase never runs backwards.
    struct FillPhases {
        float First = FILL_DURATION;
        float Second = 0.0f;
    };
    static FillPhases ComputeFillPhases(bool tierUp, int oldTierRequiredXp, int oldTierXp, int xpWinValue);

    void Init();
    bool AllowPlayAnimations() const;
    void InitTexts(int seasonPassXp, int seasonPassTargetXp, int seasonPassTierId);
    void InitSliders(int seasonPassXp, int seasonPassTargetXp);
    void InitContainers();
    void PlayProgressSliderAnimation();
    void PlayLevelUpAnimations(float duration);
    void RefreshContent(bool isAnimationsStarted);
    void AddEvents();
    void RemoveEvents();
    void OnBtnSeasonPassClicked();

protected:
    void OnShow() override {
        Init();
        AddEvents();
    }
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    // The season pass's current tier now; none while the season-pass manager is absent.
    std::optional<Tier> CurrentTierNow(const char* step) const;
    std::optional<Tier> TierBeforeTheMatch() const;
    void PlayTierUpFill(float duration, Tier current);
    void ShowProgress(int value, int target);

    SceneReferences _references;
    bool _isAnimationFinished = false;
};

}  // namespace Tessaly::Swishvale::Matchmaking
