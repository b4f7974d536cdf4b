/*
 * Asks the backend for limited reward windows and ladders, then pays what it confirms: gems, gold,
 * rolled cards, boxes and character card packs. Two paths meet in the reward repository. A
 * countdown driven by the duration manager's tick fetches fresh reward data when the nearest
 * window ends, and the give requests send one reward each, with the reply updating the stored
 * record, saving it, reporting task progress and raising a success or failure event for listeners.
 * Every handler that changes a window recomputes the countdown afterwards, because it is derived
 * from the stored end dates. Card packs take a second step, in which the character manager opens
 * the pack and its events finish the work.
 */
#include "freetv/application/FreeTVRewardManager.h"

#include <algorithm>
#include <numeric>

#include "app/AppManagerContainer.h"
#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceSlot.h"
#include "app/timing/DurationManager.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/application/data/BoxRewardData.h"
#include "cards/application/CardManager.h"
#include "characters/application/CharacterManager.h"
#include "common/IncreaseTaskProgressData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/RewardManager.h"
#include "passes/application/TasksManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/time/DateTime.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Data::FreeTVRewardType;
using Extensions::KExtensions;
using Infrastructure::Backend::PFCommandResponseState;
using Platform::DateTime;
using Platform::Log;
namespace Cloud = Infrastructure::Backend;

// Logs and missing-manager reports carry this name, which differs from the class name, so search
// the log for it rather than for FreeTVRewardManager.
constexpr const char* OWNER = "FreeTVManager";
// This and REPEATABLE are compared with the type string in a box reply to choose the list to
// update, so both must match the backend's spelling exactly.
constexpr const char* ONE_TIME = "OneTime";
constexpr const char* REPEATABLE = "Repeatable";

void LogStep(const char* step) {
    Log::Info("{0}.{1}", OWNER, step);
}

template <typename TReply>
bool IsRefused(const TReply& reply) {
    // A reply can reach the success callback and still be a refusal. Testing Data here is what
    // lets the success handlers dereference it without a further check.
    return reply.Status == PFCommandResponseState::Fail || !reply.Data;
}

int PlayerLevel() {
    auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    // Without a level manager the player counts as level 1, so card rolls draw only on cards with
    // an unlock level of 1 or lower.
    return level != nullptr ? level->Level() : 1;
}

int Sum(const std::vector<int>& order) {
    return std::accumulate(order.begin(), order.end(), 0);
}

// left ≥ 1, the index within the ladder and left covering its entry.
bool Allows(int left, const std::vector<int>& order, int rewardIndex) {
    // With a ladder of 5, 10, 20 and 12 left, index 1 is allowed because 12 covers 10, and index 2
    // is not because 12 is below 20. The range tests come before the lookup, so a bad index gives
    // false instead of reading outside the vector.
    return left >= 1 && rewardIndex >= 0 && rewardIndex <= static_cast<int>(order.size()) - 1 &&
           left >= order[static_cast<std::size_t>(rewardIndex)];
}

Common::CardRarity RarityByName(const std::string& name) {
    if (name == "Rare") return Common::CardRarity::Rare;
    if (name == "Epic") return Common::CardRarity::Epic;
    // Anything but the exact names Rare and Epic becomes Common. PayStep relies on this when a
    // card step carries no rarity it can read.
    return Common::CardRarity::Common;
}

}  // namespace

// --- life cycle ---

void FreeTVRewardManager::OnBegin() {
    SetRemainingTimeToRequestData();
}

void FreeTVRewardManager::OnReBegin() {
    SetRemainingTimeToRequestData();
}

void FreeTVRewardManager::OnRegister() {
    // Clearing first keeps a repeated registration from adding the tick handler twice, which would
    // take two seconds off the countdown on each tick.
    _subscriptions.Clear();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &FreeTVRewardManager::OnDurationManagerTimerTicked);
}

void FreeTVRewardManager::OnUnRegister() {
    _subscriptions.Clear();
    // The pack subscriptions live only while a pack is being opened, so they can still be active
    // here and have to be dropped as well.
    _packSubscriptions.Clear();
}

Data::FreeTVRewardDataRepository* FreeTVRewardManager::Repository() const {
    // The result can be null, so callers test it or run only after a record has already been found
    // in it.
    return App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
}

// --- refresh deadline ---

void FreeTVRewardManager::SetRemainingTimeToRequestData() {
    // Starts from "nothing to wait for", so with no repository or no dated reward the tick handler
    // stays idle. Otherwise the countdown becomes the seconds to the earliest end date: ends in 90
    // and 30 seconds give 30.
    _remainingTimeToRequestData = 0.0;
    _hasActiveReward = false;
    auto* state = Repository();
    if (state == nullptr) return;
    std::vector<DateTime> ends;
    // The element type is spelled out so that the gem, gold and card records all convert to their
    // shared ladder base, whose EndDate is all that is needed here.
    for (const Data::FreeTVLadderRewardData* ladder :
         std::initializer_list<const Data::FreeTVLadderRewardData*>{
             state->GetGemRewardData(), state->GetGoldRewardData(), state->GetCommonCardRewardData(),
             state->GetRareCardRewardData(), state->GetEpicCardRewardData()})
        if (ladder != nullptr) ends.push_back(ladder->EndDate);
    if (const auto* packs = state->GetCharacterCardPackRewardData())
        for (const auto& pack : *packs) ends.push_back(pack.EndDate);
    // A repeatable box counts only if its configuration has a refresh cooldown. One-time boxes add
    // no end date at all, so they never cause a refresh.
    if (const auto* boxes = state->GetRepeatableBoxRewardData())
        for (const auto& box : *boxes)
            if (box.Config != nullptr && box.Config->RefreshCooldown != 0) ends.push_back(box.EndDate);
    const DateTime now = DateTime::UtcNow();
    bool first = true;
    for (const DateTime& end : ends) {
        // MinValue stands for a window that has no end. It must be skipped before the subtraction,
        // or it would look like one that ended long ago and trigger a request at once.
        if (end == DateTime::MinValue()) continue;
        _hasActiveReward = true;
        const double t = end.SecondsSince(now);
        // One ended window settles the matter, as nothing can be due sooner. Zero makes the next
        // tick send the request.
        if (t <= 0) {
            _remainingTimeToRequestData = 0.0;
            return;
        }
        // The flag is needed because the countdown starts at 0, and no positive time would ever be
        // smaller than that.
        if (first || t < _remainingTimeToRequestData) _remainingTimeToRequestData = t;
        first = false;
    }
}

void FreeTVRewardManager::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!_hasActiveReward) return;
    // One tick is counted as one second. The countdown keeps falling below zero while a request is
    // running, which does no harm because each outcome of the request sets it anew.
    _remainingTimeToRequestData -= 1.0;
    // The bound is the smallest positive double, so this reads as "still above zero". A countdown
    // of 30 sends its request on the 30th tick, and the progress flag stops later ticks from
    // sending another before the reply.
    if (_remainingTimeToRequestData > std::numeric_limits<double>::denorm_min() ||
        _getRewardDataRequestInProgress)
        return;
    GetFreeTVRewardDataRequest();
}

// --- data request ---

void FreeTVRewardManager::GetFreeTVRewardDataRequest() {
    LogStep("RequestCommand_GetFreeTVRewardData");
    // Must be set before the command is looked up: without a command the failure handler runs
    // right here and clears the flag, and setting it afterwards would leave it on and block every
    // later refresh by the tick.
    _getRewardDataRequestInProgress = true;
    auto* command = Cloud::Command<Cloud::PFC_GetFreeTVRewardData>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_GetFreeTVRewardData", "PFC_GetFreeTVRewardData");
        return OnRequestFail_GetFreeTVRewardData();
    }
    command->Send(
        {}, this, [this](const GetDataReply& reply) { OnRequestSuccess_GetFreeTVRewardData(reply); },
        [this](const Platform::BackendError&) { OnRequestFail_GetFreeTVRewardData(); });
}

void FreeTVRewardManager::OnRequestSuccess_GetFreeTVRewardData(const GetDataReply& reply) {
    LogStep("OnRequestSuccess_GetFreeTVRewardData");
    if (IsRefused(reply)) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        // A refusal must not stop the refreshes for the rest of the run: retry after a while.
        SetRemainingTimeToRequestData();
        // SetRemainingTimeToRequestData gives 0 when a window has already ended, which would
        // repeat the refused request on the very next tick. The maximum puts a floor under the
        // wait, while a window that ends later than the floor keeps its own longer time.
        _remainingTimeToRequestData = std::max(_remainingTimeToRequestData, RETRY_AFTER_REFUSED_DATA);
        _getRewardDataRequestInProgress = false;
        KExtensions::Raise(OnGetFreeTVRewardDataFailEvent, this, GetFreeTVRewardDataFailEventArgs{});
        return;
    }
    const auto& data = *reply.Data;
    // The reply is copied into a new record that replaces the one in the player data store as a
    // whole, so the store does not hold a mix of old and new rewards.
    auto record = std::make_shared<Backend::PlayFabFreeTVRewardsPlayerReadOnlyData>();
    record->Gem = data.Gem;
    record->Gold = data.Gold;
    record->CommonCard = data.CommonCard;
    record->RareCard = data.RareCard;
    record->EpicCard = data.EpicCard;
    record->BoxRewardsData = data.BoxRewardsData;
    record->CharacterCardPackRewards = data.CharacterCardPackRewards;
    Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData = std::move(record);
    // CreateFreeTVRewardData is handed no data, so the store has to be filled before this call.
    if (auto* state =
            App::NeedLoaded<App::RepositorySlot::FreeTVReward>(OWNER, "OnRequestSuccess_GetFreeTVRewardData"))
        state->CreateFreeTVRewardData();
    // Has to follow the rebuild, since the countdown is read from the end dates in the repository.
    // The flag is cleared before the event, so a listener already sees the request as finished.
    SetRemainingTimeToRequestData();
    _getRewardDataRequestInProgress = false;
    KExtensions::Raise(OnGetFreeTVRewardDataSuccessEvent, this, GetFreeTVRewardDataSuccessEventArgs{});
}

void FreeTVRewardManager::OnRequestFail_GetFreeTVRewardData() {
    LogStep("OnRequestFail_GetFreeTVRewardData");
    // With a window that has already ended this sets the countdown to 0, so after a transport
    // failure the next tick asks again.
    SetRemainingTimeToRequestData();
    _getRewardDataRequestInProgress = false;
    KExtensions::Raise(OnGetFreeTVRewardDataFailEvent, this, GetFreeTVRewardDataFailEventArgs{});
}

// --- allowances ---

bool FreeTVRewardManager::AllowNextGemReward(int rewardIndex) const {
    auto* state = Repository();
    const auto* gem = state != nullptr ? state->GetGemRewardData() : nullptr;
    if (gem == nullptr || gem->Config == nullptr) return false;
    // What is left comes from the configured maximum, not from the sum of the ladder, so the two
    // may differ. RewardedAmount is the total for the current window.
    return Allows(gem->Config->MaxRewardAmount - gem->RewardedAmount, gem->Config->RewardOrder, rewardIndex);
}

bool FreeTVRewardManager::AllowNextGoldReward(int rewardIndex) const {
    auto* state = Repository();
    const auto* gold = state != nullptr ? state->GetGoldRewardData() : nullptr;
    if (gold == nullptr || gold->Config == nullptr) return false;
    return Allows(gold->Config->MaxRewardAmount - gold->RewardedAmount, gold->Config->RewardOrder,
                  rewardIndex);
}

bool FreeTVRewardManager::AllowNextCardReward(int rewardIndex, int type) const {
    auto* state = Repository();
    // Unlike gems and gold, the cap for cards is the sum of the ladder itself. With a ladder of 2,
    // 3, 5 and 5 cards already given, 10 - 5 = 5 are left and index 2 is still allowed.
    if (state == nullptr) return false;
    const Data::FreeTVCardRewardData* card = nullptr;
    if (type == FREETV_REWARDTYPE_CARD_COMMON) card = state->GetCommonCardRewardData();
    if (type == FREETV_REWARDTYPE_CARD_RARE) card = state->GetRareCardRewardData();
    if (type == FREETV_REWARDTYPE_CARD_EPIC) card = state->GetEpicCardRewardData();
    // A type that is none of the three card codes leaves the pointer null and ends here as not
    // allowed.
    if (card == nullptr || card->Config == nullptr) return false;
    return Allows(Sum(card->Config->RewardOrder) - card->RewardedAmount, card->Config->RewardOrder,
                  rewardIndex);
}

int FreeTVRewardManager::AvailableFreeTVRewardAmount() const {
    auto* state = Repository();
    if (state == nullptr) return 0;
    // Gold adds at most 1, however many of its steps are open, while packs and boxes add one for
    // each available entry. Gem and card ladders are not part of this number.
    return (state->IsGoldRewardAvailable() ? 1 : 0) + state->GetAvailableCharacterCardPackRewardCount() +
           state->GetAvailableOneTimeBoxRewardCount() + state->GetAvailableRepeatableBoxRewardCount();
}

FreeTVRewardType FreeTVRewardManager::GetRequestRewardType(int code) {
    switch (code) {
        case FREETV_REWARDTYPE_GEM:
            return FreeTVRewardType::Gem;
        case FREETV_REWARDTYPE_CARD_COMMON:
        case FREETV_REWARDTYPE_CARD_RARE:
        case FREETV_REWARDTYPE_CARD_EPIC:
            return FreeTVRewardType::Card;
        case FREETV_REWARDTYPE_BOX_ONETIME:
        case FREETV_REWARDTYPE_BOX_REPEATABLE:
            return FreeTVRewardType::Box;
        default:
            // Gold is also the answer for a code that is not listed, so the caller cannot tell an
            // unknown type from gold by the result.
            return FreeTVRewardType::Gold;
    }
}

// --- give requests ---

void FreeTVRewardManager::RequestCommand_GiveFreeTVReward(int type, const std::vector<int>* order,
                                                          int rewardIndex) {
    LogStep("RequestCommand_GiveFreeTVReward");
    // The five ladder requests pass a null order when the record or its configuration is missing,
    // so that case and a bad index are refused together. Going through the failure handler means
    // listeners still get their event although nothing was sent.
    if (order == nullptr || rewardIndex < 0 || rewardIndex >= static_cast<int>(order->size())) {
        Log::Warning("[{0}] - RequestCommand_GiveFreeTVReward: type {1} has no reward at index {2}; refused",
                     OWNER, type, rewardIndex);
        return OnRequestFail_GiveFreeTVReward();
    }
    auto* command = Cloud::Command<Cloud::PFC_GiveFreeTVReward>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_GiveFreeTVReward", "PFC_GiveFreeTVReward");
        return OnRequestFail_GiveFreeTVReward();
    }
    // The backend receives the amount of the chosen step, not its index: index 1 of a ladder 5,
    // 10, 20 sends 10.
    command->SendOnce(
        {type, (*order)[static_cast<std::size_t>(rewardIndex)]}, this,
        [this](const GiveReply& reply) { OnRequestSuccess_GiveFreeTVReward(reply); },
        [this](const Platform::BackendError&) { OnRequestFail_GiveFreeTVReward(); });
}

void FreeTVRewardManager::GiveFreeTVGemRewardRequest(int rewardIndex) {
    // Only the presence of the ladder and the index are checked on this path. Whether enough is
    // left in the window is answered by AllowNextGemReward, which is not called here; the other
    // ladder requests work the same way.
    auto* state = Repository();
    const auto* gem = state != nullptr ? state->GetGemRewardData() : nullptr;
    RequestCommand_GiveFreeTVReward(FREETV_REWARDTYPE_GEM,
                                    gem && gem->Config ? &gem->Config->RewardOrder : nullptr, rewardIndex);
}

void FreeTVRewardManager::GiveFreeTVGoldRewardRequest(int rewardIndex) {
    auto* state = Repository();
    const auto* gold = state != nullptr ? state->GetGoldRewardData() : nullptr;
    RequestCommand_GiveFreeTVReward(FREETV_REWARDTYPE_GOLD,
                                    gold && gold->Config ? &gold->Config->RewardOrder : nullptr, rewardIndex);
}

void FreeTVRewardManager::GiveFreeTVCommonCardRewardRequest(int rewardIndex) {
    auto* state = Repository();
    const auto* card = state != nullptr ? state->GetCommonCardRewardData() : nullptr;
    RequestCommand_GiveFreeTVReward(FREETV_REWARDTYPE_CARD_COMMON,
                                    card && card->Config ? &card->Config->RewardOrder : nullptr, rewardIndex);
}

void FreeTVRewardManager::GiveFreeTVRareCardRewardRequest(int rewardIndex) {
    auto* state = Repository();
    const auto* card = state != nullptr ? state->GetRareCardRewardData() : nullptr;
    RequestCommand_GiveFreeTVReward(FREETV_REWARDTYPE_CARD_RARE,
                                    card && card->Config ? &card->Config->RewardOrder : nullptr, rewardIndex);
}

void FreeTVRewardManager::GiveFreeTVEpicCardRewardRequest(int rewardIndex) {
    auto* state = Repository();
    const auto* card = state != nullptr ? state->GetEpicCardRewardData() : nullptr;
    RequestCommand_GiveFreeTVReward(FREETV_REWARDTYPE_CARD_EPIC,
                                    card && card->Config ? &card->Config->RewardOrder : nullptr, rewardIndex);
}

// The type string goes to the backend as given. The type in the reply, not this one, later selects
// the list whose count is updated.
void FreeTVRewardManager::GiveFreeTVBoxRewardRequest(const std::string& id, const std::string& type) {
    LogStep("RequestCommand_GiveFreeTVBoxReward");
    auto* command = Cloud::Command<Cloud::PFC_GiveFreeTVBoxReward>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_GiveFreeTVBoxReward", "PFC_GiveFreeTVBoxReward");
        return OnRequestFail_GiveFreeTVBoxReward();
    }
    command->SendOnce(
        {id, type}, this, [this](const GiveBoxReply& reply) { OnRequestSuccess_GiveFreeTVBoxReward(reply); },
        [this](const Platform::BackendError&) { OnRequestFail_GiveFreeTVBoxReward(); });
}

// First of two steps: this request only claims the pack and brings back its new window. The
// contents come later, when the success handler has the character manager open it.
void FreeTVRewardManager::GiveFreeTVCharacterCardPackRewardRequest(const std::string& id) {
    LogStep("RequestCommand_GiveFreeTVCharacterCardPackReward");
    auto* command = Cloud::Command<Cloud::PFC_GiveFreeTVCharacterCardPackReward>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_GiveFreeTVCharacterCardPackReward",
                      "PFC_GiveFreeTVCharacterCardPackReward");
        return OnRequestFail_GiveFreeTVCharacterCardPackReward();
    }
    command->SendOnce(
        {id}, this,
        [this](const GivePackReply& reply) { OnRequestSuccess_GiveFreeTVCharacterCardPackReward(reply); },
        [this](const Platform::BackendError&) { OnRequestFail_GiveFreeTVCharacterCardPackReward(); });
}

// --- give replies ---

int FreeTVRewardManager::PaidNow(const Data::FreeTVLadderRewardData& record,
                                 const FreeTVRewardManagerRewardData& grant) {
    // A reply from a window the record does not know (the old one ended) counts from 0.
    if (grant.StartDate != record.StartDate) return grant.RewardedAmount;
    // Amounts in a reply are totals for the window, so the payment is the difference. With 15
    // stored and a reply of 25 for the same start date, 10 are paid; if the start date is new and
    // the reply says 5, all 5 are paid.
    return grant.RewardedAmount - record.RewardedAmount;
}

void FreeTVRewardManager::OnRequestSuccess_GiveFreeTVReward(const GiveReply& reply) {
    LogStep("OnRequestSuccess_GiveFreeTVReward");
    if (IsRefused(reply)) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnGiveFreeTVRewardFailEvent, this, GiveFreeTVRewardFailEventArgs{});
        return;
    }
    const auto& data = *reply.Data;
    // At this point RewardedAmount is still the window's total. The amount to pay is worked out
    // separately, once the matching record is known.
    FreeTVRewardManagerRewardData grant{data.RewardedAmount, data.StartDate, data.EndDate};
    auto* state = Repository();
    int paid = 0;
    Data::FreeTVLadderRewardData* record = nullptr;
    if (state != nullptr) {
        switch (data.Type) {
            case FREETV_REWARDTYPE_GEM:
                record = state->GetGemRewardData();
                break;
            case FREETV_REWARDTYPE_GOLD:
                record = state->GetGoldRewardData();
                break;
            case FREETV_REWARDTYPE_CARD_COMMON:
                record = state->GetCommonCardRewardData();
                break;
            case FREETV_REWARDTYPE_CARD_RARE:
                record = state->GetRareCardRewardData();
                break;
            case FREETV_REWARDTYPE_CARD_EPIC:
                record = state->GetEpicCardRewardData();
                break;
            default:
                break;
        }
    }
    // Only types between the gem and epic card codes get this warning. The check depends on the
    // ladder codes lying within that range, so keep it in mind when adding or renumbering types.
    if (record == nullptr && data.Type >= FREETV_REWARDTYPE_GEM && data.Type <= FREETV_REWARDTYPE_CARD_EPIC)
        Log::Warning(
            "[{0}] - OnRequestSuccess_GiveFreeTVReward: the state has no ladder of type {1}; nothing paid",
            OWNER, data.Type);
    if (record != nullptr) {
        // Must come before any branch below, as each of them overwrites the record with the new
        // total. Computed afterwards, the difference would be 0 and nothing would be paid.
        paid = PaidNow(*record, grant);
        if (data.Type == FREETV_REWARDTYPE_GEM) {
            GiveGemReward(grant, paid);
        } else if (data.Type == FREETV_REWARDTYPE_GOLD) {
            GiveGoldReward(grant, paid);
        } else {
            // Card records are brought up to date here, whereas GiveGemReward and GiveGoldReward
            // do it themselves for their own records.
            record->StartDate = grant.StartDate;
            record->EndDate = grant.EndDate;
            record->RewardedAmount = grant.RewardedAmount;
            SaveRepositories();
            // From here on the field means the cards to roll now, not the total. If the record
            // held 2 and the reply says 5, then 5 is stored and 3 cards are rolled, so this line
            // must stay below the save.
            grant.RewardedAmount = paid;
            const Common::CardRarity rarity =
                data.Type == FREETV_REWARDTYPE_CARD_COMMON ? Common::CardRarity::Common
                : data.Type == FREETV_REWARDTYPE_CARD_RARE ? Common::CardRarity::Rare
                                                           : Common::CardRarity::Epic;
            GiveCardReward(grant, rarity);
        }
    }
    ReportTaskProgress(GetRequestRewardType(data.Type), paid);
    // The reply may have opened a new window with another end date, so the countdown is recomputed
    // after the record has changed.
    SetRemainingTimeToRequestData();
}

void FreeTVRewardManager::OnRequestFail_GiveFreeTVReward() {
    LogStep("OnRequestFail_GiveFreeTVReward");
    SetRemainingTimeToRequestData();
    KExtensions::Raise(OnGiveFreeTVRewardFailEvent, this, GiveFreeTVRewardFailEventArgs{});
}

void FreeTVRewardManager::OnRequestSuccess_GiveFreeTVBoxReward(const GiveBoxReply& reply) {
    LogStep("OnRequestSuccess_GiveFreeTVBoxReward");
    if (IsRefused(reply)) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnGiveFreeTVBoxRewardDataFailEvent, this, GiveFreeTVBoxRewardDataFailEventArgs{});
        return;
    }
    const auto& data = *reply.Data;
    // Keeps the server's count and completed flag together for GiveBoxReward, which uses the count
    // to choose the step to pay.
    FreeTVRewardManagerBoxRewardData grant{data.Id, data.Count, data.Completed};
    if (auto* state = Repository()) {
        if (data.Type == ONE_TIME) {
            if (auto* list = state->GetOneTimeBoxRewardData())
                for (auto& box : *list)
                    if (box.Id == data.Id) {
                        // Only the count is taken over here. Completed keeps its old value,
                        // because GiveBoxReward reads it together with the new count to recognise
                        // a box that was finished earlier.
                        box.Count = data.Count;
                        break;
                    }
        } else if (data.Type == REPEATABLE) {
            if (auto* list = state->GetRepeatableBoxRewardData())
                for (auto& box : *list)
                    if (box.Id == data.Id) {
                        box.Count = data.Count;
                        break;
                    }
        }
    }
    // The new count is saved before anything is paid, so the saved progress already includes this
    // step when GiveBoxReward starts.
    SaveRepositories();
    ReportTaskProgress(FreeTVRewardType::Box, 1);
    SetRemainingTimeToRequestData();
    GiveBoxReward(grant);
}

void FreeTVRewardManager::OnRequestFail_GiveFreeTVBoxReward() {
    LogStep("OnRequestFail_GiveFreeTVBoxReward");
    SetRemainingTimeToRequestData();
    KExtensions::Raise(OnGiveFreeTVBoxRewardDataFailEvent, this, GiveFreeTVBoxRewardDataFailEventArgs{});
}

void FreeTVRewardManager::OnRequestSuccess_GiveFreeTVCharacterCardPackReward(const GivePackReply& reply) {
    LogStep("OnRequestSuccess_GiveFreeTVCharacterCardPackReward");
    if (IsRefused(reply)) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnGiveFreeTVCharacterCardPackRewardDataFailEvent, this,
                           GiveFreeTVCharacterCardPackRewardDataFailEventArgs{});
        return;
    }
    const auto& data = *reply.Data;
    if (auto* state = Repository())
        if (auto* packs = state->GetCharacterCardPackRewardData())
            for (auto& pack : *packs)
                if (pack.Id == data.Id) {
                    // Packs have no running amount, so the two dates are all there is to update. A
                    // pack id that is not in the list changes nothing here, yet the pack is still
                    // opened below.
                    pack.StartDate = data.StartDate;
                    pack.EndDate = data.EndDate;
                    break;
                }
    SaveRepositories();
    ReportTaskProgress(FreeTVRewardType::CharacterCardPack, 1);
    SetRemainingTimeToRequestData();
    // The pack itself: the backend rolls it when the character manager opens it.
    _packSubscriptions.Clear();
    // Without a character manager no event would ever come back, so the failure handler is called
    // directly and listeners still learn the outcome.
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "RequestCommand_OpenCardPack");
    if (characters == nullptr) return OnOpenCardPackFailed(this, Core::KEventArgs::Empty());
    // Both handlers are attached before the request goes out, so an outcome raised during the call
    // itself is not missed.
    _packSubscriptions.Add(characters->OnOpenCardPackSucceededEvent, this,
                           &FreeTVRewardManager::OnOpenCardPackSucceeded);
    _packSubscriptions.Add(characters->OnOpenCardPackFailedEvent, this,
                           &FreeTVRewardManager::OnOpenCardPackFailed);
    characters->RequestCommand_OpenCardPack(data.Id);
}

void FreeTVRewardManager::OnRequestFail_GiveFreeTVCharacterCardPackReward() {
    LogStep("OnRequestFail_GiveFreeTVCharacterCardPackReward");
    SetRemainingTimeToRequestData();
    KExtensions::Raise(OnGiveFreeTVCharacterCardPackRewardDataFailEvent, this,
                       GiveFreeTVCharacterCardPackRewardDataFailEventArgs{});
}

// --- grants ---

void FreeTVRewardManager::GiveGemReward(const FreeTVRewardManagerRewardData& grant, int paid) {
    // The repository is not tested for null because the only caller has already found the gem
    // record in it. The record takes the window's total while the balance below grows by the
    // difference: total 25 with paid 10 stores 25 and adds 10.
    if (auto* gem = Repository()->GetGemRewardData()) {
        gem->RewardedAmount = grant.RewardedAmount;
        gem->StartDate = grant.StartDate;
        gem->EndDate = grant.EndDate;
    }
    // The device's copy only: the server has added the same gems, its next balance agrees.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "GiveGemReward"))
        currency->IncreaseGem(paid);
    SaveRepositories();
    // The event carries the amount just paid, not the total, and is raised after the save, so a
    // listener that reads the repository sees the new state.
    KExtensions::Raise(OnGiveFreeTVCurrencyRewardSuccessEvent, this,
                       GiveFreeTVCurrencyRewardSuccessEventArgs(FREETV_REWARDTYPE_GEM, paid));
    WriteCloudData();
}

void FreeTVRewardManager::GiveGoldReward(const FreeTVRewardManagerRewardData& grant, int paid) {
    // Same sequence as for gems: update the record, raise the balance, save, tell listeners, then
    // write to the cloud. Here too the caller has made sure that the repository exists.
    if (auto* gold = Repository()->GetGoldRewardData()) {
        gold->RewardedAmount = grant.RewardedAmount;
        gold->StartDate = grant.StartDate;
        gold->EndDate = grant.EndDate;
    }
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "GiveGoldReward"))
        currency->IncreaseCoin(paid);
    SaveRepositories();
    KExtensions::Raise(OnGiveFreeTVCurrencyRewardSuccessEvent, this,
                       GiveFreeTVCurrencyRewardSuccessEventArgs(FREETV_REWARDTYPE_GOLD, paid));
    WriteCloudData();
}

// Rolls n cards of one rarity from those the level has unlocked. With fewer cards than the pool
// holds they are all different; otherwise every card of the pool comes once and the surplus is
// spread at random. In both cases the counts add up to n.
std::vector<Data::CardData> FreeTVRewardManager::RollCards(
    const Calculators::BoxRewardCalculator::CardConfigList& cards, Common::CardRarity rarity, int level,
    int n, Calculators::BoxRollRandom& random) {
    std::vector<Common::CardId> pool;
    for (const auto& card : cards)
        if (card != nullptr && card->Rarity == rarity && card->UnlockLevel <= level) pool.push_back(card->Id);
    std::vector<Data::CardData> result;
    // No cards wanted, or none of that rarity unlocked, gives an empty list. This also keeps the
    // draws below from ever working on an empty pool.
    if (n <= 0 || pool.empty()) return result;
    // The upper bound handed over is size - 1, so Range is taken to include both ends. With a
    // single entry there is nothing to choose and no random number is used.
    const auto draw = [&random](std::size_t size) {
        return size <= 1 ? std::size_t{0}
                         : static_cast<std::size_t>(random.Range(0, static_cast<int>(size) - 1));
    };
    if (n < static_cast<int>(pool.size())) {
        for (int i = 0; i < n; ++i) {
            const std::size_t at = draw(pool.size());
            result.push_back({pool[at], 1});
            // Removing the drawn card is what prevents duplicates. For 3 cards out of 5 the draws
            // run over 5, 4 and 3 entries, and the pool cannot run dry because n is below its
            // size.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return result;
    }
    for (Common::CardId id : pool) result.push_back({id, 1});
    // Counting starts at the pool size because each card already has one copy. With a pool of 3
    // and n = 5, two more copies are handed out and may fall on the same card; with n = 3 the loop
    // does not run.
    for (int i = static_cast<int>(pool.size()); i < n; ++i) result[draw(result.size())].Count += 1;
    return result;
}

std::vector<Data::CardData> FreeTVRewardManager::RollAndGiveCards(Common::CardRarity rarity, int n) const {
    auto* manager = App::Need<App::AppManagerSlot::Card>(OWNER, "GiveCardReward");
    if (manager == nullptr) return {};
    std::vector<Data::CardData> cards = RollCards(manager->CardConfigDataList(), rarity, PlayerLevel(), n,
                                                  Calculators::BoxRollRandom::Shared());
    // An empty roll is not passed on to the card manager, but it is still returned, so the caller
    // can report that no cards were given.
    if (!cards.empty()) manager->AddCardListToPlayer(cards);
    return cards;
}

void FreeTVRewardManager::GiveCardReward(const FreeTVRewardManagerRewardData& grant,
                                         Common::CardRarity rarity) {
    // RewardedAmount holds the newly earned cards here, since the caller has replaced the total.
    // The event follows even if the roll came out empty, with an empty list.
    std::vector<Data::CardData> cards = RollAndGiveCards(rarity, grant.RewardedAmount);
    KExtensions::Raise(OnGiveFreeTVCardRewardSuccessEvent, this,
                       GiveFreeTVCardRewardSuccessEventArgs(rarity, std::move(cards)));
    WriteCloudData();
}

Data::BoxRewardContent FreeTVRewardManager::GetRepeatableBoxRewardContents(const std::string& boxId) const {
    Data::BoxContentRollRequestData request;
    request.PlayerLevel = PlayerLevel();
    const auto* configs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    const Data::DefaultBoxConfigData* box =
        configs != nullptr ? configs->GetDefaultBoxConfigData(boxId) : nullptr;
    // The table test also protects the front() call further down. The empty content returned here
    // leaves PayRolledBox without currency or cards to give.
    if (box == nullptr || box->PrizeDropRateConfigList.empty()) {
        Log::Warning("[{0}] - GetRepeatableBoxRewardContents: box {1} has no prize table; nothing rolled",
                     OWNER, boxId);
        return {};
    }
    // Only the first prize table of the box is used, however many are configured.
    request.BoxPrizeDropRateConfig = box->PrizeDropRateConfigList.front();
    return Calculators::BoxRewardCalculator::GetFreeTVRepeatableBoxRewardContents(request);
}

void FreeTVRewardManager::PayRolledBox(const std::string& boxId, const Data::BoxRewardContent& contents,
                                       GiveFreeTVBoxRewardDataSuccessEventArgs& e) {
    // Pays the contents of a box and fills the event with what was given. Currency goes to the
    // backend as a single grant request here, unlike plain gem or gold steps, which only raise the
    // balance on the device.
    std::vector<Cloud::GrantVirtualCurrencyRewardRequestData> lines;
    for (const auto& currency : contents.CurrencyRewardDataList) {
        // The backend refuses a whole grant for one line below 1.
        if (currency.Amount >= 1) lines.push_back({currency.VCType, currency.Amount});
        // Only gems and gold have a field in the event. Other currency types are still granted but
        // do not show up there.
        if (currency.VCType == "GM") e.RewardedGem = currency.Amount;
        if (currency.VCType == "GO") e.RewardedGold = currency.Amount;
    }
    if (!lines.empty())
        if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "GiveBoxReward"))
            reward->RequestCommand_GrantVirtualCurrency(lines);
    for (const auto& card : contents.CardRewardDataList)
        e.CardRewardList.push_back({card.CardId, card.Count});
    if (!e.CardRewardList.empty())
        if (auto* manager = App::Need<App::AppManagerSlot::Card>(OWNER, "GiveBoxReward"))
            manager->AddCardListToPlayer(e.CardRewardList);
    // The popup comes last and takes the whole contents, turned into display rewards by the box
    // manager, so it needs that manager but not the event.
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveBoxReward"))
        Helpers::PopupHelper::ShowBoxRewardPopup({{boxId, boxes->CalculateBoxRewards(contents)}});
}

bool FreeTVRewardManager::PayStep(const Data::FreeTVBoxRewardContent& step, bool lastStep, int eventType,
                                  const std::string& id, bool repeatable, bool* completed,
                                  bool grantCompleted) {
    // Pays one step of a box, chosen by its type string, and raises the success event itself. For
    // an unknown type it returns false before raising anything, which leaves the failure event to
    // GiveBoxReward, so listeners get one outcome and not both.
    GiveFreeTVBoxRewardDataSuccessEventArgs e;
    e.Type = eventType;
    e.Id = id;
    e.RewardType = step.Type;
    (void)repeatable;
    if (step.Type == "GM") {
        if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "GiveBoxReward"))
            currency->IncreaseGem(step.Amount);
        e.RewardedGem = step.Amount;
    } else if (step.Type == "GO") {
        if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "GiveBoxReward"))
            currency->IncreaseCoin(step.Amount);
        e.RewardedGold = step.Amount;
    } else if (step.Type == "Card") {
        // The rarity exists only in the derived card content. If the step is not of that class the
        // cast gives null and the roll falls back to Common.
        const auto* card = dynamic_cast<const Data::FreeTVBoxRewardCardContent*>(&step);
        e.CardRewardList = RollAndGiveCards(RarityByName(card != nullptr ? card->Rarity : ""), step.Amount);
        *completed = grantCompleted;
    } else if (step.Type == "Box") {
        const auto* box = dynamic_cast<const Data::FreeTVBoxRewardBoxContent*>(&step);
        const std::string boxId = box != nullptr ? box->Id : "";
        Data::BoxRewardContent contents;
        // The last step of a box gets its contents from the box manager, while earlier steps use
        // the roll for repeatable boxes. For a list of three steps that means the third one
        // differs from the first two.
        if (lastStep) {
            if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveBoxReward"))
                contents = boxes->GetDefaultBoxRewardContents(boxId);
        } else {
            contents = GetRepeatableBoxRewardContents(boxId);
        }
        PayRolledBox(boxId, contents, e);
        *completed = grantCompleted;
    } else {
        return false;
    }
    KExtensions::Raise(OnGiveFreeTVBoxRewardDataSuccessEvent, this, e);
    return true;
}

void FreeTVRewardManager::GiveBoxReward(const FreeTVRewardManagerBoxRewardData& grant) {
    auto* state = Repository();
    // The count starts at 1 and picks the step before it in the list: a count of 1 pays steps[0],
    // and a count of 3 pays steps[2].
    const int k = grant.Count;
    // Logs the reason and raises the failure event. It returns nothing, so a branch can write
    // "return fail(...)" to report and leave in one statement.
    auto fail = [this](const char* why, const std::string& id) {
        Log::Warning("[{0}] - GiveBoxReward: box {1}: {2}; nothing paid", OWNER, id, why);
        KExtensions::Raise(OnGiveFreeTVBoxRewardDataFailEvent, this, GiveFreeTVBoxRewardDataFailEventArgs{});
    };
    auto* oneTimes = state != nullptr ? state->GetOneTimeBoxRewardData() : nullptr;
    if (oneTimes != nullptr)
        for (auto& box : *oneTimes) {
            // One-time boxes are searched first, and a matching id always ends the method, so an
            // id present in both lists is paid as a one-time box.
            if (box.Id != grant.Id) continue;
            if (box.Config == nullptr) return fail("no configuration", grant.Id);
            // The reply handler has already stored the new count, while Completed is still the old
            // value. With 3 ads required, the third reply finds 3 and false and goes on, but a box
            // already marked as completed finds 3 and true and is refused.
            if (box.Count == box.Config->RequiredAdCount && box.Completed)
                return fail("already finished", grant.Id);
            const auto& steps = box.Config->RewardList;
            // The range is checked before steps[k - 1] is read, so a count of 0 or one beyond the
            // list fails instead of indexing outside it.
            if (k < 1 || k > static_cast<int>(steps.size()) || steps[k - 1] == nullptr)
                return fail("no step for that count", grant.Id);
            if (!PayStep(*steps[k - 1], k == static_cast<int>(steps.size()), FREETV_REWARDTYPE_BOX_ONETIME,
                         box.Id, false, &box.Completed, grant.Completed))
                fail("a step of no known kind", grant.Id);
            return;
        }
    auto* repeatables = state != nullptr ? state->GetRepeatableBoxRewardData() : nullptr;
    if (repeatables != nullptr)
        for (auto& box : *repeatables) {
            if (box.Id != grant.Id) continue;
            if (box.Config == nullptr) return fail("no configuration", grant.Id);
            const auto& steps = box.Config->RewardList;
            // A repeatable box without steps is itself the reward: its own id is rolled and the
            // count plays no part in choosing what to pay.
            if (steps.empty()) {
                GiveFreeTVBoxRewardDataSuccessEventArgs e;
                e.Type = FREETV_REWARDTYPE_BOX_REPEATABLE;
                e.RewardType = "Box";
                e.Id = box.Id;
                PayRolledBox(box.Id, GetRepeatableBoxRewardContents(grant.Id), e);
                KExtensions::Raise(OnGiveFreeTVBoxRewardDataSuccessEvent, this, e);
                WriteCloudData();
                return;
            }
            if (k < 1 || k > static_cast<int>(steps.size()) || steps[k - 1] == nullptr)
                return fail("no step for that count", grant.Id);
            if (!PayStep(*steps[k - 1], k == static_cast<int>(steps.size()), FREETV_REWARDTYPE_BOX_REPEATABLE,
                         box.Id, true, &box.Completed, grant.Completed))
                fail("a step of no known kind", grant.Id);
            return;
        }
    // Reached only when neither list holds the id or the repository is missing, since each match
    // above returns.
    fail("in neither box list", grant.Id);
}

void FreeTVRewardManager::OnOpenCardPackSucceeded(Core::KEventSender,
                                                  const OpenCardPackSucceededEventArgs& e) {
    // One result ends the subscription. The handler does not compare pack ids, so staying attached
    // would also show and report packs that were opened for other features.
    _packSubscriptions.Clear();
    Helpers::PopupHelper::ShowCharacterCardPackPopup(e.CharacterCardPackRewardContent,
                                                     e.CharacterCardPackConfigData.Rarity);
    KExtensions::Raise(
        OnGiveFreeTVCharacterCardPackRewardDataSuccessEvent, this,
        GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs(e.CharacterCardPackConfigData.Id));
}

void FreeTVRewardManager::OnOpenCardPackFailed(Core::KEventSender, const Core::KEventArgs&) {
    _packSubscriptions.Clear();
    // Also serves as the way out when there is no character manager. The pack's new window is
    // already stored by then, so the countdown is computed from the new dates.
    SetRemainingTimeToRequestData();
    KExtensions::Raise(OnGiveFreeTVCharacterCardPackRewardDataFailEvent, this,
                       GiveFreeTVCharacterCardPackRewardDataFailEventArgs{});
}

// --- shared ---

void FreeTVRewardManager::ReportTaskProgress(FreeTVRewardType type, int value) const {
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "IncreaseTaskProgress");
    if (tasks == nullptr) return;
    // Two tasks move with each reward: the general one by 1, the one for this reward type by the
    // given value. Gold that pays 10 adds 1 to the first and 10 to the second, while boxes and
    // packs add 1 to both.
    Data::IncreaseTaskProgressData any;
    any.TaskSubType = Data::TaskSubType::GetFreeTVReward;
    any.Value = 1;
    tasks->IncreaseTaskProgress(any);
    Data::IncreaseGetSpecificFreeTVRewardTaskProgressData specific;
    specific.TaskSubType = Data::TaskSubType::GetSpecificFreeTVReward;
    specific.RewardType = type;
    specific.Value = value;
    tasks->IncreaseTaskProgress(specific);
}

void FreeTVRewardManager::SaveRepositories() const {
    App::RepositoryContainer::Instance().SaveRepositories();
}

void FreeTVRewardManager::WriteCloudData() const {
    // The callback ignores the result, so callers neither wait for the write nor learn whether it
    // worked.
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "WriteCloudData"))
        playFab->WriteCloudData([](bool) {});
}

}  // namespace Tessaly::Swishvale::Application::Managers
