/*
 * Runs a ladder of advert rewards: it fills one item view per step, plays the rewarded video and
 * moves the ladder on once the reward is granted. A press travels from the item's button through
 * BtnWatchAdClickedEvent to the popup, then to the video, then to the reward manager, whose
 * success or fail event brings the result back. RewardData.Count is the shared state, being both
 * the number of paid steps and the index of the next one. The loading view goes up before the
 * video and has to come down on every path that ends the exchange.
 */
#include "freetv/presentation/FreeTVWatchAndWinPopup.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/LoadingView.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/presentation/FreeTvScreenSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::FreeTV {

TESSALY_POPUP(FreeTVWatchAndWinPopup, Lobby);

namespace {

using Sprites = Infrastructure::Services::SpriteResourceProvider;
namespace Analytics = Infrastructure::Services::Analytics;
namespace Support = ScreenSupport;

constexpr const char* OWNER = "FreeTVWatchAndWinPopup";
constexpr const char* ITEM_OWNER = "FreeTVWatchAndWinItemUI";

// Does nothing when no loading view exists, so callers need no check of their own.
void SetLoading(bool shown) {
    App::LoadingView* loading = App::LoadingView::Instance();
    if (loading == nullptr) return;
    if (shown)
        loading->ShowLoading();
    else
        loading->HideLoading();
}

// Prefers the name of the loaded sprite and uses the fallback name when there is none, so the icon
// data always carries a name.
void FillIconText(Components::UI::ScalableIconTextUIComponent* icon, const Sprites::Sprite& sprite,
                  const char* fallback, int amount) {
    if (icon == nullptr) return;
    auto data = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
    data->Icon = sprite ? sprite->name : fallback;
    data->Text = std::to_string(amount);
    icon->SetData(std::move(data));
    icon->Show();
}

}  // namespace

// --- one step ---

void FreeTVWatchAndWinItemUI::Init() {
    InitContent();
    RefreshState();
}

// Reads Data(), so the popup must set the data before it calls Show.
void FreeTVWatchAndWinItemUI::OnShow() {
    InitContent();
    RefreshState();
    const Platform::Weak<FreeTVWatchAndWinItemUI> self(this);
    if (_references.BtnWatchAd != nullptr) {
        // The old listener is removed first, so showing an item again does not make one press
        // raise the event twice.
        _references.BtnWatchAd->RemoveOnClickListener();
        // Holds a weak reference, so a press that arrives after the item is gone does nothing.
        _references.BtnWatchAd->AddOnClickListener([self] {
            FreeTVWatchAndWinItemUI* item = self.Get();
            if (item == nullptr) return;
            App::Feedback::PlayButtonFeedback(ITEM_OWNER, "OnBtnWatchAdClicked");
            Extensions::KExtensions::Raise(item->BtnWatchAdClickedEvent, item);
        });
    }
    if (_references.BtnCollected != nullptr) {
        _references.BtnCollected->RemoveOnClickListener();
        _references.BtnCollected->AddOnClickListener(
            [] { App::Feedback::PlayButtonFeedback(ITEM_OWNER, "OnBtnCollectedClicked"); });
    }
}

// Undoes what OnShow set up: the reward icons are hidden and both buttons lose their listeners.
void FreeTVWatchAndWinItemUI::OnHide() {
    if (_references.IconTxtGoldReward != nullptr) _references.IconTxtGoldReward->Hide();
    if (_references.IconTxtGemReward != nullptr) _references.IconTxtGemReward->Hide();
    if (_references.BtnWatchAd != nullptr) _references.BtnWatchAd->RemoveOnClickListener();
    if (_references.BtnCollected != nullptr) _references.BtnCollected->RemoveOnClickListener();
}

// A step has one reward type, and the containers of the others are switched off each time, so a
// reused item keeps nothing from its earlier step. Without data or a step the type is empty and
// all four containers are hidden.
void FreeTVWatchAndWinItemUI::InitContent() {
    const auto& data = Data();
    const Data::FreeTVBoxRewardContent* step = data ? data->RewardContent : nullptr;
    const std::string type = step != nullptr ? step->Type : std::string();
    if (type == "GO")
        FillIconText(_references.IconTxtGoldReward, Sprites::GetCurrencyIconGoldBorderedSmall(),
                     "Icon_Coin_Bordered_S", step->Amount);
    else if (type == "GM")
        FillIconText(_references.IconTxtGemReward, Sprites::GetCurrencyIconGemBorderedSmall(),
                     "Icon_Gem_Bordered_S", step->Amount);
    UI::Controls::SetShown(_references.GoldContainer, type == "GO");
    UI::Controls::SetShown(_references.GemContainer, type == "GM");
    // The cast runs only for type "Box" and gives null if the object is of another class; a null
    // box or an unfamiliar id leaves both box pictures hidden.
    const auto* box = type == "Box" ? dynamic_cast<const Data::FreeTVBoxRewardBoxContent*>(step) : nullptr;
    UI::Controls::SetShown(_references.ClutchBoxContainer, box != nullptr && box->Id == CLUTCH_BOX_ID);
    UI::Controls::SetShown(_references.KingBoxContainer, box != nullptr && box->Id == KING_BOX_ID);
}

// Locked wins over the other two flags. In a five-step ladder with two steps paid, below the
// unlock level, steps 0 and 1 show the tick, step 2 has a live watch button, step 3 a disabled
// one, and step 4 a disabled one with the padlock.
void FreeTVWatchAndWinItemUI::RefreshState() {
    const auto& data = Data();
    const bool collected = data && data->IsCollected;
    const bool collectable = data && data->IsCollectable;
    const bool locked = data && data->IsLocked;
    if (UI::Controls::KButton* watch = _references.BtnWatchAd) {
        watch->SetDisable(locked || !collectable);
        watch->SetInteractable(collectable && !locked);
        // Hidden only for a step that is collected, not locked and not collectable; a step still
        // to come keeps its button visible but disabled.
        watch->Object().SetActive(locked || collectable || !collected);
    }
    if (UI::Controls::KButton* done = _references.BtnCollected)
        done->Object().SetActive(!locked && collected);
    UI::Controls::SetShown(_references.CollectedContainer, collected && !locked);
    UI::Controls::SetShown(_references.LockContainer, locked);
}

// --- the ladder ---

std::string FreeTVWatchAndWinPopup::RenewalText(double remainingSeconds) {
    return "Next Renewal in <color=#F9CF3F>" + Support::RemainingTimeText(remainingSeconds) + "</color>";
}

void FreeTVWatchAndWinPopup::Init() {
    InitItems();
    SetProgressMarks();
    RefreshRemainingTime();
}

// The content is filled before the events are attached, so handlers find the items with their data
// already set.
void FreeTVWatchAndWinPopup::OnShow() {
    Init();
    AddEvents();
}

void FreeTVWatchAndWinPopup::InitItems() {
    const auto& data = Data();
    const Data::FreeTVWatchAndWinPopupRewardData* ladder = data ? &data->RewardData : nullptr;
    const int steps = ladder != nullptr ? static_cast<int>(ladder->RewardList.size()) : 0;
    const int level = Support::LevelNow(OWNER);
    // Walks the views rather than the steps. Views beyond the ladder's length are hidden and
    // deactivated, and steps beyond the number of views are not displayed.
    for (int i = 0; i < static_cast<int>(_references.ItemUIList.size()); ++i) {
        FreeTVWatchAndWinItemUI* item = _references.ItemUIList[i];
        if (item == nullptr) continue;
        if (i >= steps) {
            item->Hide();
            item->Object().SetActive(false);
            continue;
        }
        auto itemData = std::make_shared<FreeTVWatchAndWinItemUIData>();
        // Borrowed from the ladder, not owned by the item, so the reward object has to outlive the
        // item's use of it.
        itemData->RewardContent = ladder->RewardList[i];
        // With Count 2, steps 0 and 1 are collected, step 2 is collectable and later ones are
        // neither. When Count reaches the number of steps, no step is collectable.
        itemData->IsCollected = i < ladder->Count;
        itemData->IsCollectable = i == ladder->Count;
        // Only the last step depends on the level: with five steps, index 4 is locked at level 1
        // and open from level 2.
        itemData->IsLocked = i == steps - 1 && level < UNLOCK_LAST_STEP_LEVEL;
        item->SetData(std::move(itemData));
        item->Show();
    }
    if (Platform::Slider* slider = _references.SliderProgress) {
        // The bar starts at 1, not 0, so its value is Count + 1: with nothing paid it rests at its
        // minimum, and after two steps it stands at 3. The value is set silently so that filling
        // the popup does not look like a user's change.
        slider->SetRange(1.0f, static_cast<float>(ladder != nullptr ? ladder->RequiredAdCount : 1));
        slider->SetValueWithoutNotify(static_cast<float>(ladder != nullptr ? ladder->Count + 1 : 1));
    }
}

// Marks and locks are exact opposites at each index. With five steps and Count 2, marks 0, 1 and 2
// are shown and locks 3 and 4; mark 0 is shown even before the first advert, matching the bar's
// start at 1. Indexes past the ladder's end show the lock.
void FreeTVWatchAndWinPopup::SetProgressMarks() {
    const auto& data = Data();
    const int steps = data ? static_cast<int>(data->RewardData.RewardList.size()) : 0;
    const int count = data ? data->RewardData.Count : 0;
    for (int i = 0; i < static_cast<int>(_references.GoProgressMarkList.size()); ++i)
        UI::Controls::SetShown(_references.GoProgressMarkList[i], i < steps && count >= i);
    for (int i = 0; i < static_cast<int>(_references.GoProgressLockList.size()); ++i)
        UI::Controls::SetShown(_references.GoProgressLockList[i], i >= steps || count < i);
}

// Called once on opening and then on every clock tick. The time left is worked out from EndDate
// each time rather than counted down, so a missed tick causes no drift.
void FreeTVWatchAndWinPopup::RefreshRemainingTime() {
    const auto& data = Data();
    if (!data || _references.TxtRemainingTime == nullptr) return;
    _references.TxtRemainingTime->SetText(RenewalText(Support::SecondsUntil(data->EndDate)));
}

// Does not know which item was pressed, and the request names just the ladder. It relies on
// RefreshState leaving only the next unlocked step pressable.
void FreeTVWatchAndWinPopup::OnWatchAdClicked() {
    const auto& data = Data();
    if (!data) return;
    // Analytics is optional: without the module the video still plays, and without the currency
    // manager the record is sent with its totals unset.
    if (auto* module = Analytics::AnalyticService::Firebase(OWNER, "SendClicked")) {
        Analytics::FirebaseAnalyticEventData_FreeTVBoxRewardAdClicked record;
        record.Level = Support::LevelNow(OWNER);
        if (const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "SendClicked")) {
            record.TotalGem = currency->Gem().Value;
            record.TotalGold = currency->Coin().Value;
        }
        module->FreeTVBoxRewardsAdClicked(record);
    }
    // The ladder's advert reports under the one-time box's name.
    Support::SendAdClick(OWNER, "FreeTVScreen_BoxOneTime");
    // Raised before the video is requested, so a callback that runs at once finds it up and can
    // take it down.
    SetLoading(true);
    Support::ShowRewardVideo(
        OWNER,
        [id = data->RewardData.Id] {
            // The ladder id is captured by value and the popup is not captured at all, so a
            // finished video still claims its reward if the popup has closed meanwhile. The
            // loading view stays up after the request and is lowered by the success or fail
            // handler.
            auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(OWNER, "OnRewardedVideoSuccess");
            if (freeTv == nullptr) return SetLoading(false);
            freeTv->GiveFreeTVBoxRewardRequest(id, "Repeatable");
        },
        [] { SetLoading(false); });
}

void FreeTVWatchAndWinPopup::OnGiveFreeTVBoxRewardDataSuccess(
    Core::KEventSender, const Application::Managers::GiveFreeTVBoxRewardDataSuccessEventArgs& e) {
    const auto data = Data();
    if (!data) return;
    // Raised before anything else because both branches below read the new value: from 2 it
    // becomes 3, so step 2 turns collected and step 3 collectable.
    ++data->RewardData.Count;
    if (e.RewardType == "Box") {
        // The box's reward popup opens now; the ladder comes back behind it.
        auto again = std::make_shared<Data::FreeTVWatchAndWinPopupData>();
        // The queued data takes a copy of the ladder with the raised Count, so the reopened popup
        // starts at the following step.
        again->EndDate = data->EndDate;
        again->RewardData = data->RewardData;
        if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnGiveFreeTVBoxRewardDataSuccess"))
            popups->AddPopupToQueue(
                Application::Managers::PopupManager::CreatePopupConfigData(POPUP_NAME, again, true), false);
        SetLoading(false);
        Hide();
        return;
    }
    SetLoading(false);
    const int steps = static_cast<int>(data->RewardData.RewardList.size());
    for (int i = 0; i < static_cast<int>(_references.ItemUIList.size()) && i < steps; ++i) {
        FreeTVWatchAndWinItemUI* item = _references.ItemUIList[i];
        if (item == nullptr || !item->Data()) continue;
        // Updates the two flags that depend on Count in the items' existing data; the reward and
        // the lock stay as InitItems set them.
        item->Data()->IsCollected = i < data->RewardData.Count;
        item->Data()->IsCollectable = i == data->RewardData.Count;
        item->Refresh();
    }
    if (Platform::Slider* slider = _references.SliderProgress) {
        // The previous tween is stopped first, so two of them never pull the slider towards
        // different values.
        if (_sliderTween) _sliderTween->Kill();
        // The tween dies with the slider it moves.
        _sliderTween = Platform::Tweens::To(
            slider, [slider] { return slider->Value(); },
            [slider](float value) { slider->SetValueWithoutNotify(value); },
            static_cast<float>(data->RewardData.Count + 1), SLIDER_SECONDS);
        const Platform::Weak<FreeTVWatchAndWinPopup> self(this);
        // The marks change only when the bar has arrived, so a mark does not light up ahead of it.
        // The weak reference covers a popup that is destroyed during the slide.
        _sliderTween->OnComplete([self] {
            if (FreeTVWatchAndWinPopup* popup = self.Get()) popup->SetProgressMarks();
        });
    } else {
        // Without a slider there is no tween to wait for, so the marks change at once.
        SetProgressMarks();
    }
}

// Only the loading view changes: Count and the items are untouched, so the same step can be tried
// again.
void FreeTVWatchAndWinPopup::OnGiveFreeTVBoxRewardDataFail(
    Core::KEventSender, const Application::Managers::GiveFreeTVBoxRewardDataFailEventArgs&) {
    SetLoading(false);
}

// The overlay is switched off here and not in OnHide, so the closing after a box reward, which
// calls Hide directly, leaves it as it is.
void FreeTVWatchAndWinPopup::OnHideBtnClicked() {
    Support::SetOverlay(false, OWNER);
    Hide();
}

// Items are hidden first so they drop their own listeners. The tween is then stopped and released,
// so its completion cannot outlast the popup's visit, and the event links go last.
void FreeTVWatchAndWinPopup::OnHide() {
    for (FreeTVWatchAndWinItemUI* item : _references.ItemUIList)
        if (item != nullptr) item->Hide();
    if (_sliderTween) _sliderTween->Kill();
    _sliderTween.reset();
    RemoveEvents();
}

void FreeTVWatchAndWinPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    const Platform::Weak<FreeTVWatchAndWinPopup> self(this);
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (FreeTVWatchAndWinPopup* popup = self.Get()) popup->OnHideBtnClicked();
        });
    // Every item leads to the same handler. These subscriptions capture the popup directly rather
    // than weakly, so OnRemoveEvents has to clear them before the popup goes away.
    for (FreeTVWatchAndWinItemUI* item : _references.ItemUIList)
        if (item != nullptr)
            _subscriptions.Add(item->BtnWatchAdClickedEvent, this,
                               [this](Core::KEventSender, const Core::KEventArgs&) { OnWatchAdClicked(); });
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(freeTv->OnGiveFreeTVBoxRewardDataSuccessEvent, this,
                           &FreeTVWatchAndWinPopup::OnGiveFreeTVBoxRewardDataSuccess);
        _subscriptions.Add(freeTv->OnGiveFreeTVBoxRewardDataFailEvent, this,
                           &FreeTVWatchAndWinPopup::OnGiveFreeTVBoxRewardDataFail);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshRemainingTime(); });
}

// Can be called with nothing attached, which OnAddEvents relies on when it runs this first.
void FreeTVWatchAndWinPopup::OnRemoveEvents() {
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::FreeTV
