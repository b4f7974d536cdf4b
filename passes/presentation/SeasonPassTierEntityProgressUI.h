#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Canvas;
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Data {
struct SeasonPassTierUserData;
}

namespace Tessaly::Swishvale::Passes {

struct SeasonPassTierEntityProgressUIData : Core::Behaviours::KBehaviourData {
    // The row's tier, shared with the season record.
    Data::SeasonPassTierUserData* TierUserData = nullptr;
};

// The middle of a tier row: the tier number, the XP slider, the completed look, the skip
// button with its gem cost (only on the current incomplete tier while the season is Active:
// on the left for the last tier, on the right for the others) and the tier-completed and
// tier-started animations. The cost turns red as soon as a balance change leaves the player
// short of it.
class SeasonPassTierEntityProgressUI
    : public Core::Behaviours::KBehaviour<SeasonPassTierEntityProgressUIData> {
public:
    static constexpr const char* BTN_SKIP_TIER = "BtnSkipTier";
    static constexpr const char* SKIP_SHOW_STATE = "Show";
    static constexpr const char* SKIP_HIDE_STATE = "Hide";
    static constexpr const char* COST_AFFORDABLE = "#FFFFFF";
    static constexpr const char* COST_UNAFFORDABLE = "#FF3A25";
    static constexpr float TIER_ANIMATION_SECONDS = 0.5f;
    static constexpr float COMPLETED_PULSE_SCALE = 1.3f;
    static constexpr float COMPLETED_SECONDS = 0.6f;

    Core::KEventHandler<> OnBtnSkipTierClickedEvent;
    Core::KEventHandler<> OnTierCompletedAnimationFinishedEvent;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtTierNumber = nullptr;
        Components::UI::ScalableIconTextUIComponent* ScalableIconTxtSkipCostLeft = nullptr;
        Components::UI::ScalableIconTextUIComponent* ScalableIconTxtSkipCostRight = nullptr;
        Tessaly::UI::Controls::KButton* BtnSkipTier = nullptr;
        Platform::Slider* SliderProgress = nullptr;
        Platform::SceneObject* GoTierContainer = nullptr;
        Platform::SceneObject* GoTierNotCompletedBg = nullptr;
        Platform::SceneObject* GoTierCompletedBg = nullptr;
        Platform::SceneObject* GoTierCompletedBall = nullptr;
        Platform::SceneObject* GoSkipTierContainerLeft = nullptr;
        Platform::SceneObject* GoSkipTierContainerRight = nullptr;
        Platform::Canvas* CanvasTierContainer = nullptr;
        Platform::Canvas* CanvasTierSkipContainer = nullptr;
        Platform::AnimationPlayer* AnimatorTierSkip = nullptr;
        Tessaly::UI::Views::AnimViewController* AnimViewControllerGreenParticles = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void PlayTierCompletedAnimation();
    void PlayTierStartedAnimation();
    void OnBtnSkipTierClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void InitSorting();
    void InitTier();
    void RefreshTierBackgrounds();
    void RefreshProgressSlider(float duration);
    void RefreshProgressState();
    void InitButtonText();
    bool IsCompleted() const;

    SceneReferences _references;
    Platform::TweenPtr _sliderTween;
    Platform::TweenPtr _completedSequence;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
