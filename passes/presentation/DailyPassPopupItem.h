#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "passes/presentation/DailyPassPopupItemData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct DailyPassTierConfigData;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Passes {

class DailyPassPopupAnimView;

// One pass of the daily pass popup. It appears, then its bar runs from the tier the pass was
// in when the match started to where it stands now: on a level-up the old tier fills, the
// required-value badge pulses, the bar of the current tier fills from 0 and sparks show;
// otherwise the bar moves inside the tier and the texts switch to the new cumulative values.
// It reads what the match brought and the gems and coins a claim would give; when the popup's
// claim is pressed it plays its reward animation for the kinds it shows.
//
// The Casino Royale and World Tour items are twins that differ in their progress text.
class DailyPassPopupItem : public Core::Behaviours::KBehaviour<DailyPassPopupItemData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static constexpr const char* SFX_EXPERIENCE = "GameEndExperience_SfxAudioData";
    // The reward animation's flag parameters.
    static constexpr const char* GEM_REWARD_FLAG = "isGemRewardAvailable";
    static constexpr const char* GOLD_REWARD_FLAG = "isGoldRewardAvailable";
    static constexpr float LEVEL_UP_FILL_DURATION = 1.5f;
    static constexpr float FILL_DURATION = 0.8f;
    static constexpr float LEVEL_UP_DURATION = 1.0f;
    static constexpr float BADGE_SCALE = 1.4f;
    static constexpr float BADGE_SCALE_DURATION = 0.2f;

    struct SceneReferences {
        Platform::Slider* Slider = nullptr;
        BorderedText* TxtRequiredValue = nullptr;
        BorderedText* TxtCurrentValue = nullptr;
        Platform::SceneObject* GoRequiredValue = nullptr;
        Platform::SceneObject* GoLevelUpSparkAnimationContainer = nullptr;
        BorderedText* TxtProgressAmount = nullptr;
        BorderedText* TxtGemAmount = nullptr;
        BorderedText* TxtCoinAmount = nullptr;
        Tessaly::UI::Views::AnimViewController* AnimViewController = nullptr;
        Platform::AnimationPlayer* RewardAnimator = nullptr;
        DailyPassPopupAnimView* RewardAnimView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // --- read by tests ---
    int TotalCurrentValue() const { return _totalCurrentValue; }
    int TotalPreviousValue() const { return _totalPreviousValue; }
    int TotalCurrentRequiredValue() const { return _totalCurrentRequiredValue; }
    int TotalPreviousRequiredValue() const { return _totalPreviousRequiredValue; }
    int TotalGemAmount() const { return _totalGemAmount; }
    int TotalGoldAmount() const { return _totalGoldAmount; }

    // The appear animation has ended: the bar runs.
    void PlayProgressAnimation();
    // The popup's claim was pressed: the reward animation for the kinds this item shows.
    void PlayRewardAnimation();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

    // "+{0}" with what the match brought to this pass.
    virtual std::string ProgressText() const = 0;

private:
    void InitValues();
    void InitTexts();
    void InitSlider();
    void PlayLevelUpAnimation(float duration);
    void ShowValues(int current, int required);
    void SetSlider(float value);
    void SetRewardFlag(const char* flag, bool value);
    void OnAppearAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnRewardGemAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnRewardGoldAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnClaimButtonClicked(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    // Owned by the configuration, which never changes during a run.
    const Data::DailyPassTierConfigData* _dailyPassTierConfigData = nullptr;
    const Data::DailyPassTierConfigData* _dailyPassCachedConfigData = nullptr;
    int _totalCurrentValue = 0;
    int _totalPreviousValue = 0;
    int _totalCurrentRequiredValue = 0;
    int _totalPreviousRequiredValue = 0;
    float _cachedTierRequiredValue = 0.0f;
    float _cachedValue = 0.0f;
    float _currentTierRequiredValue = 0.0f;
    float _currentValue = 0.0f;
    int _totalGemAmount = 0;
    int _totalGoldAmount = 0;
    Platform::Subscriptions _subscriptions;
};

// "+{0}" with the power-up cards the player used in the match just played.
class CasinoRoyaleDailyPassPopupItem : public DailyPassPopupItem {
public:
    static constexpr const char* TEMPLATE_NAME = "CasinoRoyaleDailyPassPopupItem";

protected:
    std::string ProgressText() const override;
};

// "+1": a match is one step of World Tour.
class WorldTourDailyPassPopupItem : public DailyPassPopupItem {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldTourDailyPassPopupItem";

protected:
    std::string ProgressText() const override { return "+1"; }
};

}  // namespace Tessaly::Swishvale::Passes
