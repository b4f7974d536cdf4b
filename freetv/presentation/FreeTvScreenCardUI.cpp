/*
 * Runs the Free TV card screen for the common, rare and epic kinds, drawing the step's amount, a
 * lock, and either a watch button or a countdown. A tap goes to ShowAd, a watched advert sends the
 * current step to the reward manager, and the manager's success event moves _rewardIndex on and
 * opens the popup with the cards. The popup's callbacks lead back into ShowAd or reset
 * _rewardIndex, which ties the round together. Clock ticks redraw the state between those events.
 * _cardData is borrowed from the repository, and without it both button and countdown are hidden.
 */
#include "freetv/presentation/FreeTvScreenCardUI.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <numeric>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "cards/application/CardManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTVCardRewardPopup.h"
#include "freetv/presentation/FreeTVCardRewardPopupData.h"
#include "freetv/presentation/FreeTvScreenSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {

using Application::Managers::FreeTVRewardManager;
using Platform::DateTime;
using Utilities::KRarityColor;
namespace Analytics = Infrastructure::Services::Analytics;
namespace Support = ScreenSupport;

}  // namespace

// --- life cycle ---

template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnShow() {
    // If OnShow runs again on the same object, subscriptions left in place would bring one grant
    // to its handler twice and move _rewardIndex by two.
    _subscriptions.Clear();
    const Platform::Weak<FreeTvScreenCardUI> self(this);
    if (_references.BtnWatchVideo != nullptr) {
        _references.BtnWatchVideo->RemoveOnClickListener();
        _references.BtnWatchVideo->AddOnClickListener([self] {
            if (FreeTvScreenCardUI* screen = self.Get()) screen->OnWatchAdBtnClicked();
        });
    }
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnShow")) {
        _subscriptions.Add(freeTv->OnGiveFreeTVCardRewardSuccessEvent, this,
                           &FreeTvScreenCardUI::OnGiveFreeTVCardRewardSuccess);
        _subscriptions.Add(freeTv->OnGiveFreeTVRewardFailEvent, this,
                           &FreeTvScreenCardUI::OnGiveFreeTVRewardFail);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(TKind::OWNER, "OnShow"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshState(); });
    LoadRewardData();
    InitContent();
}

// Fetches the record anew and redraws. _rewardIndex and the listeners are left alone, so a refresh
// in mid-ladder keeps the step.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnRefresh() {
    LoadRewardData();
    InitContent();
}

template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnHide() {
    if (_references.BtnWatchVideo != nullptr) _references.BtnWatchVideo->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Starts from null so that a missing repository leaves no pointer from an earlier load. A rarity
// other than Common or Rare takes the epic getter. This class does not free the record.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::LoadRewardData() {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    _cardData = nullptr;
    if (repository == nullptr) return;
    if constexpr (TKind::RARITY == Common::CardRarity::Common)
        _cardData = repository->GetCommonCardRewardData();
    else if constexpr (TKind::RARITY == Common::CardRarity::Rare)
        _cardData = repository->GetRareCardRewardData();
    else
        _cardData = repository->GetEpicCardRewardData();
}

// Adds up the ladder: steps of 2, 3 and 5 give 10. No record, no config or no steps give 0, so
// whoever divides by the result has to test it first.
template <typename TKind>
int FreeTvScreenCardUI<TKind>::AllowanceOfCycle() const {
    if (_cardData == nullptr || _cardData->Config == nullptr) return 0;
    const std::vector<int>& order = _cardData->Config->RewardOrder;
    return std::accumulate(order.begin(), order.end(), 0);
}

// --- drawing ---

template <typename TKind>
void FreeTvScreenCardUI<TKind>::InitContent() {
    // The range test also proves that the ladder is not empty, so front() is valid; past the last
    // step the text keeps its former value. With steps 1, 2, 4 and _rewardIndex 1, a rare screen
    // writes "2 Rare" while the epic one stays at its first step, "1 Epic".
    const std::vector<int>* order =
        _cardData != nullptr && _cardData->Config != nullptr ? &_cardData->Config->RewardOrder : nullptr;
    if (order != nullptr && _rewardIndex >= 0 && _rewardIndex < static_cast<int>(order->size()) &&
        _references.TxtAmount != nullptr) {
        // The step's amount in the rarity's colour; no closing tag follows.
        const int amount = TKind::EPIC ? order->front() : (*order)[_rewardIndex];
        _references.TxtAmount->SetText("<color=" + KRarityColor::GetCardRarityHex(TKind::RARITY) + ">" +
                                       std::to_string(amount) + " " + TKind::NAME);
    }
    if (_references.ImgGlow != nullptr)
        _references.ImgGlow->SetColor(KRarityColor::GetCardGlowColor(TKind::RARITY));
    if (_references.TxtRemainingTime != nullptr) _references.TxtRemainingTime->SetText("");
    RefreshState();
}

// Works out whether the cycle's allowance is used up. It retries the load when there is no record,
// so a screen shown before its data exists can pick it up on a later tick. An end date of MinValue
// means that no cycle is set and does not count as a cooldown.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::SetActiveCooldownState() {
    if (_cardData == nullptr) LoadRewardData();
    if (_cardData == nullptr || _cardData->EndDate == DateTime::MinValue()) {
        _isInActiveCooldown = false;
        return;
    }
    // With steps 2 and 3, 5 rewarded cards give true and 4 give false. The epic button goes
    // earlier than this: with steps 1 and 2 and 1 card rewarded, RefreshState no longer offers it,
    // yet the flag is still false because 1 is not 3.
    _isInActiveCooldown = _cardData->RewardedAmount == AllowanceOfCycle();
    // A used-up screen sinks to the end of the tab's list.
    if (_isInActiveCooldown) this->Object().SetAsLastSibling();
}

// Looks for a card of this rarity that the current level reaches and keeps the lowest unlock level
// for the text. With unlock levels 9 and 12, level 5 shows "OPEN AT LVL 9" and level 9 hides the
// lock. If no card has this rarity, lowest stays INT_MAX and the lock is hidden too.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::RefreshLock() {
    auto* cards = App::Need<App::AppManagerSlot::Card>(TKind::OWNER, "RefreshState");
    if (cards == nullptr) return;
    const int level = Support::LevelNow(TKind::OWNER);
    int lowest = INT_MAX;
    bool unlocked = false;
    for (const auto& config : cards->CardConfigDataList()) {
        if (config == nullptr || config->Rarity != TKind::RARITY) continue;
        if (config->UnlockLevel <= level) unlocked = true;
        lowest = std::min(lowest, config->UnlockLevel);
    }
    if (unlocked || lowest == INT_MAX) {
        UI::Controls::SetShown(_references.GoLockedContainer, false);
        UI::Controls::SetShown(_references.GoLockedManipulationContainer, false);
        return;
    }
    UI::Controls::SetShown(_references.GoLockedContainer, true);
    UI::Controls::SetShown(_references.GoLockedManipulationContainer, true);
    if (_references.TxtRequiredLevelToUnlock != nullptr)
        _references.TxtRequiredLevelToUnlock->SetText(
            Extensions::KExtensions::ToUpperInvariant("Open at lvl " + std::to_string(lowest)));
}

// Chooses between button, countdown and neither, on ticks and at the end of InitContent. The
// cooldown step comes first because it may load _cardData, which the rest reads. The lock is set
// apart from that choice, so lock and button can be on at once.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::RefreshState() {
    SetActiveCooldownState();
    RefreshLock();
    Platform::SceneObject* time = _references.GoTimeContainer;
    Platform::SceneObject* button = _references.GoButtonContainer;
    if (_cardData == nullptr) {
        UI::Controls::SetShown(time, false);
        UI::Controls::SetShown(button, false);
        return;
    }
    const double remaining = Support::SecondsUntil(_cardData->EndDate);
    const bool timeLeft = remaining > 0.0;
    const bool cycleSet = _cardData->EndDate != DateTime::MinValue();
    if (!timeLeft && cycleSet) {
        // The cycle ended and the manager has not renewed the data yet.
        UI::Controls::SetShown(time, false);
        UI::Controls::SetShown(button, false);
        return;
    }
    if (timeLeft && _references.TxtRemainingTime != nullptr)
        _references.TxtRemainingTime->SetText(Support::RemainingTimeText(remaining));
    // The epic ladder rests from its first paid step; the others while the allowance lasts.
    const bool offer =
        TKind::EPIC ? _cardData->RewardedAmount == 0 : _cardData->RewardedAmount < AllowanceOfCycle();
    if (offer) {
        UI::Controls::SetShown(time, false);
        UI::Controls::SetShown(button, true);
    } else {
        // Without time left, this branch is reached just when no cycle is set, since an ended
        // cycle returned above; the button then shows. With time left the countdown takes its
        // place.
        UI::Controls::SetShown(time, timeLeft);
        UI::Controls::SetShown(button, !timeLeft);
    }
}

// --- adverts ---

template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnWatchAdBtnClicked() {
    SendClicked("1st");
    ShowAd();
}

// Entered from the popup. rewardOrder goes to the analytics alone; the step asked for after the
// advert comes from _rewardIndex.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnShowAdCallback(int rewardOrder) {
    SendClicked(Support::Position(rewardOrder));
    ShowAd();
}

template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnPopupHide(bool reset) {
    if (reset) _rewardIndex = 0;
}

// Raises the overlay and starts the advert. After a watched advert the overlay stays up until the
// manager answers, in OnGiveFreeTVCardRewardSuccess or OnGiveFreeTVRewardFail; it comes down
// sooner if the advert fails or there is no manager. A new way out of this flow has to lower it as
// well.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::ShowAd() {
    Support::SendAdClick(TKind::OWNER, TKind::BUTTON);
    Support::SetOverlay(true, TKind::OWNER);
    const Platform::Weak<FreeTvScreenCardUI> self(this);
    Support::ShowRewardVideo(
        TKind::OWNER,
        [self, index = _rewardIndex] {
            // The watched advert counts even when the screen went meanwhile.
            FreeTvScreenCardUI* screen = self.Get();
            // A living screen gives its index as it stands now, which may have changed while the
            // advert ran; otherwise the index captured at the start is used.
            const int step = screen != nullptr ? screen->_rewardIndex : index;
            auto* freeTv =
                App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnRewardedVideoSuccess");
            if (freeTv == nullptr) return Support::SetOverlay(false, TKind::OWNER);
            if constexpr (TKind::RARITY == Common::CardRarity::Common)
                freeTv->GiveFreeTVCommonCardRewardRequest(step);
            else if constexpr (TKind::RARITY == Common::CardRarity::Rare)
                freeTv->GiveFreeTVRareCardRewardRequest(step);
            else
                freeTv->GiveFreeTVEpicCardRewardRequest(step);
        },
        [self] {
            if (FreeTvScreenCardUI* screen = self.Get()) screen->Refresh();
            Support::SetOverlay(false, TKind::OWNER);
        });
}

template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnGiveFreeTVCardRewardSuccess(
    Core::KEventSender, const Application::Managers::GiveFreeTVCardRewardSuccessEventArgs& e) {
    if (e.Rarity != TKind::RARITY) return;
    const std::string leverage = Support::Position(_rewardIndex);
    if (auto* module = Analytics::AnalyticService::Firebase(TKind::OWNER, "SendClaimed")) {
        Analytics::FirebaseAnalyticEventData_FreeTVCardRewardAdClaimed record;
        record.Level = Support::LevelNow(TKind::OWNER);
        record.CardCountInfo = Support::CardCounts(e.CardRewardList);
        record.Leverage = leverage;
        const int allowance = AllowanceOfCycle();
        record.GainRatio = _cardData != nullptr && allowance != 0
                               ? static_cast<double>(_cardData->RewardedAmount) / allowance
                               : 0.0;
        record.CardType = TKind::NAME;
        module->FreeTVCardRewardsAdClaimed(record);
    }
    // From here _rewardIndex names the step after the paid one, which is why leverage was taken
    // earlier. If the manager refuses that step, the index goes back to 0 before Refresh, so the
    // redraw starts from the first step.
    ++_rewardIndex;
    auto* freeTv =
        App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnGiveFreeTVCardRewardSuccess");
    const bool next = freeTv != nullptr && freeTv->AllowNextCardReward(_rewardIndex, TKind::TYPE);
    if (!next) {
        _rewardIndex = 0;
        this->Refresh();
    }
    auto data = std::make_shared<Data::FreeTVCardRewardPopupData>();
    data->RewardType = TKind::TYPE;
    data->RewardedCardList = e.CardRewardList;
    data->HasNextReward = next;
    // With steps 1, 2, 4 and the first just paid, the index is 1 and the popup gets 2. After a
    // refused step the index is 0, so the first step's amount goes along with HasNextReward false.
    if constexpr (TKind::EPIC) {
        const std::vector<int>* order =
            _cardData != nullptr && _cardData->Config != nullptr ? &_cardData->Config->RewardOrder : nullptr;
        if (order != nullptr && _rewardIndex < static_cast<int>(order->size()))
            data->NextRewardAmount = (*order)[_rewardIndex];
    }
    const Platform::Weak<FreeTvScreenCardUI> self(this);
    data->ShowAd = [self](int step) {
        if (FreeTvScreenCardUI* screen = self.Get()) screen->OnShowAdCallback(step);
    };
    data->HidePopup = [self](bool reset) {
        if (FreeTvScreenCardUI* screen = self.Get()) screen->OnPopupHide(reset);
    };
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(TKind::OWNER, "OnGiveFreeTVCardRewardSuccess"))
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            FreeTVCardRewardPopup::POPUP_NAME, data, true));
    Support::SetOverlay(false, TKind::OWNER);
}

// _rewardIndex is kept, so another try asks for the same step.
template <typename TKind>
void FreeTvScreenCardUI<TKind>::OnGiveFreeTVRewardFail(
    Core::KEventSender, const Application::Managers::GiveFreeTVRewardFailEventArgs&) {
    Support::SetOverlay(false, TKind::OWNER);
}

// --- analytics ---

template <typename TKind>
void FreeTvScreenCardUI<TKind>::SendClicked(const std::string& leverage) const {
    auto* module = Analytics::AnalyticService::Firebase(TKind::OWNER, "SendClicked");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_FreeTVCardRewardAdClicked record;
    record.Level = Support::LevelNow(TKind::OWNER);
    record.TotalCommonCard = Support::CardTotal(TKind::OWNER, Common::CardRarity::Common);
    record.TotalRareCard = Support::CardTotal(TKind::OWNER, Common::CardRarity::Rare);
    record.TotalEpicCard = Support::CardTotal(TKind::OWNER, Common::CardRarity::Epic);
    record.CardType = TKind::NAME;
    record.Leverage = leverage;
    const int allowance = AllowanceOfCycle();
    record.GainRatio = _cardData != nullptr && allowance != 0
                           ? static_cast<double>(_cardData->RewardedAmount) / allowance
                           : 0.0;
    module->FreeTVCardRewardsAdClicked(record);
}

// The member bodies are in this .cpp and the header declares these instantiations extern, so a new
// kind needs a line in both places or the link fails.
template class FreeTvScreenCardUI<CommonCardKind>;
template class FreeTvScreenCardUI<RareCardKind>;
template class FreeTvScreenCardUI<EpicCardKind>;

}  // namespace Tessaly::Swishvale::FreeTV
