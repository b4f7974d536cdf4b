#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/sdk/PlayReview.h"
#include "services/presentation/review/RatePopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class Slider;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Review {

class RatePopupBallUI;

// "RatePopup": the player rates the game from 1 to 5 with five balls or a slider (it opens
// on 5), beside an avatar that looks happier the higher the rating. A submit is remembered
// for good by the review manager, whatever the rating; a rating above 3 also launches the
// store's in-app review, but only with the review-flow ticket asked for when the popup
// showed: the launch waits for it while the popup stays open, and is dropped when the popup
// hides first. The hide button appears three one-second ticks after the popup shows.
//
// Opened without data and without history. Showing it starts the win count of the Home
// screen's rule again from 0.
class RatePopup : public Tessaly::UI::KPopup<Data::RatePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "RatePopup"

    static constexpr const char* POPUP_NAME = "RatePopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    // The animator bool of the info container: the rating is 1.
    static constexpr int IsValueEqualZero = Platform::AnimationPlayer::IdOf("isValueEqualZero");
    static constexpr const char* IS_VALUE_EQUAL_ZERO = "isValueEqualZero";
    static constexpr int HIDE_BUTTON_SHOW_DURATION = 3;
    static constexpr int MIN_POINT = 1;
    static constexpr int MAX_POINT = 5;
    // Ratings above this one launch the in-app review.
    static constexpr int REVIEW_MIN_EXCLUSIVE_POINT = 3;

    // Raised (sender the popup) on a submit, before the popup hides.
    Core::KEventHandler<> OnBtnSubmitClickedEvent;

    struct SceneReferences {
        std::vector<RatePopupBallUI*> Balls;
        UI::Controls::KButton* BtnRate = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Platform::Slider* Slider = nullptr;
        Platform::Text* TxtSliderAmount = nullptr;
        Platform::Image* ImgAvatar = nullptr;
        Platform::AnimationPlayer* InfoContainerAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Selects `point`: the slider, the avatar and the balls follow. A point outside 1 to 5 is a
    // programming error: throws std::out_of_range "Not expected rate value: {0}".
    void SelectPoint(int point);
    // The two button handlers (the buttons call them after their press delay).
    void OnBtnRateClick();
    void OnBtnHideClick();

    // --- read by tests ---
    int Point() const { return _point; }
    int HideButtonShowDuration() const { return _hideButtonShowDuration; }
    bool WaitingReviewInfo() const { return _waitingReviewInfo; }
    bool HasReviewInfo() const { return _playReviewInfo.has_value(); }
    const std::vector<Platform::Weak<RatePopupBallUI>>& Balls() const { return _ballUIList; }
    UI::Controls::KButton* RateButton() const { return _btnRate.Get(); }
    UI::Controls::KButton* HideButton() const { return _btnHide.Get(); }
    Platform::Slider* Slider() const { return _slider.Get(); }
    Platform::Text* SliderAmountText() const { return _txtSliderAmount.Get(); }
    Platform::Image* AvatarImage() const { return _imgAvatar.Get(); }
    Platform::AnimationPlayer* InfoContainerAnimator() const { return _infoContainerAnimator.Get(); }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Init();
    void InitNativeReviewManager();
    Platform::Routine RequestFlowRoutine();
    Platform::Routine ShowAndroidInAppReviewRoutine();
    void SetAvatarImage(int point);
    void SetBalls(int point);
    void SetHideButtonActive(bool active);

    void OnBallClicked(int point);
    void OnSliderValueChanged(float value);
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);

    std::vector<Platform::Weak<RatePopupBallUI>> _ballUIList;
    Platform::Weak<UI::Controls::KButton> _btnRate;
    Platform::Weak<UI::Controls::KButton> _btnHide;
    Platform::Weak<Platform::Slider> _slider;
    Platform::Weak<Platform::Text> _txtSliderAmount;
    Platform::Weak<Platform::Image> _imgAvatar;
    Platform::Weak<Platform::AnimationPlayer> _infoContainerAnimator;
    std::unique_ptr<Platform::PlayReview> _nativeReviewManager;
    std::optional<Platform::PlayReviewInfo> _playReviewInfo;
    bool _waitingReviewInfo = true;
    int _point = MAX_POINT;
    int _hideButtonShowDuration = HIDE_BUTTON_SHOW_DURATION;
    // The balls and the slider, heard from show to hide.
    Platform::Subscriptions _subscriptions;
    // The hide button's countdown, let go at its end or at the hide, whichever comes first.
    Platform::Subscriptions _countdownSubscriptions;
};

}  // namespace Tessaly::Swishvale::Review
