/*
 * Keeps one rating in step across slider, avatar and balls, and turns a submit into a record with
 * the review manager and, for high ratings, a store review. Ball clicks and slider moves both end
 * in SelectPoint. Showing resets the hide button's countdown and starts RequestFlowRoutine; the
 * rate button may start ShowAndroidInAppReviewRoutine, and the two routines meet in
 * `_playReviewInfo` and `_waitingReviewInfo`. Listeners live from OnShow to OnHide, except the
 * countdown, which may end sooner.
 */
#include "services/presentation/review/RatePopup.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KMissing.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/application/review/ReviewManager.h"
#include "services/presentation/review/RatePopupBallUI.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Review {

TESSALY_POPUP(RatePopup, Lobby | Game);

namespace {

using Application::Managers::ReviewManager;
using Infrastructure::Services::SpriteResourceProvider;
using Platform::Log;

constexpr const char* OWNER = "RatePopup";

}  // namespace

void RatePopup::SetSceneReferences(const SceneReferences& r) {
    // Emptied first so that a second call replaces the balls; otherwise five balls handed over
    // twice would be listed as ten.
    _ballUIList.clear();
    for (RatePopupBallUI* ball : r.Balls) _ballUIList.emplace_back(ball);
    _btnRate = r.BtnRate;
    _btnHide = r.BtnHide;
    _slider = r.Slider;
    _txtSliderAmount = r.TxtSliderAmount;
    _imgAvatar = r.ImgAvatar;
    _infoContainerAnimator = r.InfoContainerAnimator;
}

// --- show and hide ---

void RatePopup::OnShow() {
    // An earlier show may have left the counter at 0 and the button visible, so both are reset
    // before AddEvents starts the countdown.
    _hideButtonShowDuration = HIDE_BUTTON_SHOW_DURATION;
    SetHideButtonActive(false);
    if (ReviewManager* review = App::Need<App::AppManagerSlot::Review>(OWNER, "OnShow"))
        review->ResetWinCountAfterLastUnlockableCourt();
    Init();
    AddEvents();
}

void RatePopup::OnHide() {
    RemoveEvents();
}

void RatePopup::Init() {
    Log::Info("{0}: Init", OWNER);
    SelectPoint(MAX_POINT);
    InitNativeReviewManager();
}

void RatePopup::InitNativeReviewManager() {
    Log::Info("{0}: InitNativeReviewManager: Started", OWNER);
    // Made before the routine starts, because the routine calls RequestReviewFlow on this member.
    // Each show replaces the client of the show before and asks for a ticket anew.
    _nativeReviewManager = std::make_unique<Platform::PlayReview>();
    StartRoutine(RequestFlowRoutine());
    Log::Info("{0}: InitNativeReviewManager: Finished", OWNER);
}

void RatePopup::OnAddEvents() {
    // A second show without a hide between must not answer anything twice.
    OnRemoveEvents();
    for (const auto& weak : _ballUIList)
        if (RatePopupBallUI* ball = weak.Get())
            _subscriptions.Add(ball->OnClickEvent, this, &RatePopup::OnBallClicked);
    const Platform::Weak<RatePopup> self(this);
    if (UI::Controls::KButton* rate = _btnRate.Get())
        rate->AddOnClickListener([self] {
            if (RatePopup* popup = self.Get()) popup->OnBtnRateClick();
        });
    if (UI::Controls::KButton* hide = _btnHide.Get())
        hide->AddOnClickListener([self] {
            if (RatePopup* popup = self.Get()) popup->OnBtnHideClick();
        });
    if (Platform::Slider* slider = _slider.Get())
        _subscriptions.Add(slider->ValueChanged, this, &RatePopup::OnSliderValueChanged);
    // Kept in a set of its own, so that the tick handler can end the countdown while the balls and
    // slider stay heard. Without the duration manager no tick arrives and the hide button stays
    // hidden.
    if (auto* duration = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _countdownSubscriptions.Add(duration->OnDurationManagerTimerTickedEvent, this,
                                    &RatePopup::OnDurationManagerTimerTicked);
}

// Also runs at the start of OnAddEvents, so it has to work when nothing is attached yet.
void RatePopup::OnRemoveEvents() {
    _subscriptions.Clear();
    if (UI::Controls::KButton* rate = _btnRate.Get()) rate->RemoveOnClickListener();
    if (UI::Controls::KButton* hide = _btnHide.Get()) hide->RemoveOnClickListener();
    _countdownSubscriptions.Clear();
}

// --- the review client ---

Platform::Routine RatePopup::RequestFlowRoutine() {
    Log::Info("{0}: RequestFlow: Started", OWNER);
    // Held in the routine's own frame across the wait, so the reference the condition captures
    // stays valid.
    std::shared_ptr<Platform::PlayReviewRequestOperation> request = _nativeReviewManager->RequestReviewFlow();
    co_await Platform::WaitUntil([&request] { return request->IsDone; });
    // After a failed first request `_waitingReviewInfo` stays true, so a launch already waiting
    // goes on waiting until the popup hides.
    if (request->Error != Platform::ReviewErrorCode::NoError || !request->Result) {
        Log::Error("{0}: RequestFlow: Error: {1}", OWNER, Platform::EnumName(request->Error));
        co_return;
    }
    // The flag says that a request has once succeeded and is not raised again; the optional says
    // whether a ticket is unused. After the first success it is therefore the optional alone that
    // holds back a second launch.
    _playReviewInfo = request->Result;
    _waitingReviewInfo = false;
    Log::Info("{0}: RequestFlow: Finished", OWNER);
}

Platform::Routine RatePopup::ShowAndroidInAppReviewRoutine() {
    Log::Info("{0}: ShowAndroidInAppReview: Started", OWNER);
    // A ticket used by an earlier launch is gone: wait for a fresh one as for the first.
    while (_waitingReviewInfo || !_playReviewInfo) co_await Platform::NextFrame();
    if (_nativeReviewManager == nullptr) co_return;
    // The loop above guarantees a ticket here, so the optional can be dereferenced.
    std::shared_ptr<Platform::PlayReviewOperation> launch =
        _nativeReviewManager->LaunchReviewFlow(*_playReviewInfo);
    // A ticket serves one launch: dropped now, since hiding the popup ends this routine before
    // the launch ends.
    _playReviewInfo.reset();
    co_await Platform::WaitUntil([&launch] { return launch->IsDone; });
    if (launch->Error != Platform::ReviewErrorCode::NoError) {
        Log::Error("{0}", Platform::EnumName(launch->Error));
        co_return;
    }
    Log::Info("{0}: ShowAndroidInAppReview: Finished", OWNER);
}

// --- the rating ---

void RatePopup::SelectPoint(int point) {
    _point = point;
    // While the popup listens, a change made here returns through OnSliderValueChanged, which is
    // how a ball click also updates the amount text and the info line. SetValue must stay silent
    // for a value the slider already has, or the two methods would call each other without end.
    if (Platform::Slider* slider = _slider.Get()) slider->SetValue(static_cast<float>(point));
    SetAvatarImage(point);
    SetBalls(point);
}

void RatePopup::SetAvatarImage(int point) {
    // The switch only picks the getter; it is called once at the end with the player's avatar id.
    // A point outside 1 to 5 throws before the profile is looked up.
    SpriteResourceProvider::Sprite (*sprite)(const std::string&) = nullptr;
    switch (point) {
        case 1:
            sprite = &SpriteResourceProvider::GetRateOnePointAvatarSprite;
            break;
        case 2:
            sprite = &SpriteResourceProvider::GetRateTwoPointAvatarSprite;
            break;
        case 3:
            sprite = &SpriteResourceProvider::GetRateThreePointAvatarSprite;
            break;
        case 4:
            sprite = &SpriteResourceProvider::GetRateFourPointAvatarSprite;
            break;
        case 5:
            sprite = &SpriteResourceProvider::GetRateFivePointAvatarSprite;
            break;
        default:
            throw std::out_of_range(fmt::format("Not expected rate value: {0}", point));
    }
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "SetAvatarImage");
    // Without a profile there is no avatar id, and the picture stays as it was.
    if (profile == nullptr) return;
    SpriteResourceProvider::SetPicture(_imgAvatar.Get(), sprite(profile->PlayerProfileData().AvatarId));
}

void RatePopup::SetBalls(int point) {
    for (const auto& weak : _ballUIList) {
        RatePopupBallUI* ball = weak.Get();
        if (ball == nullptr) continue;
        // Fills every ball up to the rating, not just the chosen one: a rating of 3 selects balls
        // 1, 2 and 3 and clears 4 and 5.
        if (ball->Point() <= point)
            ball->Select();
        else
            ball->UnSelect();
    }
}

void RatePopup::OnBallClicked(int point) {
    SelectPoint(point);
}

void RatePopup::OnSliderValueChanged(float value) {
    // The cast cuts off any fraction; the template's slider gives whole numbers from 1 to 5, so
    // the result is a point SetAvatarImage accepts. Must run before the animator line below, which
    // reads the new `_point`.
    SelectPoint(static_cast<int>(value));
    if (Platform::Text* amount = _txtSliderAmount.Get()) amount->SetText(fmt::format("{0}", value));
    if (Platform::AnimationPlayer* animator = _infoContainerAnimator.Get())
        animator->SetBool(IsValueEqualZero, _point == MIN_POINT);
}

// --- the hide button ---

void RatePopup::SetHideButtonActive(bool active) {
    if (UI::Controls::KButton* hide = _btnHide.Get()) hide->Object().SetActive(active);
}

void RatePopup::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // Compares before it decrements: from 3, the first tick leaves 2, the second leaves 1, and the
    // third finds 1, falls through and shows the button.
    if (_hideButtonShowDuration-- > 1) return;
    _countdownSubscriptions.Clear();
    SetHideButtonActive(true);
}

// --- the buttons ---

void RatePopup::OnBtnRateClick() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    // Ratings 4 and 5 go on to the store's review; 1 to 3 are only recorded below.
    if (_point > REVIEW_MIN_EXCLUSIVE_POINT) {
        Log::Info("{0}: OnBtnRateClick: Android", OWNER);
        StartRoutine(ShowAndroidInAppReviewRoutine());
    }
    if (ReviewManager* review = App::Need<App::AppManagerSlot::Review>(OWNER, "OnBtnRateClick"))
        review->RatePopupSubmitBtnSuccess();
    // Comes before the hide, so handlers still find the popup open with its rating.
    if (OnBtnSubmitClickedEvent.HasHandlers()) OnBtnSubmitClickedEvent.Raise(this, Core::KEventArgs::Empty());
    Hide();
}

// Closes without telling the review manager, so no submit is recorded.
void RatePopup::OnBtnHideClick() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    Hide();
}

}  // namespace Tessaly::Swishvale::Review
