/*
 * Keeps the season pass in step with the backend: it requests the record, sells tier skips, claims
 * tier rewards and follows the season's state on the clock. Replies that carry a record go through
 * InjectSeasonPassUserData, which opens the manager for claims and skips and tells the views. A
 * claim runs from request to reply to GiveSeasonPassRewards, which rolls cards and boxes and sends
 * the currency grant; the grant's outcome then ends it in GrantSucceeded or GrantFailed. Rolled
 * cards and boxes wait in cached lists until GiveCachedRewards shows them, at once or after the
 * season pass offer closes.
 */
#include "passes/application/SeasonPassManager.h"

#include <algorithm>
#include <cmath>

#include "app/AppController.h"
#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "backend/commands/PFC_ClaimTierReward.h"
#include "backend/commands/PFC_InitPlayerSeasonPassData.h"
#include "backend/commands/PFC_PurchaseSeasonPassTier.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/data/PlayFabDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxRewardData.h"
#include "cards/application/CardManager.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/RewardManager.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "passes/application/SeasonPassPopupData.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassDataRepository.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Data::SeasonPassState;
using Data::SeasonPassTierRewardState;
using Data::SeasonPassTierRewardType;
using Data::SeasonPassTierUserData;
using Extensions::KExtensions;
using Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData;
using Platform::Log;

constexpr const char* OWNER = "SeasonPassManager";

// Merges by currency code so that one grant carries one line per currency. A tier's GO 100
// followed by GO 50 from a box becomes a single line of 150.
void AddLine(std::vector<GrantVirtualCurrencyRewardRequestData>& lines, const std::string& code, int amount) {
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.VirtualCurrency == code; });
    if (line != lines.end())
        line->Amount += amount;
    else
        lines.push_back({code, amount});
}

// Merges by card id, so drawing the same card three times gives one entry with Count 3 rather than
// three entries.
void AddCard(std::vector<Data::CardData>& cards, Common::CardId id, int count) {
    auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.CardId == id; });
    if (card != cards.end())
        card->Count += count;
    else
        cards.push_back({id, count});
}

// Null both when the repository is absent and when it has no collection. Callers turn that into a
// level of 0, a skip cost of 0 or no offer.
const Data::SeasonPassConfigDataRepositoryCollection* Config() {
    const auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::SeasonPassConfig>();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

}  // namespace

SeasonPassManager::SeasonPassManager() = default;
SeasonPassManager::~SeasonPassManager() = default;

// --- life cycle ---

void SeasonPassManager::OnBuild() {
    using Steps = Lobby::LobbyStartUpSteps;
    // No condition of its own: the reminder tests its rule itself.
    Steps::Table().Register(
        Steps::SEASON_PASS_REMINDER_POPUP, [] { return true; },
        [] {
            // Looked up when the step runs instead of captured at registration, so the step table
            // holds no pointer to this manager.
            if (auto* season =
                    App::Need<App::AppManagerSlot::SeasonPass>(Steps::OWNER, "ShowSeasonPassReminderPopup"))
                season->ShowSeasonPassReminderPopup();
        });
}

void SeasonPassManager::OnBegin() {
    // Ids and rolled contents are paired by index, so the two lists are emptied together.
    _cachedTierRewardBoxIdList.clear();
    _cachedTierRewardBoxContentList.clear();
    RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
}

void SeasonPassManager::OnRegister() {
    // Each subscription depends only on its own manager: if one is absent, the others are still
    // made.
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "OnRegister")) {
        // The grant listens through the same subscription list as the handlers below, so clearing
        // that list in OnUnRegister covers it too.
        _grant.Listen(_subscriptions, this, *reward);
    }
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnRegister")) {
        _subscriptions.Add(popups->OnHidePopupEvent, this, &SeasonPassManager::OnPopupHidden);
        _subscriptions.Add(popups->OnHideAllPopupEvent, this, &SeasonPassManager::OnAllPopupsHidden);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &SeasonPassManager::OnDurationTicked);
}

void SeasonPassManager::OnUnRegister() {
    _subscriptions.Clear();
}

// --- the record ---

Data::SeasonPassUserData* SeasonPassManager::SeasonPassUserData() const {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::SeasonPass>();
    Data::SeasonPassDataRepositoryCollection* collection =
        repository != nullptr ? repository->DataCollection() : nullptr;
    // Points into the repository's own record, not a copy, so changes made through it, such as the
    // state set by the clock, change the stored record. Null when there is no repository,
    // collection or record.
    return collection != nullptr && collection->SeasonPassUserData ? &*collection->SeasonPassUserData
                                                                   : nullptr;
}

const Data::SeasonPassConfigData* SeasonPassManager::SeasonPassConfigData() const {
    // The configuration is reached through the record, so without a record there is none, even if
    // the configuration repository is filled.
    const Data::SeasonPassUserData* record = SeasonPassUserData();
    return record != nullptr ? record->ConfigData : nullptr;
}

int SeasonPassManager::SeasonPassUnlockLevel() const {
    const auto* config = Config();
    // Without configuration the level is 0, which IsSeasonPassUnlocked meets for any player level
    // from 0 up.
    return config != nullptr ? config->SeasonPassUnlockLevel : 0;
}

void SeasonPassManager::InjectSeasonPassUserData(const Contracts::SeasonPassPlayerData* data, bool didReset) {
    if (auto* repository =
            App::NeedLoaded<App::RepositorySlot::SeasonPass>(OWNER, "InjectSeasonPassUserData"))
        repository->InjectSeasonPassUserData(data, didReset);
    // Set before the events so that a listener can already start a claim or a skip from them.
    // Exactly one of the two events is raised: a reset is not also reported as an update.
    IsSeasonPassInitialized = true;
    if (didReset)
        KExtensions::Raise(OnSeasonPassDataResetEvent, this);
    else
        KExtensions::Raise(OnSeasonPassDataUpdatedEvent, this);
}

// --- init ---

void SeasonPassManager::RequestCommand_SeasonPassAction_InitPlayerSeasonPassData() {
    Log::Info("{0}: RequestCommand_SeasonPassAction_InitPlayerSeasonPassData", OWNER);
    auto* command = Backend::Command<Backend::PFC_InitPlayerSeasonPassData>();
    // Ends without an event and leaves IsSeasonPassInitialized as it was, so claims and skips stay
    // refused if they were refused before.
    if (command == nullptr)
        return Core::Missing(OWNER, "RequestCommand_SeasonPassAction_InitPlayerSeasonPassData",
                             "PFC_InitPlayerSeasonPassData");
    command->Send(
        {}, this, [this](const InitReply& reply) { OnRequestSuccess_InitPlayerSeasonPassData(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_InitPlayerSeasonPassData(error); });
}

void SeasonPassManager::OnRequestSuccess_InitPlayerSeasonPassData(const InitReply& reply) {
    // A refused request leaves the current record alone: nothing is injected and no data event is
    // raised.
    if (reply.Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
    // A reply without data counts as no reset. It is still injected, with a null record, and so
    // still marks the pass as initialized.
    const bool didReset = reply.Data && reply.Data->DidReset;
    InjectSeasonPassUserData(
        reply.Data && reply.Data->SeasonPassUserData ? &*reply.Data->SeasonPassUserData : nullptr, didReset);
    // After a reset no reminder is tried from here. Otherwise the reminder is tried as soon as the
    // record is in; its own flag keeps this call and the lobby start-up step from showing it
    // twice.
    if (didReset)
        Log::Info("{0}: OnRequestSuccess_InitPlayerSeasonPassData: DidReset: {1}", OWNER, didReset);
    else
        ShowSeasonPassReminderPopup();
}

void SeasonPassManager::OnRequestFail_InitPlayerSeasonPassData(const Platform::BackendError& error) {
    Log::Info("{0}: OnRequestFail_InitPlayerSeasonPassData: {1}", OWNER, error.ErrorMessage);
}

// --- tier skip ---

void SeasonPassManager::RequestCommand_SeasonPassAction_PurchaseSeasonPassTier() {
    // Refused before the overlay event, because no outcome event follows that could take the
    // overlay down again.
    if (!IsSeasonPassInitialized) {
        Log::Info(
            "{0}: RequestCommand_SeasonPassAction_PurchaseSeasonPassTier: IsSeasonPassInitialized: {1} - "
            "Return!",
            OWNER, IsSeasonPassInitialized);
        return;
    }
    // From here on each path ends in a skip-failed or skip-succeeded event, which is what tells
    // the menu that the waiting is over. A new early return must raise one of them too.
    KExtensions::Raise(OnSeasonPassMenuOverlayRequestedEvent, this);
    auto* command = Backend::Command<Backend::PFC_PurchaseSeasonPassTier>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_SeasonPassAction_PurchaseSeasonPassTier",
                      "PFC_PurchaseSeasonPassTier");
        KExtensions::Raise(OnSeasonPassTierSkipFailedEvent, this);
        return;
    }
    // Spends gems: one try.
    command->SendOnce(
        {}, this, [this](const SkipReply& reply) { OnRequestSuccess_PurchaseSeasonPassTier(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_PurchaseSeasonPassTier(error); });
}

void SeasonPassManager::OnRequestSuccess_PurchaseSeasonPassTier(const SkipReply& reply) {
    if (reply.Status == Backend::PFCommandResponseState::Fail || !reply.Data) {
        KExtensions::Raise(OnSeasonPassTierSkipFailedEvent, this);
        return;
    }
    // The gem balance comes from the reply and is set before the reset check, so it is right even
    // when the season turned over and the skip is reported as failed.
    if (auto* currency =
            App::Need<App::AppManagerSlot::Currency>(OWNER, "OnRequestSuccess_PurchaseSeasonPassTier"))
        currency->UpdateGem(reply.Data->RemainingGem);
    InjectSeasonPassUserData(reply.Data->SeasonPassUserData ? &*reply.Data->SeasonPassUserData : nullptr,
                             reply.Data->DidReset);
    // The season changed under the request, so the tier the player wanted to skip is gone.
    // Listeners first get the data-reset event from the injection and then the failure.
    if (reply.Data->DidReset) {
        Log::Info("{0}: OnRequestSuccess_PurchaseSeasonPassTier: DidReset: {1}", OWNER, true);
        KExtensions::Raise(OnSeasonPassTierSkipFailedEvent, this);
        return;
    }
    KExtensions::Raise(OnSeasonPassTierSkipSucceededEvent, this,
                       SeasonPassTierSkipSuccessEventArgs(reply.Data->TierId));
}

void SeasonPassManager::OnRequestFail_PurchaseSeasonPassTier(const Platform::BackendError& error) {
    Log::Info("{0}: OnRequestFail_PurchaseSeasonPassTier: {1}", OWNER, error.ErrorMessage);
    KExtensions::Raise(OnSeasonPassTierSkipFailedEvent, this);
}

// --- claims ---

void SeasonPassManager::RequestCommand_SeasonPassAction_ClaimTierReward(int tierId, bool isPremium) {
    if (!IsSeasonPassInitialized) {
        Log::Info(
            "{0}: RequestCommand_SeasonPassAction_ClaimTierReward: IsSeasonPassInitialized: {1} - Return!",
            OWNER, IsSeasonPassInitialized);
        return;
    }
    // Guards the time between request and reply only. The flag drops before the currency grant is
    // sent, so it does not tell whether a grant is still out; _grant.Pending() does.
    if (_isClaimRequestSent) {
        Log::Info("{0}: RequestCommand_SeasonPassAction_ClaimTierReward: IsClaimRequestSent: {1} - Return!",
                  OWNER, _isClaimRequestSent);
        return;
    }
    _isClaimRequestSent = true;
    KExtensions::Raise(OnSeasonPassMenuOverlayRequestedEvent, this);
    // Holds the requested tier and track until the reply, which replaces them with its own values.
    _cachedClaimedTierId = tierId;
    _cachedClaimedIsRewardPremium = isPremium;
    auto* command = Backend::Command<Backend::PFC_ClaimTierReward>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_SeasonPassAction_ClaimTierReward", "PFC_ClaimTierReward");
        // Takes the ordinary failure path with an empty error, so the flag and the cached tier are
        // cleared and the overlay raised above gets its failed event.
        OnRequestFail_ClaimTierReward(Platform::BackendError{});
        return;
    }
    Contracts::ClaimTierReward::Request request;
    request.TierId = tierId;
    request.IsPremium = isPremium;
    // One try, as for the tier skip, because a claim changes what the player owns.
    command->SendOnce(
        request, this, [this](const ClaimReply& reply) { OnRequestSuccess_ClaimTierReward(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_ClaimTierReward(error); });
}

void SeasonPassManager::OnRequestSuccess_ClaimTierReward(const ClaimReply& reply) {
    if (reply.Status == Backend::PFCommandResponseState::Fail || !reply.Data) {
        // The request flag is cleared before the event: a listener that claims again from it would
        // otherwise be refused.
        _cachedClaimedTierId = 0;
        _cachedClaimedIsRewardPremium = false;
        _isClaimRequestSent = false;
        KExtensions::Raise(OnSeasonPassTierRewardClaimFailedEvent, this);
        return;
    }
    const Contracts::ClaimTierReward::Reply& data = *reply.Data;
    // Injected before the analytics below, so that the current tier is read from the record as it
    // stands after the claim.
    InjectSeasonPassUserData(data.SeasonPassUserData ? &*data.SeasonPassUserData : nullptr, data.DidReset);
    if (data.DidReset) {
        _cachedClaimedTierId = 0;
        _cachedClaimedIsRewardPremium = false;
        _isClaimRequestSent = false;
        Log::Info("{0}: OnRequestSuccess_ClaimTierReward: DidReset: {1}", OWNER, true);
        KExtensions::Raise(OnSeasonPassTierRewardClaimFailedEvent, this);
        return;
    }
    Analytics::FirebaseAnalyticEventData_SeasonPassRewardClaimed event;
    event.RewardClaimedTier = data.TierId;
    event.RewardType = data.IsPremium ? "Premium" : "Free";
    const SeasonPassTierUserData* current = GetCurrentTierUserData();
    // -1 stands for no current tier, which happens without a record or with an empty tier list.
    event.CurrentTier = current != nullptr ? current->Id : -1;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "OnRequestSuccess_ClaimTierReward"))
        firebase->SeasonPassRewardClaimed(event);

    // The tier and track the reply names, not the requested ones, choose the rewards and go into
    // the success event.
    _cachedClaimedTierId = data.TierId;
    _cachedClaimedIsRewardPremium = data.IsPremium;
    // The flag is turned round here: the reply says premium, while GetRewardDataList asks whether
    // the free track is wanted.
    const Data::SeasonPassTierRewardConfigList* rewards = GetRewardDataList(data.TierId, !data.IsPremium);
    static const Data::SeasonPassTierRewardConfigList NONE;
    // Cleared before the hand-over: a claim without a grant ends inside it, and a view may
    // claim the next tier from the success event.
    _isClaimRequestSent = false;
    // A tier with no reward list still passes through with an empty one, so the claim ends by the
    // grant's outcome like any other.
    GiveSeasonPassRewards(rewards != nullptr ? *rewards : NONE);
}

void SeasonPassManager::OnRequestFail_ClaimTierReward(const Platform::BackendError& error) {
    Log::Info("{0}: OnRequestFail_ClaimTierReward: {1}", OWNER, error.ErrorMessage);
    _cachedClaimedTierId = 0;
    _cachedClaimedIsRewardPremium = false;
    _isClaimRequestSent = false;
    KExtensions::Raise(OnSeasonPassTierRewardClaimFailedEvent, this);
}

// --- handing rewards over ---

void SeasonPassManager::GiveSeasonPassRewards(const Data::SeasonPassTierRewardConfigList& rewards) {
    // Currency from tier rewards and from boxes is gathered here and sent as one grant at the end,
    // so the whole claim has a single outcome.
    std::vector<GrantVirtualCurrencyRewardRequestData> lines;
    std::vector<Data::CardData> cards;
    for (const auto& reward : rewards) {
        if (reward == nullptr) continue;
        switch (reward->Type) {
            case SeasonPassTierRewardType::GM:
                AddLine(lines, "GM", reward->Amount);
                break;
            case SeasonPassTierRewardType::GO:
                AddLine(lines, "GO", reward->Amount);
                break;
            case SeasonPassTierRewardType::Card: {
                const auto* card =
                    dynamic_cast<const Data::SeasonPassTierCardRewardConfigData*>(reward.get());
                if (card == nullptr) break;
                _cachedTierRewardCardRarity = card->Rarity;
                // Candidates need the reward's rarity and an unlock level no higher than the
                // player's. At level 7 a card unlocking at 7 can be drawn, one unlocking at 8
                // cannot.
                std::vector<Common::CardId> eligible;
                if (auto* manager = App::Need<App::AppManagerSlot::Card>(OWNER, "GiveSeasonPassRewards")) {
                    const int level = Helpers::PlayerLevel::Current();
                    for (const auto& config : manager->CardConfigDataList())
                        if (config && config->Rarity == card->Rarity && config->UnlockLevel <= level)
                            eligible.push_back(config->Id);
                }
                // No card of that rarity is open at the player's level: nothing to draw.
                if (eligible.empty()) {
                    Log::Warning(
                        "[{0}] - GiveSeasonPassRewards: no card of rarity {1} to draw; reward {2} skipped",
                        OWNER, Platform::EnumName(card->Rarity), card->Id);
                    break;
                }
                for (int i = 0; i < card->Amount; ++i) {
                    // Each draw is independent, so a card can come up again: an Amount of 5 over
                    // three eligible cards gives at most three entries whose counts add up to 5.
                    // The empty check above must stay ahead of this, since the index needs at
                    // least one candidate.
                    const Common::CardId id =
                        eligible[Platform::Random::Shared().Range(0, static_cast<int>(eligible.size()))];
                    AddCard(cards, id, 1);
                    // Created only on a real draw, so a filled optional means there are cards to
                    // show. A skipped reward leaves it unset and no card popup follows.
                    if (!_cachedTierRewardCardList) _cachedTierRewardCardList.emplace();
                    AddCard(*_cachedTierRewardCardList, id, 1);
                }
                break;
            }
            case SeasonPassTierRewardType::Box: {
                const auto* box = dynamic_cast<const Data::SeasonPassTierBoxRewardConfigData*>(reward.get());
                auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveSeasonPassRewards");
                if (box == nullptr || boxes == nullptr) break;
                // The roll needs the box's configuration; without it the box is left out.
                if (boxes->GetDefaultBoxConfigData(box->BoxId) == nullptr) {
                    Log::Warning("[{0}] - GiveSeasonPassRewards: box {1} has no box configuration; skipped",
                                 OWNER, box->BoxId);
                    break;
                }
                // Rolled once and kept. The player receives this content now and the box popup is
                // later built from the same content, so a second roll would show something else
                // than was given.
                Data::BoxRewardContent content = boxes->GetDefaultBoxRewardContents(box->BoxId);
                for (const Data::BoxCurrencyRewardData& each : content.CurrencyRewardDataList)
                    AddLine(lines, each.VCType, each.Amount);
                // Box cards are handed to the player with the rest but stay out of
                // _cachedTierRewardCardList, because they are shown with their box and not in the
                // card popup.
                for (const Data::BoxCardRewardData& each : content.CardRewardDataList)
                    AddCard(cards, each.CardId, each.Count);
                // Both lists grow together, since GiveCachedRewards pairs an id with its content
                // by index. The content is moved last because the loops above still read it.
                _cachedTierRewardBoxIdList.push_back(box->BoxId);
                _cachedTierRewardBoxContentList.push_back(std::move(content));
                break;
            }
        }
    }
    // The cards are the player's at once, whatever the grant's outcome.
    if (!cards.empty())
        if (auto* manager = App::Need<App::AppManagerSlot::Card>(OWNER, "GiveSeasonPassRewards"))
            manager->AddCardListToPlayer(cards);
    // Must come last: the claim can end inside this call, and its handlers read the cached cards
    // and boxes filled above.
    _grant.Send(std::move(lines));
}

// The offer is tried only when the claim count allows it, and ShowSeasonPassPopup returns false
// when the store has no product. In both other cases the rewards are handed over right away.
void SeasonPassManager::GrantSucceeded() {
    // With the offer up, the waiting rewards follow when it closes.
    if (AllowShowSeasonPassPopup() && ShowSeasonPassPopup()) {
        if (!_cachedTierRewardCardList && !HasBoxReward())
            KExtensions::Raise(OnSeasonPassTierRewardClaimSucceededEvent, this,
                               SeasonPassTierRewardClaimSuccessEventArgs(_cachedClaimedTierId,
                                                                         _cachedClaimedIsRewardPremium));
        return;
    }
    GiveCachedRewards();
}

void SeasonPassManager::GrantFailed() {
    _cachedClaimedTierId = 0;
    _cachedClaimedIsRewardPremium = false;
    // The waiting cards (already the player's) and boxes are shown at the next hand-over.
    KExtensions::Raise(OnSeasonPassTierRewardClaimFailedEvent, this);
}

bool SeasonPassManager::HasBoxReward() const {
    return !_cachedTierRewardBoxIdList.empty() && !_cachedTierRewardBoxContentList.empty();
}

// Shows what waits, empties the caches and then reports the claim as succeeded. The popups get
// their own copies of the data, so clearing the caches does not affect them.
void SeasonPassManager::GiveCachedRewards() {
    if (_cachedTierRewardCardList) {
        auto data = std::make_shared<SeasonPassCardRewardPopupData>();
        data->CardRarity = _cachedTierRewardCardRarity;
        data->RewardedCardList = *_cachedTierRewardCardList;
        if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "GiveCachedRewards"))
            popups->Show(PopupManager::CreatePopupConfigData(SEASON_PASS_CARD_REWARD_POPUP, data, true));
    }
    if (HasBoxReward()) {
        std::vector<Data::BoxRewardPopupDataContent> entries;
        if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveCachedRewards"))
            for (std::size_t i = 0;
                 i < _cachedTierRewardBoxIdList.size() && i < _cachedTierRewardBoxContentList.size(); ++i)
                entries.push_back({_cachedTierRewardBoxIdList[i],
                                   boxes->CalculateBoxRewards(_cachedTierRewardBoxContentList[i])});
        if (!entries.empty()) Helpers::PopupHelper::ShowBoxRewardPopup(entries);
    }
    _cachedTierRewardBoxIdList.clear();
    _cachedTierRewardBoxContentList.clear();
    _cachedTierRewardCardRarity = Common::CardRarity::Common;
    _cachedTierRewardCardList.reset();
    // The values are copied and the fields cleared before the event is raised. A view may claim
    // the next tier from that event, and clearing afterwards would wipe the tier that new claim
    // has just stored.
    const SeasonPassTierRewardClaimSuccessEventArgs args(_cachedClaimedTierId, _cachedClaimedIsRewardPremium);
    _cachedClaimedTierId = 0;
    _cachedClaimedIsRewardPremium = false;
    KExtensions::Raise(OnSeasonPassTierRewardClaimSucceededEvent, this, args);
}

bool SeasonPassManager::HasCardOrBoxReward() const {
    return _cachedTierRewardCardList.has_value() || HasBoxReward();
}

bool SeasonPassManager::CheckProcessPurchaseState() const {
    // Without a purchase manager no purchase can be running, so the rewards are not held back.
    const auto* purchase = App::FindAs<App::AppManagerSlot::Purchase, IPurchases>();
    return purchase == nullptr || !purchase->ProcessingPurchase();
}

// While the grant is out the rewards wait for its outcome: a refusal's error popup hides every
// popup first, and the claim it fails must not be reported as succeeded.
void SeasonPassManager::OnPopupHidden(Core::KEventSender, const OnPopupHideEventArgs& e) {
    // Only the closing of the offer counts, not that of other popups. If it closes while a
    // purchase is being processed, the rewards stay cached; a later hide-all can still release
    // them.
    if (e.PopupName == SEASON_PASS_POPUP && !_grant.Pending() && CheckProcessPurchaseState())
        GiveCachedRewards();
}

void SeasonPassManager::OnAllPopupsHidden(Core::KEventSender, const OnHideAllPopupEventArgs&) {
    // The check for waiting cards or boxes matters because popups are hidden together for many
    // reasons. Without it each of those would raise a claim-succeeded event with no claim behind
    // it.
    if (HasCardOrBoxReward() && !_grant.Pending()) GiveCachedRewards();
}

// --- queries ---

SeasonPassTierUserData* SeasonPassManager::GetCurrentTierUserData() const {
    Data::SeasonPassUserData* record = SeasonPassUserData();
    if (record == nullptr || record->TierUserDataList.empty()) return nullptr;
    // Goes by list order: with tiers 1 and 2 completed and 3 open it returns tier 3. When all are
    // completed it returns the last one, so callers that need an open tier must test IsCompleted
    // themselves.
    for (SeasonPassTierUserData& tier : record->TierUserDataList)
        if (!tier.IsCompleted()) return &tier;
    return &record->TierUserDataList.back();
}

SeasonPassTierUserData* SeasonPassManager::GetSeasonPassTierUserData(int tierId) const {
    Data::SeasonPassUserData* record = SeasonPassUserData();
    if (record == nullptr) return nullptr;
    for (SeasonPassTierUserData& tier : record->TierUserDataList)
        if (tier.Id == tierId) return &tier;
    return nullptr;
}

const Data::SeasonPassTierRewardConfigList* SeasonPassManager::GetRewardDataList(int tierId,
                                                                                 bool isFreeReward) const {
    const Data::SeasonPassConfigData* season = SeasonPassConfigData();
    if (season == nullptr) return nullptr;
    // Matched by id, not by position. Null means there is no such tier, while an empty list means
    // the tier has nothing on that track.
    for (const Data::SeasonPassTierConfigData& tier : season->TierDataList)
        if (tier.Id == tierId) return isFreeReward ? &tier.FreeRewardList : &tier.PremiumRewardList;
    return nullptr;
}

bool SeasonPassManager::IsSeasonPassUnlocked() const {
    return Helpers::PlayerLevel::Current() >= SeasonPassUnlockLevel();
}

// Does not look at whether the player owns the premium pass. For the premium track a caller must
// check that itself, as SeasonPassHasClaimableReward does.
bool SeasonPassManager::IsSeasonPassRewardClaimable(int tierId, bool isFree) const {
    const SeasonPassTierUserData* tier = GetSeasonPassTierUserData(tierId);
    const Data::SeasonPassTierRewardConfigList* rewards = GetRewardDataList(tierId, isFree);
    if (tier == nullptr || rewards == nullptr) return false;
    const Data::SeasonPassTierRewardUserData& track =
        isFree ? tier->FreeRewardUserData : tier->PremiumRewardUserData;
    // A track without configured rewards is never claimable, even on a completed tier, so it
    // cannot trigger the reminder.
    return track.State != SeasonPassTierRewardState::Claimed && !rewards->empty() && tier->IsCompleted();
}

bool SeasonPassManager::SeasonPassFreeHasClaimableReward() const {
    const Data::SeasonPassUserData* record = SeasonPassUserData();
    if (record == nullptr) return false;
    return std::any_of(
        record->TierUserDataList.begin(), record->TierUserDataList.end(),
        [&](const SeasonPassTierUserData& tier) { return IsSeasonPassRewardClaimable(tier.Id, true); });
}

bool SeasonPassManager::SeasonPassHasClaimableReward() const {
    const Data::SeasonPassUserData* record = SeasonPassUserData();
    if (record == nullptr) return false;
    // The free track counts for every player; premium rewards count only once the pass is premium.
    if (SeasonPassFreeHasClaimableReward()) return true;
    return record->IsPremium && std::any_of(record->TierUserDataList.begin(), record->TierUserDataList.end(),
                                            [&](const SeasonPassTierUserData& tier) {
                                                return IsSeasonPassRewardClaimable(tier.Id, false);
                                            });
}

bool SeasonPassManager::IsSeasonPassFullyCompleted() const {
    const Data::SeasonPassUserData* record = SeasonPassUserData();
    // Reads the last tier only, which relies on tiers being completed in list order.
    return record != nullptr && !record->TierUserDataList.empty() &&
           record->TierUserDataList.back().IsCompleted();
}

int SeasonPassManager::GetCurrentTierSkipCost() const {
    const SeasonPassTierUserData* tier = GetCurrentTierUserData();
    const Data::SeasonPassConfigData* season = SeasonPassConfigData();
    // 0 also stands for nothing to skip or missing data, not for a free skip. AllowSkipTier
    // therefore tests the tier itself before it compares gems.
    if (tier == nullptr || tier->IsCompleted() || season == nullptr) return 0;
    const Data::SeasonPassTierConfigData* config = nullptr;
    for (const Data::SeasonPassTierConfigData& each : season->TierDataList)
        if (each.Id == tier->Id) {
            config = &each;
            break;
        }
    const auto* settings = Config();
    if (config == nullptr || settings == nullptr) return 0;
    // The stored float widened first: 0.1f is a little above a tenth, so 150 XP cost 16.
    const double cost = static_cast<double>(config->TierRequiredXp - tier->Xp) *
                        static_cast<double>(settings->SeasonPassGemValueOfXp);
    return static_cast<int>(std::ceil(cost));
}

bool SeasonPassManager::AllowSkipTier() const {
    const SeasonPassTierUserData* tier = GetCurrentTierUserData();
    if (tier == nullptr || tier->IsCompleted()) return false;
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowSkipTier");
    return currency != nullptr && currency->AllowBuyWithGem(GetCurrentTierSkipCost());
}

bool SeasonPassManager::AllowShowSeasonPassPopup() const {
    const Data::SeasonPassUserData* record = SeasonPassUserData();
    // The offer is for players who could still buy: the season must be Active, not in its extra
    // duration, and the pass not yet premium.
    if (record == nullptr || record->State != SeasonPassState::Active || record->IsPremium) return false;
    const auto* config = Config();
    if (config == nullptr) return false;
    // Counts claimed free rewards only, including the one just claimed, since the claim's reply
    // was injected before the grant was sent.
    int n = static_cast<int>(std::count_if(record->TierUserDataList.begin(), record->TierUserDataList.end(),
                                           [](const SeasonPassTierUserData& tier) {
                                               return tier.FreeRewardUserData.State ==
                                                      SeasonPassTierRewardState::Claimed;
                                           }));
    // Each pair means: show after every RewardClaimCount claims, PopupShowCount times, then go on
    // to the next pair. With pairs (3, 2) and (5, 1) the offer comes at 3, 6 and 11 claims. For 6
    // the loop takes off 3 and meets 3 again; for 4 it goes 4, 1, -2 and stops. Past the last pair
    // it is not shown any more.
    for (const auto& pair : config->SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList)
        for (int i = 0; i < pair.PopupShowCount; ++i) {
            if (n == pair.RewardClaimCount) return true;
            n -= pair.RewardClaimCount;
            if (n < 0) return false;
        }
    return false;
}

bool SeasonPassManager::ShowSeasonPassPopup() {
    const std::vector<Swishvale::Backend::SeasonPassStoreProductData> products =
        Swishvale::Backend::PlayFabDataStore::GetSeasonPassStoreProductDataList();
    if (products.empty()) return false;
    auto data = std::make_shared<SeasonPassPopupData>();
    data->ProductData = products.front();
    data->ConfigData = SeasonPassConfigData();
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "ShowSeasonPassPopup"))
        popups->Show(PopupManager::CreatePopupConfigData(SEASON_PASS_POPUP, data, false));
    return true;
}

bool SeasonPassManager::AllowShowSeasonPassReminderPopup() const {
    // Only Inactive is ruled out, so the reminder can still appear in the extra duration, when
    // rewards may be waiting.
    const Data::SeasonPassUserData* record = SeasonPassUserData();
    if (!IsSeasonPassInitialized || record == nullptr || record->State == SeasonPassState::Inactive)
        return false;
    if (!IsSeasonPassUnlocked()) return false;
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr || app->ActiveAppState() != App::AppState::Lobby) return false;
    if (Lobby::LobbySceneDataStore::InitialLobbyMenu != Lobby::LobbyMenu::Home) return false;
    // One reminder for the life of this manager: nothing here lowers the flag again, not even a
    // season reset.
    if (_isSeasonPassReminderPopupShowed) return false;
    return record->IsPremium ? SeasonPassHasClaimableReward() : SeasonPassFreeHasClaimableReward();
}

void SeasonPassManager::ShowSeasonPassReminderPopup() {
    if (!AllowShowSeasonPassReminderPopup()) return;
    // Set before the popup is handed over, because it may be queued rather than shown, and a
    // second call in the meantime must not queue another.
    _isSeasonPassReminderPopupShowed = true;
    auto data = std::make_shared<SeasonPassReminderPopupData>();
    data->ConfigData = SeasonPassConfigData();
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(SEASON_PASS_REMINDER_POPUP, data, false));
}

// Records only that the unlock animation ran; the reward's claim state is untouched. An unknown
// tier id is ignored and nothing is saved.
void SeasonPassManager::SeasonPassTierRewardAnimationPlayed(int tierId, bool isFree) {
    SeasonPassTierUserData* tier = GetSeasonPassTierUserData(tierId);
    if (tier == nullptr) return;
    (isFree ? tier->FreeRewardUserData : tier->PremiumRewardUserData).IsUnlockAnimationPlayed = true;
    if (auto* repository =
            App::NeedLoaded<App::RepositorySlot::SeasonPass>(OWNER, "SeasonPassTierRewardAnimationPlayed"))
        repository->Save();
}

// --- the season clock ---

void SeasonPassManager::OnDurationTicked(Core::KEventSender, const Core::KEventArgs&) {
    Data::SeasonPassUserData* record = SeasonPassUserData();
    if (record == nullptr || record->ConfigData == nullptr) return;
    // The state is worked out afresh from the configuration on each tick and compared with the one
    // in the record, so each branch below acts on a change and not on every tick.
    const SeasonPassState state = Data::SeasonPassDataRepository::CalculateState(*record->ConfigData);
    if (!IsSeasonPassInitialized) return;
    if (state == SeasonPassState::Inactive && record->State != SeasonPassState::Inactive) {
        // Lowered before the event and the request, so that later ticks do not ask again and
        // claims or skips are refused until InjectSeasonPassUserData raises it with the new
        // record.
        IsSeasonPassInitialized = false;
        KExtensions::Raise(OnSeasonPassResetRequestedEvent, this);
        RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
        return;
    }
    if (state == SeasonPassState::ExtraDuration && record->State != SeasonPassState::ExtraDuration) {
        // Stored in the record before the event, so listeners read the new state and the next tick
        // finds no difference and raises nothing.
        record->State = SeasonPassState::ExtraDuration;
        KExtensions::Raise(OnSeasonPassStateUpdatedEvent, this);
    }
}

}  // namespace Tessaly::Swishvale::Application::Managers
