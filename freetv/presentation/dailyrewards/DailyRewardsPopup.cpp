/*
 * Runs one opening of the daily calendar, from building its tiles to closing it. OnShow goes
 * through Init, which rebuilds the tiles, sets the claim area and writes the countdowns, and then
 * subscribes to the buttons, the claim events and the timer tick. Tiles and countdowns read the
 * popup's own Data(), while the claim button, the next-reward note and the claim itself read the
 * calendar held by the manager. A claim press hands over to the manager, and one of its two claim
 * events finishes the exchange.
 */
#include "freetv/presentation/dailyrewards/DailyRewardsPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/presentation/dailyrewards/DailyRewardsItemUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::FreeTV {

TESSALY_POPUP(DailyRewardsPopup, Lobby);

namespace {

using Data::DailyRewardsDayRewardData;
using Data::DailyRewardsDayRewardState;
using Util::KTimeFormatStyle;
using Util::KTimeUtil;

constexpr const char* OWNER = "DailyRewardsPopup";
constexpr double DAY_SECONDS = KTimeUtil::DayTotalSeconds;

// May be null, so callers check the result; `step` names the calling method.
Application::Managers::DailyRewardsManager* Manager(const char* step) {
    return App::Need<App::AppManagerSlot::DailyRewards>(OWNER, step);
}

// Gives the earliest day in list order with this state, or null when there is none or no calendar.
// The pointer leads into the calendar's own list, so it must not be kept across a change to that
// list.
const DailyRewardsDayRewardData* FirstIn(const Data::DailyRewardsData* calendar,
                                         DailyRewardsDayRewardState state) {
    if (calendar == nullptr) return nullptr;
    auto found = std::find_if(calendar->DayRewardDataList.begin(), calendar->DayRewardDataList.end(),
                              [state](const DailyRewardsDayRewardData& d) { return d.State == state; });
    return found != calendar->DayRewardDataList.end() ? &*found : nullptr;
}

// A tile of this kind made from its template under the container, holding `day`.
template <typename TItem, typename TData>
TItem* CreateItem(const std::string& prefab, Platform::SceneObject& container,
                  DailyRewardsDayRewardData& day) {
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(prefab, &container);
    TItem* item = object != nullptr ? object->Get<TItem>() : nullptr;
    if (item == nullptr) {
        Platform::Log::Warning("[{0}] - InitDailyRewardsItemData: no tile \"{1}\" for day {2}, left out",
                               OWNER, prefab, day.Id);
        return nullptr;
    }
    object->SetName(prefab + "_" + day.Id);
    auto data = std::make_shared<TData>();
    // The tile's data points at the day inside the popup's data instead of holding a copy, so that
    // list must not move or shrink while the tile still uses it.
    data->DailyRewardsDayRewardData = &day;
    item->SetData(std::move(data));
    item->Show();
    return item;
}

}  // namespace

double DailyRewardsPopup::WholeSecondsLeft(double remainingSeconds) {
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(remainingSeconds);
}

std::string DailyRewardsPopup::ResetText(double remainingSeconds) {
    const double whole = WholeSecondsLeft(remainingSeconds);
    // The style is chosen from the unrounded time: 7512 s is under a day's 86400 and shows hours
    // and minutes, 180312 s shows days.
    const KTimeFormatStyle style =
        remainingSeconds < DAY_SECONDS ? KTimeFormatStyle::HH_MM : KTimeFormatStyle::DD;
    return std::string("Resets in <color=") + RESET_COLOR + ">" + KTimeUtil::Format(whole, style) +
           "</color>";
}

std::string DailyRewardsPopup::NextRewardText(double remainingSeconds) {
    const double whole = WholeSecondsLeft(remainingSeconds);
    const KTimeFormatStyle style =
        remainingSeconds < DAY_SECONDS ? KTimeFormatStyle::HH_MM_SS : KTimeFormatStyle::DD_HH_MM;
    // The next unlock is taken to lie a whole number of days before the period's end, so the
    // remainder of a day is the wait. With 180312 s left, two days (172800 s) drop out and 7512 s
    // remain.
    return KTimeUtil::Format(std::fmod(whole, DAY_SECONDS), style);
}

// The popup holds its tiles weakly, so a tile already destroyed with its scene object is skipped
// here instead of being handed out.
std::vector<DailyRewardsItemSmallUI*> DailyRewardsPopup::SmallItems() const {
    std::vector<DailyRewardsItemSmallUI*> items;
    for (const auto& item : _smallItems)
        if (DailyRewardsItemSmallUI* live = item.Get()) items.push_back(live);
    return items;
}

std::vector<DailyRewardsItemMediumUI*> DailyRewardsPopup::MediumItems() const {
    std::vector<DailyRewardsItemMediumUI*> items;
    for (const auto& item : _mediumItems)
        if (DailyRewardsItemMediumUI* live = item.Get()) items.push_back(live);
    return items;
}

void DailyRewardsPopup::OnShow() {
    Init();
    // A period already over closed the popup in Init.
    if (Visible()) AddEvents();
}

// RefreshTimer stays last because it may close the popup, and OnHide then walks the tiles built by
// the first step.
void DailyRewardsPopup::Init() {
    SetWaiting(false);
    InitDailyRewardsItemData();
    RefreshStates();
    RefreshTimer();
}

void DailyRewardsPopup::SetWaiting(bool waiting) {
    if (_references.GoWaitingResponse != nullptr) _references.GoWaitingResponse->SetActive(waiting);
}

void DailyRewardsPopup::InitDailyRewardsItemData() {
    Platform::SceneObject* container = _references.ItemContainer;
    if (container != nullptr) {
        // Switched off first: destruction waits for the end of the frame and the layout skips
        // inactive children, so the new tiles take their places at once.
        for (const auto& child : container->Children()) child->SetActive(false);
        Extensions::KExtensions::Clear(container->GetTransform());
    }
    // Emptied before the early return below, so an opening without data or container keeps no
    // tiles from the previous one.
    _smallItems.clear();
    _mediumItems.clear();
    const auto& data = Data();
    if (!data || data->DailyRewardsData == nullptr || container == nullptr) return;
    // Registered ahead of the loop because CreateItem instantiates the tiles by template name.
    DailyRewardsItemSmallUI::TEMPLATE.Register();
    DailyRewardsItemMediumUI::TEMPLATE.Register();
    // Taken by reference, since CreateItem stores the address of the day.
    for (DailyRewardsDayRewardData& day : data->DailyRewardsData->DayRewardDataList) {
        // A day without config data falls through to the small tile.
        if (day.ConfigData != nullptr && day.ConfigData->IsBigReward) {
            if (auto* item = CreateItem<DailyRewardsItemMediumUI, DailyRewardsItemMediumUIData>(
                    _references.ItemMediumPrefab, *container, day))
                _mediumItems.emplace_back(item);
        } else if (auto* item = CreateItem<DailyRewardsItemSmallUI, DailyRewardsItemSmallUIData>(
                       _references.ItemSmallPrefab, *container, day)) {
            _smallItems.emplace_back(item);
        }
    }
}

void DailyRewardsPopup::RefreshStates() {
    const auto* daily = Manager("RefreshStates");
    const Data::DailyRewardsData* calendar = daily != nullptr ? daily->DailyRewardsData() : nullptr;
    // Without a manager or calendar both flags are false, which hides the button and the note
    // alike. With one day Available and another Locked, the button wins and the note stays hidden.
    const bool available = FirstIn(calendar, DailyRewardsDayRewardState::Available) != nullptr;
    const bool locked = FirstIn(calendar, DailyRewardsDayRewardState::Locked) != nullptr;
    if (_references.BtnClaim != nullptr) _references.BtnClaim->Object().SetActive(available);
    if (_references.GoNextRewardInfoContainer != nullptr)
        _references.GoNextRewardInfoContainer->SetActive(!available && locked);
}

void DailyRewardsPopup::RefreshTimer() {
    const auto& data = Data();
    if (!data || data->DailyRewardsData == nullptr) return;
    const Platform::DateTime now = Data::DailyRewardsConfigData::RefDateTime();
    // Dividing as doubles keeps the fraction of a second that WholeSecondsLeft rounds on.
    const double remaining = static_cast<double>(data->DailyRewardsData->EndDate.Ticks() - now.Ticks()) /
                             static_cast<double>(Platform::DateTime::TICKS_PER_SECOND);
    // The popup closes slightly early: 0.5 s left already rounds to 0, while 0.6 s rounds to 1 and
    // keeps it open.
    if (WholeSecondsLeft(remaining) <= 0.0) {
        Hide();
        return;
    }
    if (_references.TxtResetDate != nullptr) _references.TxtResetDate->SetText(ResetText(remaining));
    if (_references.TxtTimeLeftForNextReward != nullptr)
        _references.TxtTimeLeftForNextReward->SetText(NextRewardText(remaining));
}

void DailyRewardsPopup::OnBtnClaimClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnClaimClicked");
    auto* daily = Manager("OnBtnClaimClicked");
    // One press claims one day, the first Available in list order.
    const DailyRewardsDayRewardData* day = FirstIn(daily != nullptr ? daily->DailyRewardsData() : nullptr,
                                                   DailyRewardsDayRewardState::Available);
    // A day that was found implies a manager, because FirstIn gives null for a null calendar; that
    // is why `daily` needs no check of its own here.
    if (day != nullptr && daily->AllowClaimDailyRewardsDayReward(day->Id)) {
        // Raised before the claim starts, so that a failure answered during the call can still
        // lower it; in the other order the overlay would stay up.
        SetWaiting(true);
        // A copy: the claim rewrites the calendar the day lives in.
        const std::string id = day->Id;
        daily->ClaimDailyRewardsDayReward(id);
        return;
    }
    // Nothing was claimed, so the button and note are brought in line with what the manager holds
    // now.
    RefreshStates();
}

void DailyRewardsPopup::OnBtnHideClicked() {
    Hide();
}

void DailyRewardsPopup::OnHide() {
    for (DailyRewardsItemSmallUI* item : SmallItems()) item->Hide();
    for (DailyRewardsItemMediumUI* item : MediumItems()) item->Hide();
    RemoveEvents();
}

void DailyRewardsPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The listeners hold the popup weakly, so a press that arrives after its destruction finds
    // null and does nothing.
    const Platform::Weak<DailyRewardsPopup> self(this);
    if (_references.BtnClaim != nullptr)
        _references.BtnClaim->AddOnClickListener([self] {
            if (DailyRewardsPopup* popup = self.Get()) popup->OnBtnClaimClicked();
        });
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (DailyRewardsPopup* popup = self.Get()) popup->OnBtnHideClicked();
        });
    // A missing manager or clock costs just its own events; the buttons are already connected.
    if (auto* daily = Manager("OnAddEvents")) {
        _subscriptions.Add(daily->OnDailyRewardsDayRewardClaimSucceededEvent, this,
                           &DailyRewardsPopup::OnDailyRewardsDayRewardClaimSucceeded);
        _subscriptions.Add(daily->OnDailyRewardsDayRewardClaimFailedEvent, this,
                           &DailyRewardsPopup::OnDailyRewardsDayRewardClaimFailed);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &DailyRewardsPopup::OnDurationManagerTimerTicked);
}

// Also run at the start of OnAddEvents, so it has to work when nothing is connected yet.
void DailyRewardsPopup::OnRemoveEvents() {
    if (_references.BtnClaim != nullptr) _references.BtnClaim->RemoveOnClickListener();
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
    _subscriptions.Clear();
}

void DailyRewardsPopup::OnDailyRewardsDayRewardClaimSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    // The overlay is left up while closing; Init lowers it at the next opening.
    Hide();
}

void DailyRewardsPopup::OnDailyRewardsDayRewardClaimFailed(Core::KEventSender, const Core::KEventArgs&) {
    // The states are refreshed under the overlay, so the claim button is already right when it is
    // uncovered.
    RefreshStates();
    SetWaiting(false);
}

void DailyRewardsPopup::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // This can close the popup, so code added after it must not assume the popup is still shown.
    RefreshTimer();
}

}  // namespace Tessaly::Swishvale::FreeTV
