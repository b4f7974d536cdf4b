#pragma once

#include <string>
#include <vector>

#include "boxes/application/data/BoxRewardData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Button;
class Image;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Lobby {

class BoxRewardItemUI;

// "BoxRewardPopup": the contents of one or more opened boxes, shown one tap at a time. Per
// box: the closed box, the cover opening, each reward on its own with the count still to
// come, then every reward together with a pulsing tap-to-collect prompt; the next tap moves
// on to the next box or closes the popup. It only shows: the rewards were rolled and granted
// before it opened.
class BoxRewardPopup : public Tessaly::UI::KPopup<Data::BoxRewardPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BoxRewardPopup"

    static constexpr const char* BOX_COVER_OPENING_ANIMATION = "BoxOpeningAnimation_BoxCoverOpening";
    static constexpr const char* BOX_CLICKED_ANIMATION = "BoxOpeningAnimation_BoxClicked";
    static constexpr const char* BOX_REWARD_ANIMATION = "BoxRewardAnimation";
    // Seconds between the final view's cards appearing; taps wait until the last is in.
    static constexpr float FINAL_ITEM_INTERVAL = 0.1f;
    // The prompt's pulse: 0 -> 1.2 in 0.6 s, then 1, 1.2, 1, 1.2, 1 in 0.4 s each.
    static constexpr float COLLECT_PROMPT_SECONDS = 2.6f;

    // --- scene references, set by the popup's template ---
    struct SceneReferences {
        Platform::SceneObject* BoxGlowContainer = nullptr;
        Platform::SceneObject* RemainingRewardCountContainer = nullptr;
        Platform::Image* ImgBoxTop = nullptr;
        Platform::Image* ImgBoxBottom = nullptr;
        Components::UI::BorderedTextUIComponent* TxtRemainingRewardCount = nullptr;
        Platform::SceneObject* RewardSingleContainer = nullptr;
        Platform::SceneObject* RewardAllContainer = nullptr;
        Platform::SceneObject* RewardAllGridContainer = nullptr;
        Platform::Button* BtnStep = nullptr;
        std::string GoRewardItem;  // the item's object template
        Platform::AnimationPlayer* AnimatorBoxContainer = nullptr;
        Platform::AnimationPlayer* AnimatorRewardContainer = nullptr;
        Platform::RectTransform* RectCollectTxtContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Prepares the box at `_index`: pictures, the remaining count, everything else hidden.
    void Init();
    // Shows what step `_stepCount` of the current box shows.
    void RefreshStep();
    // A tap anywhere: one step on.
    void OnBtnStepClicked();
    // The single reward has arrived: its rarity show.
    void OnBoxRewardAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& args);
    // The whole-cards sound, for clips that call it.
    void PlayWholeCardShowSFX();

    // --- read by tests and the screens around it ---
    int Index() const { return _index; }
    int StepCount() const { return _stepCount; }
    int MaxStepCount() const { return _maxStepCount; }
    const std::string& BoxId() const { return _boxId; }
    BoxRewardItemUI* SingleBoxRewardItem() const { return _singleBoxRewardItem.Get(); }
    std::vector<BoxRewardItemUI*> FinalStepBoxRewardItems() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    int EntryCount() const;
    // The item template's copy under `parent`, or nullptr.
    BoxRewardItemUI* CreateItem(Platform::SceneObject& parent);
    void ShowSingleReward(int rewardIndex);
    void ShowFinalView();
    void NextBoxOrClose();
    void PlayCollectPromptTween();
    // The final cards one after another; taps are held off until the last is in.
    Platform::Routine ShowFinalItemsRoutine();
    // Stops the routine and the prompt's pulse, and lets taps through again.
    void StopFinalView();
    void SetStepInteractable(bool interactable);

    Platform::Weak<Platform::SceneObject> _boxGlowContainer;
    Platform::Weak<Platform::SceneObject> _remainingRewardCountContainer;
    Platform::Weak<Platform::Image> _imgBoxTop;
    Platform::Weak<Platform::Image> _imgBoxBottom;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtRemainingRewardCount;
    Platform::Weak<Platform::SceneObject> _rewardSingleContainer;
    Platform::Weak<Platform::SceneObject> _rewardAllContainer;
    Platform::Weak<Platform::SceneObject> _rewardAllGridContainer;
    Platform::Weak<Platform::Button> _btnStep;
    std::string _goRewardItem;
    Platform::Weak<Platform::AnimationPlayer> _animatorBoxContainer;
    Platform::Weak<Platform::AnimationPlayer> _animatorRewardContainer;
    Platform::Weak<Tessaly::UI::Views::AnimViewController> _rewardAnimViewController;
    Platform::Weak<Platform::RectTransform> _rectCollectTxtContainer;

    int _index = 0;
    Data::BoxRewardPopupDataContent _boxRewardPopupDataContent;
    std::vector<Data::BoxRewardData> _boxRewardDataList;
    std::string _boxId;
    int _stepCount = 0;
    int _maxStepCount = 0;
    // False when the data holds no box at `_index`: the popup then only waits for a tap to close.
    bool _hasEntry = false;
    Platform::Weak<BoxRewardItemUI> _singleBoxRewardItem;
    std::vector<Platform::Weak<BoxRewardItemUI>> _finalStepBoxRewardItemUIList;
    Platform::SequencePtr _collectTween;
    Platform::RoutineHandle _finalItemsRoutine;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
