/*
 * Draws a tier's progress: its number, completed or open background, XP slider, and the skip
 * button with its gem cost. OnShow sets everything from the tier record and subscribes to currency
 * changes; OnRefresh redraws the parts that follow the record. The two Play methods animate a
 * skip, one for the tier just completed and one for the tier that follows. They expect the record
 * to be updated already, since the slider moves to the XP it holds. A click is just raised as an
 * event, and the owner decides what to do with it.
 */
#include "passes/presentation/SeasonPassTierEntityProgressUI.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Slider.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/Visibility.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassTierEntityProgressUI";
constexpr const char* LOBBY_SCENE = "03-Lobby";

using Components::UI::ScalableIconTextUIComponent;

void SetSorting(Platform::Canvas* canvas, const char* layer, int order) {
    if (canvas == nullptr) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
}

}  // namespace

// A missing record counts as not completed.
bool SeasonPassTierEntityProgressUI::IsCompleted() const {
    const auto& data = Data();
    return data && data->TierUserData != nullptr && data->TierUserData->IsCompleted();
}

// Puts the widget into its resting state first and attaches handlers after that. The ball and
// particles belong to the completed animation, so they start hidden.
void SeasonPassTierEntityProgressUI::OnShow() {
    InitSorting();
    InitTier();
    RefreshTierBackgrounds();
    RefreshProgressSlider(0.0f);
    RefreshProgressState();
    InitButtonText();
    UI::Controls::SetShown(_references.GoTierCompletedBall, false);
    auto* particles = _references.AnimViewControllerGreenParticles;
    if (particles != nullptr) particles->Object().SetActive(false);

    // Dropping earlier subscriptions first keeps a second show without a hide between from
    // handling each currency change twice.
    _subscriptions.Clear();
    if (UI::Controls::KButton* button = _references.BtnSkipTier) {
        // The listener is stored in the button, not in _subscriptions, so it holds a weak
        // reference and does nothing once the widget is gone.
        const Platform::Weak<SeasonPassTierEntityProgressUI> self(this);
        button->AddOnClickListener([self] {
            if (SeasonPassTierEntityProgressUI* widget = self.Get()) widget->OnBtnSkipTierClicked();
        });
    }
    if (particles != nullptr) {
        const Platform::Weak<Platform::SceneObject> object(&particles->Object());
        _subscriptions.Add(particles->AnimationFinishedEvent, this,
                           [object](Core::KEventSender, const auto&) {
                               if (Platform::SceneObject* live = object.Get()) live->SetActive(false);
                           });
    }
    // Coin and gem changes both end in InitButtonText, which recolours the cost according to
    // whether the gems now suffice.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnShow")) {
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this,
                           [this](Core::KEventSender, const auto&) { InitButtonText(); });
        _subscriptions.Add(currency->OnGemValueChangedEvent, this,
                           [this](Core::KEventSender, const auto&) { InitButtonText(); });
    }
}

// A duration of 0 also stops a slider tween in progress and puts the slider at its final value.
// Tier number, sorting and subscriptions are left as OnShow set them.
void SeasonPassTierEntityProgressUI::OnRefresh() {
    RefreshTierBackgrounds();
    RefreshProgressSlider(0.0f);
    RefreshProgressState();
}

void SeasonPassTierEntityProgressUI::OnHide() {
    UI::Controls::SetShown(_references.ScalableIconTxtSkipCostLeft
                               ? &_references.ScalableIconTxtSkipCostLeft->Object()
                               : nullptr,
                           false);
    UI::Controls::SetShown(_references.ScalableIconTxtSkipCostRight
                               ? &_references.ScalableIconTxtSkipCostRight->Object()
                               : nullptr,
                           false);
    // The click listener is not covered by the Clear below and has to be removed by itself.
    if (UI::Controls::KButton* button = _references.BtnSkipTier) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void SeasonPassTierEntityProgressUI::InitSorting() {
    // The tier container always draws over the skip area that slides out from under it.
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    // In the lobby scene the two canvases get orders 6 and 5 on one layer, and in other scenes, or
    // with no scene controller, 306 and 305 on another. The difference of one is what keeps the
    // tier container on top.
    const bool lobby = scenes != nullptr && scenes->CurrentAppScene() == LOBBY_SCENE;
    SetSorting(_references.CanvasTierContainer, lobby ? "Lobby" : "Popup", lobby ? 6 : 306);
    SetSorting(_references.CanvasTierSkipContainer, lobby ? "Lobby" : "Popup", lobby ? 5 : 305);
}

void SeasonPassTierEntityProgressUI::InitTier() {
    const auto& data = Data();
    if (!data || data->TierUserData == nullptr || data->TierUserData->ConfigData == nullptr) return;
    if (auto* text = _references.TxtTierNumber)
        text->SetText(std::to_string(data->TierUserData->ConfigData->Id));
}

void SeasonPassTierEntityProgressUI::RefreshTierBackgrounds() {
    const bool completed = IsCompleted();
    UI::Controls::SetShown(_references.GoTierCompletedBg, completed);
    UI::Controls::SetShown(_references.GoTierNotCompletedBg, !completed);
}

// Moves the slider to the record's XP, at once for a duration of 0 or less, otherwise eased from
// where it stands now.
void SeasonPassTierEntityProgressUI::RefreshProgressSlider(float duration) {
    const auto& data = Data();
    Platform::Slider* slider = _references.SliderProgress;
    if (!data || data->TierUserData == nullptr || data->TierUserData->ConfigData == nullptr ||
        slider == nullptr)
        return;
    // The range is the tier's required XP, so the value can be set as raw XP: 200 of 500 fills two
    // fifths of the bar.
    slider->SetRange(0.0f, static_cast<float>(data->TierUserData->ConfigData->TierRequiredXp));
    const float xp = static_cast<float>(data->TierUserData->Xp);
    // An older tween would go on writing its own values to the same slider, so it is stopped
    // before either path below.
    if (_sliderTween) _sliderTween->Kill();
    _sliderTween.reset();
    if (duration <= 0.0f) {
        slider->SetValueWithoutNotify(xp);
        return;
    }
    _sliderTween = Platform::Tweens::To(
        Platform::WeakAny(slider), [slider] { return slider->Value(); },
        [slider](float value) { slider->SetValueWithoutNotify(value); }, xp, duration);
    _sliderTween->SetEase(Platform::Ease::OutCubic);
}

// Decides whether this tier offers the skip, on which side, and at what cost. The offer needs an
// active season and this tier being the current one and not completed; if any of the records is
// missing, there is none.
void SeasonPassTierEntityProgressUI::RefreshProgressState() {
    const auto& data = Data();
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "RefreshProgressState");
    const Data::SeasonPassTierUserData* tier = data ? data->TierUserData : nullptr;
    const Data::SeasonPassTierUserData* current =
        season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    const Data::SeasonPassUserData* record = season != nullptr ? season->SeasonPassUserData() : nullptr;
    const bool allowed = tier != nullptr && current != nullptr && record != nullptr &&
                         current->Id == tier->Id && !tier->IsCompleted() &&
                         record->State == Data::SeasonPassState::Active;
    if (UI::Controls::KButton* button = _references.BtnSkipTier) {
        button->Object().SetActive(allowed);
        button->SetInteractable(allowed);
    }
    const Data::SeasonPassConfigData* config = season != nullptr ? season->SeasonPassConfigData() : nullptr;
    // The last tier of the season config shows its skip area on the left, all others on the right.
    const bool last = tier != nullptr && config != nullptr && !config->TierDataList.empty() &&
                      config->TierDataList.back().Id == tier->Id;
    UI::Controls::SetShown(_references.GoSkipTierContainerLeft, allowed && last);
    UI::Controls::SetShown(_references.GoSkipTierContainerRight, allowed && !last);
    ScalableIconTextUIComponent* left = _references.ScalableIconTxtSkipCostLeft;
    ScalableIconTextUIComponent* right = _references.ScalableIconTxtSkipCostRight;
    // Both labels are hidden before the early return, so a tier that no longer allows a skip keeps
    // no old cost on screen.
    if (left != nullptr) left->Object().SetActive(false);
    if (right != nullptr) right->Object().SetActive(false);
    ScalableIconTextUIComponent* cost = last ? left : right;
    if (!allowed || cost == nullptr) return;
    auto record_ = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
    // The season pointer needs no test here: allowed can be true only if a current tier was read
    // from it.
    record_->Text = std::to_string(season->GetCurrentTierSkipCost());
    if (const auto gem = Infrastructure::Services::SpriteResourceProvider::GetCurrencyIconGem())
        record_->Icon = gem->name;
    cost->SetData(record_);
    cost->Show();
}

// Colours both cost labels, whichever is in use. Without a currency manager the cost counts as
// unaffordable.
void SeasonPassTierEntityProgressUI::InitButtonText() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitButtonText");
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "InitButtonText");
    if (season == nullptr) return;
    const bool affordable =
        currency != nullptr && currency->AllowBuyWithGem(season->GetCurrentTierSkipCost());
    for (ScalableIconTextUIComponent* cost :
         {_references.ScalableIconTxtSkipCostLeft, _references.ScalableIconTxtSkipCostRight})
        if (cost != nullptr) cost->SetColor(affordable ? COST_AFFORDABLE : COST_UNAFFORDABLE);
}

void SeasonPassTierEntityProgressUI::OnBtnSkipTierClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnSkipTierClicked");
    if (OnBtnSkipTierClickedEvent.HasHandlers())
        Extensions::KExtensions::Raise(OnBtnSkipTierClickedEvent, this);
}

// Runs slider, skip area, backgrounds, ball and particles together, then settles the widget and
// reports the end through OnTierCompletedAnimationFinishedEvent.
void SeasonPassTierEntityProgressUI::PlayTierCompletedAnimation() {
    // Stops further skip clicks while the skip area slides away; RefreshProgressState sets the
    // button anew at the end.
    if (UI::Controls::KButton* button = _references.BtnSkipTier) button->SetInteractable(false);
    RefreshProgressSlider(TIER_ANIMATION_SECONDS);
    if (Platform::AnimationPlayer* animator = _references.AnimatorTierSkip) animator->Play(SKIP_HIDE_STATE);
    UI::Controls::SetShown(_references.GoTierCompletedBg, true);
    UI::Controls::SetShown(_references.GoTierNotCompletedBg, false);
    Platform::SceneObject* ball = _references.GoTierCompletedBall;
    UI::Controls::SetShown(ball, true);
    if (auto* particles = _references.AnimViewControllerGreenParticles) particles->Object().SetActive(true);

    // A sequence still running from an earlier call is stopped, so its completion handler does not
    // clear the pointer to the new one.
    if (_completedSequence) _completedSequence->Kill();
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    // The container grows during the first half and returns to scale 1 in the second, so the pulse
    // lasts exactly as long as the ball's spin.
    const float half = COMPLETED_SECONDS / 2.0f;
    if (Platform::SceneObject* container = _references.GoTierContainer) {
        sequence->Insert(0.0f, Platform::Tweens::Scale(container, COMPLETED_PULSE_SCALE, half));
        sequence->Insert(half, Platform::Tweens::Scale(container, 1.0f, half));
    }
    if (ball != nullptr) {
        // The spin callbacks hold the ball weakly, as it may be destroyed before the tween ends.
        const Platform::Weak<Platform::SceneObject> spun(ball);
        auto spin = Platform::Tweens::FromTo(Platform::WeakAny(spun), 0.0f, -360.0f, COMPLETED_SECONDS,
                                             [spun](float degrees) {
                                                 if (Platform::SceneObject* live = spun.Get())
                                                     live->GetTransform().SetLocalRotation(degrees);
                                             });
        spin->OnComplete([spun] {
            if (Platform::SceneObject* live = spun.Get()) live->SetActive(false);
        });
        sequence->Insert(0.0f, spin);
    } else {
        // With no ball to spin, an interval takes its place so that the sequence still has a
        // length and the end is not reported at once.
        sequence->AppendInterval(COMPLETED_SECONDS);
    }
    // The widget is redrawn from the record before the event is raised, so handlers find it in its
    // final state.
    sequence->OnComplete([this] {
        _completedSequence.reset();
        RefreshTierBackgrounds();
        RefreshProgressState();
        Extensions::KExtensions::Raise(OnTierCompletedAnimationFinishedEvent, this);
    });
    _completedSequence = sequence;
}

// The state is refreshed before the animation plays, so that the skip area, button and cost are
// already switched on when they come into view.
void SeasonPassTierEntityProgressUI::PlayTierStartedAnimation() {
    RefreshProgressSlider(TIER_ANIMATION_SECONDS);
    RefreshProgressState();
    if (Platform::AnimationPlayer* animator = _references.AnimatorTierSkip) animator->Play(SKIP_SHOW_STATE);
}

}  // namespace Tessaly::Swishvale::Passes
