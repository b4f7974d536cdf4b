/*
 * Shows the cards earned from a Free TV card advert, with one group each for Common, Rare and
 * Epic. OnShow fills the content and then adds the events; the content depends on the reward type
 * in the popup's data. Epic has a second stage: when another reward can follow, the cards are
 * shown first, and a countdown driven by the duration manager's ticks then reveals the offer to
 * watch one more video. Both buttons report through callbacks in the popup's data and then hide
 * the popup, and OnHide removes the card slots and the subscriptions.
 */
#include "freetv/presentation/FreeTVCardRewardPopup.h"

#include <algorithm>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTvCardItem.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::FreeTV {

TESSALY_POPUP(FreeTVCardRewardPopup, Lobby);

namespace {

using Application::Managers::FreeTVRewardManager;
using Common::CardRarity;
using Utilities::KRarityColor;

constexpr const char* OWNER = "FreeTVCardRewardPopup";

// Null for a reward type that is not a card, for a missing repository, and when the state has no
// such ladder. The pointer leads into the repository's state and is not owned by the popup.
const Data::FreeTVCardRewardData* CardRewardData(int rewardType) {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    if (repository == nullptr) return nullptr;
    switch (rewardType) {
        case FreeTVRewardManager::FREETV_REWARDTYPE_CARD_COMMON:
            return repository->GetCommonCardRewardData();
        case FreeTVRewardManager::FREETV_REWARDTYPE_CARD_RARE:
            return repository->GetRareCardRewardData();
        case FreeTVRewardManager::FREETV_REWARDTYPE_CARD_EPIC:
            return repository->GetEpicCardRewardData();
        default:
            return nullptr;
    }
}

}  // namespace

// The singular is used below 2: an amount of 1 ends in "1 card", 2 in "2 cards".
std::string FreeTVCardRewardPopup::EpicInfoText(int nextRewardAmount) {
    return "Watch one more video\nfor " + std::to_string(nextRewardAmount) +
           (nextRewardAmount < 2 ? " card" : " cards");
}

// A stored handle can outlive its slot, in which case Get() gives null and the slot is left out.
// The result may therefore be shorter than _items.
std::vector<FreeTvCardItem*> FreeTVCardRewardPopup::Items() const {
    std::vector<FreeTvCardItem*> items;
    for (const auto& item : _items)
        if (FreeTvCardItem* live = item.Get()) items.push_back(live);
    return items;
}

// Finds the 0-based place of the next reward's amount in the ladder's RewardOrder: with {1, 2, 3}
// and a NextRewardAmount of 2 it gives 1. The result is -1 without data, record or linked config,
// or when the amount is not in the list. Needs _cardRewardData, which FillGroup sets.
int FreeTVCardRewardPopup::NextStep() const {
    const auto& data = Data();
    const Data::FreeTVCardRewardData* record = _cardRewardData;
    if (!data || record == nullptr || record->Config == nullptr) return -1;
    const std::vector<int>& order = record->Config->RewardOrder;
    auto found = std::find(order.begin(), order.end(), data->NextRewardAmount);
    return found != order.end() ? static_cast<int>(found - order.begin()) : -1;
}

void FreeTVCardRewardPopup::OnShow() {
    InitContent();
    AddEvents();
}

void FreeTVCardRewardPopup::InitContent() {
    // Must be set before the content is filled: InitContentCardEpic takes a count of 0 as the sign
    // that the cards have had their time and the offer is due.
    _refreshDuration = REVEAL_TICKS;
    // All groups are hidden first and FillGroup shows the one in use, so a group from an earlier
    // show does not stay visible.
    for (const Group* group : {&_references.Common, &_references.Rare, &_references.Epic})
        UI::Controls::SetShown(group->Container, false);
    _items.clear();
    _cardRewardData = nullptr;
    const auto& data = Data();
    if (data) {
        switch (data->RewardType) {
            case FreeTVRewardManager::FREETV_REWARDTYPE_CARD_COMMON:
                FillGroup(_references.Common, CardRarity::Common, "Common");
                break;
            case FreeTVRewardManager::FREETV_REWARDTYPE_CARD_RARE:
                FillGroup(_references.Rare, CardRarity::Rare, "Rare");
                break;
            case FreeTVRewardManager::FREETV_REWARDTYPE_CARD_EPIC:
                InitContentCardEpic();
                break;
            default:
                break;
        }
    }
    // Runs last and for each reward type, because without a next reward it also puts the Epic
    // containers back to their plain state.
    SetStateEpicCardAnimation();
}

// The group's earned text ("<color=#..>3 Common", no closing tag) and glow.
void FreeTVCardRewardPopup::FillGroup(const Group& group, CardRarity rarity, const char* name) {
    // Reads the data without a null test, so callers must have checked it. The record kept here is
    // what NextStep later searches.
    const auto& data = Data();
    _cardRewardData = CardRewardData(data->RewardType);
    UI::Controls::SetShown(group.Container, true);
    // Adds up copies, not entries: two cards with counts 2 and 1 give "3 Common".
    int total = 0;
    for (const Data::CardData& card : data->RewardedCardList) total += card.Count;
    if (group.TxtEarned != nullptr)
        group.TxtEarned->SetText("<color=" + KRarityColor::GetCardRarityHex(rarity) + ">" +
                                 std::to_string(total) + " " + name);
    if (group.ImgGlow != nullptr) group.ImgGlow->SetColor(KRarityColor::GetCardGlowColor(rarity));
    // Epic is left out because InitContentCardEpic decides for itself whether this pass makes
    // slots or shows the offer.
    if (rarity != CardRarity::Epic) CreateItems(group.CardContainer, rarity);
}

// Runs twice when another reward can follow. The first pass, with the countdown still above 0,
// makes the card slots; the second, called from the tick at 0, shows the offer and returns before
// CreateItems, so the slots are not made a second time. Without a next reward one pass does it
// all.
void FreeTVCardRewardPopup::InitContentCardEpic() {
    const auto& data = Data();
    if (!data) return;
    // The hide button is held back while a next reward is pending; the tick handler shows it once
    // the offer is up.
    UI::Controls::SetShown(_references.BtnHide != nullptr ? &_references.BtnHide->Object() : nullptr,
                           !data->HasNextReward);
    FillGroup(_references.Epic, CardRarity::Epic, "Epic");
    UI::Controls::SetShown(_references.GoEpicRewardContainer, true);
    UI::Controls::SetShown(_references.GoEpicGetMoreContainer, false);
    if (data->HasNextReward && _refreshDuration == 0) {
        if (_references.TxtEpicCardInfo != nullptr)
            _references.TxtEpicCardInfo->SetText(EpicInfoText(data->NextRewardAmount));
        UI::Controls::SetShown(_references.GoEpicRewardContainer, true);
        UI::Controls::SetShown(_references.GoEpicGetMoreContainer, true);
        return;
    }
    CreateItems(_references.Epic.CardContainer, CardRarity::Epic);
}

// Adds to whatever the container and _items already hold, so it relies on OnHide having emptied
// the container and InitContent the list. The order of the slots is that of RewardedCardList.
void FreeTVCardRewardPopup::CreateItems(Platform::SceneObject* container, CardRarity rarity) {
    const auto& data = Data();
    if (!data || container == nullptr) return;
    FreeTvCardItem::TEMPLATE.Register();
    for (const Data::CardData& card : data->RewardedCardList) {
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_references.CardItemPrefab, container);
        FreeTvCardItem* item = object != nullptr ? object->Get<FreeTvCardItem>() : nullptr;
        // A slot that cannot be made costs only that card; the rest are still shown, and the
        // earned total still counts it.
        if (item == nullptr) {
            Platform::Log::Warning("[{0}] - CreateItems: no card slot \"{1}\", left out", OWNER,
                                   _references.CardItemPrefab);
            continue;
        }
        auto itemData = std::make_shared<FreeTvCardItemData>();
        itemData->CardId = card.CardId;
        itemData->CardCount = card.Count;
        itemData->State = FreeTvCardItemSlotState::Unlocked;
        itemData->CardInfoText = CARD_INFO_TEXT;
        itemData->CardRarity = rarity;
        // The data goes in before Show, so that the slot has its card when it appears.
        item->SetData(std::move(itemData));
        item->Show();
        _items.emplace_back(item);
    }
}

// Bounces only while a next reward is pending. In that case it leaves the containers alone, since
// InitContentCardEpic and the countdown decide when the offer appears.
void FreeTVCardRewardPopup::SetStateEpicCardAnimation() {
    const auto& data = Data();
    const bool next = data && data->HasNextReward;
    if (_references.EpicAnimator != nullptr)
        _references.EpicAnimator->Play(next ? BOUNCE_ANIMATION : IDLE_ANIMATION);
    if (next) return;
    UI::Controls::SetShown(_references.GoEpicRewardContainer, true);
    UI::Controls::SetShown(_references.GoEpicGetMoreContainer, false);
}

// Only an Epic popup with a next reward counts down; with none the subscription ends at the first
// tick. From a count of 3 the ticks leave 2, 1 and 0, and the third one falls through to the
// reveal.
void FreeTVCardRewardPopup::OnDurationManagerTimerTicked() {
    const auto& data = Data();
    if (!data || !data->HasNextReward) {
        _tickSubscriptions.Clear();
        return;
    }
    if (data->RewardType != FreeTVRewardManager::FREETV_REWARDTYPE_CARD_EPIC) return;
    UI::Controls::SetShown(_references.BtnHide != nullptr ? &_references.BtnHide->Object() : nullptr, false);
    if (--_refreshDuration > 0) return;
    // The countdown is over, so the ticks end here; another one would take the count below 0 and
    // run the reveal again.
    _tickSubscriptions.Clear();
    InitContentCardEpic();
    // Has to come after InitContentCardEpic, which hides this button whenever a next reward is
    // pending.
    UI::Controls::SetShown(_references.BtnHide != nullptr ? &_references.BtnHide->Object() : nullptr, true);
}

void FreeTVCardRewardPopup::OnFreeTVRewardWatchAdBtnClicked() {
    // Worked out before the callbacks and Hide, while the popup still has its data and record. It
    // may be -1, which is passed on to ShowAd as it is.
    const int step = NextStep();
    // A copy: the popup's data goes when it hides.
    const auto data = Data();
    // False tells the receiver that an advert follows; the hide button passes true. The order is
    // fixed: report the hide, start the advert, then close the popup.
    if (data && data->HidePopup) data->HidePopup(false);
    if (data && data->ShowAd) data->ShowAd(step);
    Hide();
}

void FreeTVCardRewardPopup::OnHideBtnClicked() {
    const auto data = Data();
    if (data && data->HidePopup) data->HidePopup(true);
    Hide();
}

// Undoes the show: the slots are switched off and then cleared from all three groups, whichever
// was in use, the handles to them are dropped, and RemoveEvents ends the button and tick handling.
void FreeTVCardRewardPopup::OnHide() {
    for (const Group* group : {&_references.Common, &_references.Rare, &_references.Epic})
        if (group->CardContainer != nullptr) {
            for (const auto& child : group->CardContainer->Children()) child->SetActive(false);
            Extensions::KExtensions::Clear(group->CardContainer->GetTransform());
        }
    _items.clear();
    RemoveEvents();
}

void FreeTVCardRewardPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The button handlers hold a weak reference, so a press that arrives after the popup is gone
    // does nothing.
    const Platform::Weak<FreeTVCardRewardPopup> self(this);
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (FreeTVCardRewardPopup* popup = self.Get()) popup->OnHideBtnClicked();
        });
    if (_references.BtnEpicCardWatchAd != nullptr)
        _references.BtnEpicCardWatchAd->AddOnClickListener([self] {
            if (FreeTVCardRewardPopup* popup = self.Get()) popup->OnFreeTVRewardWatchAdBtnClicked();
        });
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _tickSubscriptions.Add(
            clock->OnDurationManagerTimerTickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnDurationManagerTimerTicked(); });
}

// Harmless when nothing was added, which OnAddEvents relies on by calling it first. Clearing the
// ticks here also stops a countdown that is cut short by hiding the popup.
void FreeTVCardRewardPopup::OnRemoveEvents() {
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
    if (_references.BtnEpicCardWatchAd != nullptr) _references.BtnEpicCardWatchAd->RemoveOnClickListener();
    _tickSubscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::FreeTV
