/*
 * Runs the Free TV gold and gem screens, which show the ladder's first amount, either a watch
 * button or a countdown, and a light sweep. A tap goes through ShowAd to a reward request; the
 * success event reports the claim, moves _rewardIndex on and opens a popup if the manager allows
 * another step. The popup's callbacks lead back into ShowAd or reset the index. Gold takes its
 * record from the data the screen was given, gem from the repository, and both only borrow it.
 * Clock ticks redraw button and countdown in between.
 */
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"

#include <memory>
#include <type_traits>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTvRewardPopup.h"
#include "freetv/presentation/FreeTvRewardPopupData.h"
#include "freetv/presentation/FreeTvScreenSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/OverlayManager.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {

using Application::Managers::FreeTVRewardManager;
using Platform::DateTime;
namespace Analytics = Infrastructure::Services::Analytics;

// What differs between the two screens, beside their records.
struct Kind {
    int Type;
    const char* Button;
    const char* CurrencyType;
};
// Picks the kind's constants at compile time. Whatever is not GoldScreenKind gets the gem values,
// here and in the other else branches on the kind, so a third kind would need branches of its own.
template <typename TKind>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<TKind, GoldScreenKind>)
        return {FreeTVRewardManager::FREETV_REWARDTYPE_GOLD, "FreeTVScreen_Gold", "Gold"};
    else
        return {FreeTVRewardManager::FREETV_REWARDTYPE_GEM, "FreeTVScreen_Gem", "Gem"};
}

using ScreenSupport::LevelNow;
using ScreenSupport::Position;
using ScreenSupport::SetOverlay;

}  // namespace

template <typename TKind>
std::string FreeTvScreenCurrencyUI<TKind>::RemainingTimeText(double remainingSeconds) {
    return ScreenSupport::RemainingTimeText(remainingSeconds);
}

// --- life cycle ---

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnShow() {
    _subscriptions.Clear();
    const Platform::Weak<FreeTvScreenCurrencyUI> self(this);
    if (_references.BtnWatchVideo != nullptr) {
        // Taking the old listener off first keeps one tap from starting two adverts when the
        // screen is shown again. The weak handle makes a late tap do nothing once the screen is
        // gone.
        _references.BtnWatchVideo->RemoveOnClickListener();
        _references.BtnWatchVideo->AddOnClickListener([self] {
            if (FreeTvScreenCurrencyUI* screen = self.Get()) screen->OnWatchAdBtnClicked();
        });
    }
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnShow")) {
        _subscriptions.Add(freeTv->OnGiveFreeTVCurrencyRewardSuccessEvent, this,
                           &FreeTvScreenCurrencyUI::OnGiveFreeTVCurrencyRewardSuccess);
        _subscriptions.Add(freeTv->OnGiveFreeTVRewardFailEvent, this,
                           &FreeTvScreenCurrencyUI::OnGiveFreeTVRewardFail);
    }
    // A tick runs RefreshState but not InitContent: the countdown moves on while the amount text
    // stays as last drawn.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(TKind::OWNER, "OnShow"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshState(); });
    LoadRewardData();
    InitContent();
    StartLightsweep();
    SetActiveCooldownState();
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnRefresh() {
    LoadRewardData();
    InitContent();
    StartLightsweep();
    SetActiveCooldownState();
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnHide() {
    // Stops the sweep started last and empties the handle, so a further OnHide does not stop it
    // again. _rewardIndex is kept for the next OnShow.
    if (_lightsweep.IsSet()) this->StopRoutine(_lightsweep);
    _lightsweep = {};
    if (_references.BtnWatchVideo != nullptr) _references.BtnWatchVideo->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Gold reads the record handed over with the screen's data, gem asks the repository. Either way a
// missing source sets _rewardData to null, which the drawing methods take as nothing to offer.
template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::LoadRewardData() {
    if constexpr (std::is_same_v<TKind, GoldScreenKind>) {
        const auto& data = this->Data();
        _rewardData = data ? data->RewardData : nullptr;
    } else {
        auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
        _rewardData = repository != nullptr ? repository->GetGemRewardData() : nullptr;
    }
}

// --- drawing ---

template <typename TKind>
double FreeTvScreenCurrencyUI<TKind>::RemainingSeconds() const {
    // No record reads the same as no time left, so callers that need to tell them apart test
    // _rewardData themselves.
    if (_rewardData == nullptr) return 0.0;
    return ScreenSupport::SecondsUntil(_rewardData->EndDate);
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::RefreshRemainingTime(double remainingSeconds) {
    if (_references.TxtRemainingTime != nullptr)
        _references.TxtRemainingTime->SetText(RemainingTimeText(remainingSeconds));
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::InitContent() {
    // The front of the ladder is drawn whatever _rewardIndex is; later steps are named in the
    // popup. With no config or no steps the text keeps its former value.
    if (_rewardData != nullptr && _rewardData->Config != nullptr &&
        !_rewardData->Config->RewardOrder.empty() && _references.TxtAmount != nullptr)
        _references.TxtAmount->SetText(std::to_string(_rewardData->Config->RewardOrder.front()));
    // Cleared before RefreshState, which writes the countdown again while time is left; in the
    // other order the text would be blank until the next tick.
    if (_references.TxtRemainingTime != nullptr) _references.TxtRemainingTime->SetText("");
    RefreshState();
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::SetActiveCooldownState() {
    // Gem can find its record in the repository on a later tick, so it tries again here. Gold
    // waits for OnShow or OnRefresh to read its data.
    if constexpr (std::is_same_v<TKind, GemScreenKind>)
        if (_rewardData == nullptr) LoadRewardData();
    if (_rewardData == nullptr || _rewardData->EndDate == DateTime::MinValue()) {
        _isInActiveCooldown = false;
        return;
    }
    // The allowance is the config's MaxRewardAmount, not the sum of the steps. With a maximum of
    // 300, 300 rewarded is a cooldown and 200 is not. Without a config the maximum is 0, so a set
    // cycle with nothing rewarded counts as used up.
    const int max = _rewardData->Config != nullptr ? _rewardData->Config->MaxRewardAmount : 0;
    _isInActiveCooldown = _rewardData->RewardedAmount == max;
    // A used-up screen sinks to the end of the tab's list.
    if (_isInActiveCooldown) this->Object().SetAsLastSibling();
}

// Shows the button, the countdown or neither, and not both together. The cooldown step runs first
// because on the gem screen it may load the record that the rest reads.
template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::RefreshState() {
    SetActiveCooldownState();
    Platform::SceneObject* time = _references.GoTimeContainer;
    Platform::SceneObject* button = _references.GoButtonContainer;
    auto show = [](Platform::SceneObject* group, bool shown) {
        if (group != nullptr) group->SetActive(shown);
    };
    if (_rewardData == nullptr) {
        show(time, false);
        show(button, false);
        return;
    }
    const double remaining = RemainingSeconds();
    const bool timeLeft = remaining > 0.0;
    // MinValue marks a cycle that is not set. It has to be told apart from one that has ended: the
    // first goes on and ends with the button shown, the second hides both groups.
    const bool cycleSet = _rewardData->EndDate != DateTime::MinValue();
    if (!timeLeft && cycleSet) {
        // The cycle ended and the manager has not renewed the data yet.
        show(time, false);
        show(button, false);
        return;
    }
    if (timeLeft) RefreshRemainingTime(remaining);
    const int max = _rewardData->Config != nullptr ? _rewardData->Config->MaxRewardAmount : 0;
    if (_rewardData->RewardedAmount < max) {
        show(time, false);
        show(button, true);
    } else {
        // Reached with the allowance used up. With time left the countdown shows; without it the
        // cycle must be unset, because an ended one returned above, and the button shows.
        show(time, timeLeft);
        show(button, !timeLeft);
    }
}

// --- adverts ---

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnWatchAdBtnClicked() {
    SendClicked("1st");
    ShowAd();
}

// rewardOrder is for the analytics alone. ShowAd works from _rewardIndex, which the success
// handler has already moved to the next step.
template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnShowAdCallback(int rewardOrder) {
    SendClicked(Position(rewardOrder));
    ShowAd();
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnPopupHide(bool reset) {
    if (reset) _rewardIndex = 0;
}

// The overlay goes up before the advert and stays up past a watched one, until the manager's
// success or fail event lowers it. A failed advert or a missing manager lowers it directly, since
// no answer will follow.
template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::ShowAd() {
    ScreenSupport::SendAdClick(TKind::OWNER, KindOf<TKind>().Button);
    SetOverlay(true, TKind::OWNER);
    const Platform::Weak<FreeTvScreenCurrencyUI> self(this);
    ScreenSupport::ShowRewardVideo(
        TKind::OWNER,
        [self, index = _rewardIndex] {
            // The watched advert counts even when the screen went meanwhile.
            FreeTvScreenCurrencyUI* screen = self.Get();
            // The index is read when the advert ends, so a reset made meanwhile counts; the
            // captured copy serves when the screen is gone.
            const int step = screen != nullptr ? screen->_rewardIndex : index;
            auto* freeTv =
                App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnRewardedVideoSuccess");
            if (freeTv == nullptr) return SetOverlay(false, TKind::OWNER);
            if constexpr (std::is_same_v<TKind, GoldScreenKind>)
                freeTv->GiveFreeTVGoldRewardRequest(step);
            else
                freeTv->GiveFreeTVGemRewardRequest(step);
        },
        [self] {
            if (FreeTvScreenCurrencyUI* screen = self.Get()) screen->Refresh();
            SetOverlay(false, TKind::OWNER);
        });
}

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnGiveFreeTVCurrencyRewardSuccess(
    Core::KEventSender, const Application::Managers::GiveFreeTVCurrencyRewardSuccessEventArgs& e) {
    // Both currencies come through the same event, so a screen passes over the other one's grants
    // and leaves the overlay to the screen concerned.
    if (e.Type != KindOf<TKind>().Type) return;
    const std::string leverage = Position(_rewardIndex);
    const std::vector<int>* order = _rewardData != nullptr && _rewardData->Config != nullptr
                                        ? &_rewardData->Config->RewardOrder
                                        : nullptr;
    // Reads a step's amount and gives 0 outside the ladder or without a config, so asking for the
    // step after the last one is harmless.
    auto at = [order](int index) {
        return order != nullptr && index >= 0 && index < static_cast<int>(order->size()) ? (*order)[index]
                                                                                         : 0;
    };
    SendClaimed(at(_rewardIndex), leverage);
    // Gem redraws on a grant even when a popup follows. In this handler gold redraws just when the
    // ladder stops, and otherwise its button and countdown follow at the next tick.
    if constexpr (std::is_same_v<TKind, GemScreenKind>) this->Refresh();
    ++_rewardIndex;
    auto* freeTv =
        App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnGiveFreeTVCurrencyRewardSuccess");
    bool next = false;
    if (freeTv != nullptr) {
        if constexpr (std::is_same_v<TKind, GoldScreenKind>)
            next = freeTv->AllowNextGoldReward(_rewardIndex);
        else
            next = freeTv->AllowNextGemReward(_rewardIndex);
    }
    if (next) {
        auto data = std::make_shared<Tessaly::Swishvale::Data::FreeTvRewardPopupData>();
        data->RewardType = KindOf<TKind>().Type;
        // With steps 50, 100, 150 and the second just paid, _rewardIndex is now 2: the popup gets
        // 100 as rewarded and 150 as next. The claim above was sent before the index moved, so it
        // reported 100 too.
        data->RewardedAmount = at(_rewardIndex - 1);
        data->NextRewardAmount = at(_rewardIndex);
        const Platform::Weak<FreeTvScreenCurrencyUI> self(this);
        data->ShowAd = [self](int step) {
            if (FreeTvScreenCurrencyUI* screen = self.Get()) screen->OnShowAdCallback(step);
        };
        data->HidePopup = [self](bool reset) {
            if (FreeTvScreenCurrencyUI* screen = self.Get()) screen->OnPopupHide(reset);
        };
        if (auto* popups =
                App::Need<App::AppManagerSlot::Popup>(TKind::OWNER, "OnGiveFreeTVCurrencyRewardSuccess"))
            popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
                FreeTvRewardPopup::POPUP_NAME, data, true));
    } else {
        // No popup opens at the end of the ladder, so nothing would call OnPopupHide; the index is
        // reset here and the next advert asks for step 0.
        _rewardIndex = 0;
        this->Refresh();
    }
    SetOverlay(false, TKind::OWNER);
}

// Leaves _rewardIndex alone, so a new try asks for the same step.
template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::OnGiveFreeTVRewardFail(
    Core::KEventSender, const Application::Managers::GiveFreeTVRewardFailEventArgs&) {
    SetOverlay(false, TKind::OWNER);
}

// --- analytics ---

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::SendClicked(const std::string& leverage) const {
    auto* module = Analytics::AnalyticService::Firebase(TKind::OWNER, "SendClicked");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClicked record;
    record.Level = LevelNow(TKind::OWNER);
    record.CurrencyType = KindOf<TKind>().CurrencyType;
    if (const auto* currency = App::Need<App::AppManagerSlot::Currency>(TKind::OWNER, "SendClicked")) {
        record.TotalGem = currency->Gem().Value;
        record.TotalGold = currency->Coin().Value;
    }
    record.Leverage = leverage;
    if (_rewardData != nullptr) {
        const int max = _rewardData->Config != nullptr ? _rewardData->Config->MaxRewardAmount : 0;
        // The cast comes before the division: 100 of 300 gives about 0.33, where whole numbers
        // would give 0. A maximum of 0 is caught first.
        record.GainRatio = max != 0 ? static_cast<double>(_rewardData->RewardedAmount) / max : 0.0;
        const double remaining = RemainingSeconds();
        // Sent in hours: 5400 seconds left become 1.5, and an ended or unset cycle becomes 0.
        record.Countdown = remaining > 0.0 ? remaining / 3600.0 : 0.0;
    }
    module->FreeTVCurrencyRewardsAdClicked(record);
}

// earned and leverage are passed in because they belong to the step just paid, which the caller
// reads before moving _rewardIndex.
template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::SendClaimed(int earned, const std::string& leverage) const {
    auto* module = Analytics::AnalyticService::Firebase(TKind::OWNER, "SendClaimed");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClaimed record;
    record.Level = LevelNow(TKind::OWNER);
    record.CurrencyType = KindOf<TKind>().CurrencyType;
    record.EarnCurrency = earned;
    record.Leverage = leverage;
    if (_rewardData != nullptr) {
        const int max = _rewardData->Config != nullptr ? _rewardData->Config->MaxRewardAmount : 0;
        record.GainRatio = max != 0 ? static_cast<double>(_rewardData->RewardedAmount) / max : 0.0;
        const double remaining = RemainingSeconds();
        record.Countdown = remaining > 0.0 ? remaining / 3600.0 : 0.0;
    }
    module->FreeTVCurrencyRewardsAdClaimed(record);
}

// --- light sweep ---

template <typename TKind>
void FreeTvScreenCurrencyUI<TKind>::StartLightsweep() {
    if (_references.LightsweepAnimator == nullptr) return;
    // A refresh during a wait leaves the earlier routine running: it sweeps too.
    _lightsweep = this->StartRoutine(ScreenSupport::PlayLightsweep(_references.LightsweepAnimator));
}

// The header can be used without these bodies, so the two kinds are instantiated here; another
// kind needs its own line or its members will not link.
template class FreeTvScreenCurrencyUI<GoldScreenKind>;
template class FreeTvScreenCurrencyUI<GemScreenKind>;

}  // namespace Tessaly::Swishvale::FreeTV
