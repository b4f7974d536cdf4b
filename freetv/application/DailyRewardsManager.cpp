/*
 * Runs the daily rewards calendar: it starts a new one when the old has ended, opens the next day,
 * offers the popup in the lobby and pays out claimed days. A claim first marks and saves the day,
 * then sends currency through the grant or asks the character manager to open a card pack. The
 * answer comes back by event and either finishes the claim or, through ClaimFailed, puts the day
 * back. The pending claim and the reward caches are shared by these steps and serve one claim at a
 * time. OnRegister has to run before a claim, since it connects the grant's answers.
 */
#include "freetv/application/DailyRewardsManager.h"

#include <algorithm>
#include <cmath>

#include "app/AppController.h"
#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxRewardData.h"
#include "boxes/application/data/TutorialManagerEventArgs.h"
#include "cards/application/CardManager.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KExtensions.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/DailyRewardsPopupData.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/RewardManager.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Data::DailyRewardsDayRewardData;
using Data::DailyRewardsDayRewardState;
using Extensions::KExtensions;
using Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData;
using Platform::DateTime;
using Platform::Log;

namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "DailyRewardsManager";
constexpr const char* DAILY_REWARDS_POPUP = "DailyRewardsPopup";

// The one time source for the date tests, the stored claim date and the remaining days below, so
// these can be compared with one another.
DateTime Now() {
    return Data::DailyRewardsConfigData::RefDateTime();
}

// Merges amounts by currency code: two "GO" entries of 50 and 30 in a box become one line of 80,
// at the place where the code first appeared.
void AddLine(std::vector<GrantVirtualCurrencyRewardRequestData>& lines, const std::string& code, int amount) {
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.VirtualCurrency == code; });
    if (line != lines.end())
        line->Amount += amount;
    else
        lines.push_back({code, amount});
}

// Tutorial records that are not there yet count as not complete, which keeps the popup from being
// forced open.
bool BoxTutorialComplete() {
    const auto* tutorial = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>();
    const auto* collection = tutorial != nullptr ? tutorial->DataCollection() : nullptr;
    return collection != nullptr && collection->TutorialData.BoxPartData &&
           collection->TutorialData.BoxPartData->State == Data::TutorialPartState::Complete;
}

// The start-up functions look the manager up when they run rather than keep a pointer from
// registration, and do nothing when there is none.
DailyRewardsManager* Self(const char* owner, const char* step) {
    return App::Need<App::AppManagerSlot::DailyRewards>(owner, step);
}

// The lobby's start-up opens the calendar when it may.
void JoinLobbyStartUp() {
    using Steps = Lobby::LobbyStartUpSteps;
    Steps::Table().Register(
        Steps::FORCE_DAILY_REWARDS_POPUP,
        [] {
            auto* daily = Self(Steps::OWNER, "AllowForceDailyRewardsPopup");
            return daily != nullptr && daily->AllowForceDailyRewardsPopup();
        },
        [] {
            if (auto* daily = Self(Steps::OWNER, "ShowDailyRewardsPopup")) daily->ShowDailyRewardsPopup();
        });
}

}  // namespace

// --- life cycle ---

void DailyRewardsManager::OnBuild() {
    JoinLobbyStartUp();
}

void DailyRewardsManager::OnBegin() {
    // The caches belong to a single claim, so leftovers are dropped before the calendar is brought
    // up to date.
    _cachedRewardBoxIdList.clear();
    _cachedRewardBoxContentList.clear();
    _cachedRewardCardList.clear();
    Init();
}

void DailyRewardsManager::Init() {
    // The reset comes first because an ended calendar never opens a day. After a reset that opened
    // a day, the second test finds it Available and does nothing; on a running calendar it is the
    // second test that opens the next day.
    if (AllowResetDailyRewards()) ResetDailyRewards();
    if (AllowDailyRewardsSetFirstLockedToAvailable()) DailyRewardsSetFirstLockedToAvailable();
}

void DailyRewardsManager::OnRegister() {
    // Clearing first keeps a repeated registration from handling the same event twice.
    _subscriptions.Clear();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &DailyRewardsManager::OnDurationManagerTimerTicked);
    if (auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "OnRegister"))
        _subscriptions.Add(tutorial->OnTutorialPartFinishedEvent, this,
                           &DailyRewardsManager::OnTutorialPartFinished);
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "OnRegister"))
        _grant.Listen(_subscriptions, this, *reward);
}

void DailyRewardsManager::OnUnRegister() {
    _subscriptions.Clear();
    // The pack answers have a set of their own, so a pack claim can drop them without losing the
    // timer, tutorial and grant subscriptions.
    _packSubscriptions.Clear();
}

void DailyRewardsManager::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // A tick looks only for the end of the calendar; it does not open the next day of a running
    // one.
    if (AllowResetDailyRewards()) ResetDailyRewards();
}

void DailyRewardsManager::OnTutorialPartFinished(Core::KEventSender, const TutorialPartFinishedEventArgs& e) {
    // AllowForceDailyRewardsPopup reads the stored tutorial state, so the popup opens here only if
    // the box part is already marked Complete when the event arrives.
    if (e.PartId == Common::TutorialPartId::Box && AllowForceDailyRewardsPopup()) ShowDailyRewardsPopup();
}

// --- records ---

Data::DailyRewardsDataRepository* DailyRewardsManager::Repository(const char* step) const {
    return App::NeedLoaded<App::RepositorySlot::DailyRewards>(OWNER, step);
}

void DailyRewardsManager::Save(const char* step) const {
    if (auto* repository = Repository(step)) repository->Save();
}

// The pointer leads into the repository's own collection: a change made through it changes the
// record but is kept only after Save. It is null while there is no repository or collection, and
// callers have to test for that.
Data::DailyRewardsData* DailyRewardsManager::DailyRewardsData() const {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyRewards>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->DailyRewardsData : nullptr;
}

const Data::DailyRewardsConfigData* DailyRewardsManager::DailyRewardsConfigData() const {
    auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyRewardsConfig>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->DailyRewardsConfigData : nullptr;
}

// --- queries ---

bool DailyRewardsManager::IsDailyRewardsAvailable() const {
    const Data::DailyRewardsData* calendar = DailyRewardsData();
    // An end date equal to the current time counts as ended, so with a record present exactly one
    // of this test and AllowResetDailyRewards holds. Without a record both are false.
    return calendar != nullptr && calendar->EndDate > Now();
}

bool DailyRewardsManager::AllowResetDailyRewards() const {
    const Data::DailyRewardsData* calendar = DailyRewardsData();
    return calendar != nullptr && calendar->EndDate <= Now();
}

bool DailyRewardsManager::AllowDailyRewardsSetFirstLockedToAvailable() const {
    if (!IsDailyRewardsAvailable()) return false;
    // The test above has already shown that the record exists, so the pointer can be dereferenced.
    const Data::DailyRewardsData& calendar = *DailyRewardsData();
    // Day boundaries fall every 24 hours after the start, not at midnight.
    const std::int64_t wholeDays = (Now().Ticks() - calendar.StartDate.Ticks()) / DateTime::TICKS_PER_DAY;
    // With a start on the 1st at 10:00 and the time now the 3rd at 09:00, 47 hours have passed,
    // which is one whole day, so the current reward day began on the 2nd at 10:00.
    const DateTime today = calendar.StartDate.AddTicks(wholeDays * DateTime::TICKS_PER_DAY);
    // A claim at or after that moment uses up the current day. In the example, a claim on the 2nd
    // at 09:30 still lets a day open, and one at 11:00 does not.
    if (!(calendar.LastRewardClaimedDate < today)) return false;
    // An unclaimed open day blocks the next one, so at most one day opens at a time and missed
    // days do not pile up.
    return std::none_of(calendar.DayRewardDataList.begin(), calendar.DayRewardDataList.end(),
                        [](const auto& d) { return d.State == DailyRewardsDayRewardState::Available; });
}

bool DailyRewardsManager::AllowClaimDailyRewardsDayReward(const std::string& id) const {
    if (!IsDailyRewardsAvailable()) return false;
    const Data::DailyRewardsData& calendar = *DailyRewardsData();
    // An unknown id, or a day that is locked or already claimed, gives false.
    return std::any_of(
        calendar.DayRewardDataList.begin(), calendar.DayRewardDataList.end(),
        [&](const auto& d) { return d.Id == id && d.State == DailyRewardsDayRewardState::Available; });
}

bool DailyRewardsManager::AllowForceDailyRewardsPopup() const {
    // The popup is forced only in the lobby with Home as its initial menu, after the box tutorial,
    // while the calendar runs and a day is waiting. If the days are all locked or claimed, it
    // stays closed.
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr || app->ActiveAppState() != App::AppState::Lobby) return false;
    if (Lobby::LobbySceneDataStore::InitialLobbyMenu != Lobby::LobbyMenu::Home) return false;
    if (!BoxTutorialComplete() || !IsDailyRewardsAvailable()) return false;
    const Data::DailyRewardsData& calendar = *DailyRewardsData();
    return std::any_of(calendar.DayRewardDataList.begin(), calendar.DayRewardDataList.end(),
                       [](const auto& d) { return d.State == DailyRewardsDayRewardState::Available; });
}

// --- commands ---

void DailyRewardsManager::ResetDailyRewards() {
    Log::Info("{0}: ResetDailyRewards", OWNER);
    auto* repository = Repository("ResetDailyRewards");
    if (repository == nullptr) return;
    repository->ResetDailyRewards();
    repository->Save();
    // A new calendar may open its first day at once. This runs before the event, so listeners see
    // the calendar with that day already open.
    if (AllowDailyRewardsSetFirstLockedToAvailable()) DailyRewardsSetFirstLockedToAvailable();
    KExtensions::Raise(OnDailyRewardsResetEvent, this);
}

void DailyRewardsManager::DailyRewardsSetFirstLockedToAvailable() {
    Data::DailyRewardsData* calendar = DailyRewardsData();
    if (calendar == nullptr) return;
    // The list order is the order in which days open: the first locked entry is taken, whatever
    // its id. With none left, nothing changes and nothing is saved.
    auto locked = std::find_if(calendar->DayRewardDataList.begin(), calendar->DayRewardDataList.end(),
                               [](const auto& d) { return d.State == DailyRewardsDayRewardState::Locked; });
    if (locked == calendar->DayRewardDataList.end()) return;
    locked->State = DailyRewardsDayRewardState::Available;
    Save("DailyRewardsSetFirstLockedToAvailable");
}

void DailyRewardsManager::ShowDailyRewardsPopup() {
    auto data = std::make_shared<Data::DailyRewardsPopupData>();
    // The popup data takes the pointer to the record, which is null when no record is loaded.
    data->DailyRewardsData = DailyRewardsData();
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(DAILY_REWARDS_POPUP, data, true));
}

void DailyRewardsManager::ClaimDailyRewardsDayReward(const std::string& id) {
    Data::DailyRewardsData* calendar = DailyRewardsData();
    if (calendar == nullptr) return;
    auto day = std::find_if(calendar->DayRewardDataList.begin(), calendar->DayRewardDataList.end(),
                            [&](const auto& d) { return d.Id == id; });
    if (day == calendar->DayRewardDataList.end()) {
        Log::Warning("[{0}] - ClaimDailyRewardsDayReward: no day {1}; refused", OWNER, id);
        return;
    }
    // One claim at a time: the caches and the grant's ticket are the manager's one set.
    if (_claim) {
        Log::Info("[{0}] - ClaimDailyRewardsDayReward: a claim waits for its answer; day {1} refused", OWNER,
                  id);
        return;
    }
    // A day that lost its config (no longer configured) has nothing to give until the next reset.
    if (day->ConfigData == nullptr) {
        Log::Warning("[{0}] - ClaimDailyRewardsDayReward: day {1} has no configuration; refused", OWNER, id);
        return;
    }
    // The old claim date is noted before the lines below overwrite it, because ClaimFailed needs
    // it to undo them. The claim must also be set before the reward is requested, since that step
    // can fail at once and call ClaimFailed.
    _claim = PendingClaim{day->Id, calendar->LastRewardClaimedDate};
    day->State = DailyRewardsDayRewardState::Claimed;
    calendar->LastRewardClaimedDate = Now();
    // The day is stored as claimed before any answer is known; a failure writes it back.
    Save("ClaimDailyRewardsDayReward");
    GiveDailyRewardsDayReward(*day->ConfigData);
}

void DailyRewardsManager::GiveDailyRewardsDayReward(const Data::DailyRewardsDayRewardConfigData& day) {
    std::vector<GrantVirtualCurrencyRewardRequestData> lines;
    std::vector<Data::CardData> cards;
    // The concrete type of the day's configuration picks the path. Currency and box days fill the
    // lines and cards and end in the grant at the bottom, while a pack day leaves early and waits
    // for the character manager.
    if (const auto* currency = dynamic_cast<const Data::DailyRewardsDayCurrencyRewardConfigData*>(&day)) {
        if (currency->VCType == Data::DailyRewardsCurrencyRewardType::GM)
            lines.push_back({"GM", day.Amount});
        else if (currency->VCType == Data::DailyRewardsCurrencyRewardType::GO)
            lines.push_back({"GO", day.Amount});
    } else if (const auto* box = dynamic_cast<const Data::DailyRewardsDayBoxRewardConfigData*>(&day)) {
        auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveDailyRewardsDayReward");
        if (boxes != nullptr && boxes->GetDefaultBoxConfigData(box->BoxId) != nullptr) {
            Data::BoxRewardContent content = boxes->GetDefaultBoxRewardContents(box->BoxId);
            // The box's currencies go into the grant and its cards into the card list. The content
            // itself is moved into the cache only after both loops have read it.
            for (const Data::BoxCurrencyRewardData& each : content.CurrencyRewardDataList)
                AddLine(lines, each.VCType, each.Amount);
            for (const Data::BoxCardRewardData& each : content.CardRewardDataList)
                cards.push_back({each.CardId, each.Count});
            // The id and its content are added together, so equal indexes belong to the same box
            // when GiveCachedBoxRewards pairs them.
            _cachedRewardBoxIdList.push_back(box->BoxId);
            _cachedRewardBoxContentList.push_back(std::move(content));
        } else if (boxes != nullptr) {
            Log::Warning("[{0}] - GiveDailyRewardsDayReward: box {1} has no box configuration", OWNER,
                         box->BoxId);
        }
    } else if (const auto* pack =
                   dynamic_cast<const Data::DailyRewardsDayCharacterCardPackRewardConfigData*>(&day)) {
        // Old pack subscriptions go first, so that one answer is not handled twice.
        _packSubscriptions.Clear();
        auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "GiveDailyRewardsDayReward");
        // With no manager there will be no answer event, so the claim is undone here instead of
        // blocking later claims.
        if (characters == nullptr) return ClaimFailed();
        _packSubscriptions.Add(characters->OnOpenCardPackSucceededEvent, this,
                               &DailyRewardsManager::OnOpenCardPackSucceeded);
        _packSubscriptions.Add(characters->OnOpenCardPackFailedEvent, this,
                               &DailyRewardsManager::OnOpenCardPackFailed);
        // The request follows both subscriptions, so an answer raised during the call is caught
        // too.
        characters->RequestCommand_OpenCardPack(pack->PackId);
        return;
    }
    std::string summary = std::string(OWNER) + ": GiveDailyRewardsDayReward: CalculatedRewards:\n";
    for (const auto& line : lines)
        summary += "Currency: " + line.VirtualCurrency + " - Amount: " + std::to_string(line.Amount) + "\n";
    for (const auto& card : cards)
        summary += "Card: " + std::string(Platform::EnumName(card.CardId)) +
                   " - Amount: " + std::to_string(card.Count) + "\n";
    Log::Info("{0}", summary);
    // The cards go with the grant: a failed claim gives none of the day's reward.
    _cachedRewardCardList = std::move(cards);
    // The card cache is filled before sending because OnGrantSucceeded reads it, even if the
    // answer comes during this call.
    _grant.Send(std::move(lines));
}

void DailyRewardsManager::SendClaimedAnalytics() const {
    Analytics::FirebaseAnalyticEventData_DailyRewardsClaimed claimed;
    // Without a level manager the event still goes out, with the level at its default.
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "DailyRewardsClaimed"))
        claimed.Level = level->Level();
    if (const Data::DailyRewardsData* calendar = DailyRewardsData()) {
        // The last claimed day in list order wins, so Tier names the furthest claimed day. The day
        // being claimed is included because it was marked before the request.
        for (const DailyRewardsDayRewardData& day : calendar->DayRewardDataList)
            if (day.State == DailyRewardsDayRewardState::Claimed) claimed.Tier = day.Id;
        // Rounded to the nearest whole day, halves to the even one.
        claimed.RemainingDay =
            static_cast<int>(std::nearbyint(calendar->EndDate.SecondsSince(Now()) / 86400.0));
    }
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "DailyRewardsClaimed"))
        firebase->DailyRewardsClaimed(claimed);
}

void DailyRewardsManager::OnGrantSucceeded() {
    // An answer with no pending claim is ignored, so a repeated one cannot add the cards again.
    if (!_claim) return;
    _claim.reset();
    // The cards are taken out of the member before use, and the clear leaves it definitely empty,
    // which a move alone does not promise.
    const std::vector<Data::CardData> cards = std::move(_cachedRewardCardList);
    _cachedRewardCardList.clear();
    if (!cards.empty())
        if (auto* manager =
                App::Need<App::AppManagerSlot::Card>(OWNER, "OnGrantVirtualCurrencyRequestSucceeded"))
            manager->AddCardListToPlayer(cards);
    SendClaimedAnalytics();
    // The box path raises the success event itself, after showing its popup, so returning here
    // keeps it to one event per claim.
    if (!_cachedRewardBoxIdList.empty() && !_cachedRewardBoxContentList.empty())
        return GiveCachedBoxRewards();
    _cachedRewardBoxIdList.clear();
    _cachedRewardBoxContentList.clear();
    KExtensions::Raise(OnDailyRewardsDayRewardClaimSucceededEvent, this);
}

void DailyRewardsManager::GiveCachedBoxRewards() {
    std::vector<Data::BoxRewardPopupDataContent> entries;
    // The lookup guards the whole loop: without a box manager there are no entries and no popup,
    // but success is still reported because the grant has already gone through.
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GiveCachedBoxRewards"))
        for (std::size_t i = 0; i < _cachedRewardBoxContentList.size() && i < _cachedRewardBoxIdList.size();
             ++i)
            entries.push_back(
                {_cachedRewardBoxIdList[i], boxes->CalculateBoxRewards(_cachedRewardBoxContentList[i])});
    if (!entries.empty()) Helpers::PopupHelper::ShowBoxRewardPopupForced(entries);
    // The caches are emptied before the event, since a listener may start the next claim right
    // away and fill them again.
    _cachedRewardBoxIdList.clear();
    _cachedRewardBoxContentList.clear();
    KExtensions::Raise(OnDailyRewardsDayRewardClaimSucceededEvent, this);
}

void DailyRewardsManager::OnGrantFailed() {
    // ClaimFailed raises its event even without a pending claim, so the test has to be made here.
    if (!_claim) return;
    ClaimFailed();
}

void DailyRewardsManager::OnOpenCardPackSucceeded(Core::KEventSender,
                                                  const OpenCardPackSucceededEventArgs& e) {
    // Either answer ends the wait, so both pack subscriptions are dropped before anything else.
    // Packs opened elsewhere later do not reach this manager.
    _packSubscriptions.Clear();
    if (!_claim) return;
    _claim.reset();
    SendClaimedAnalytics();
    // The pack's content comes from the event, not from the caches, and is only shown here, not
    // added to the player's cards.
    Helpers::PopupHelper::ShowCharacterCardPackPopupForced(e.CharacterCardPackRewardContent,
                                                           e.CharacterCardPackConfigData.Rarity);
    KExtensions::Raise(OnDailyRewardsDayRewardClaimSucceededEvent, this);
}

void DailyRewardsManager::OnOpenCardPackFailed(Core::KEventSender, const Core::KEventArgs&) {
    _packSubscriptions.Clear();
    // A failure that arrives after the claim has ended raises no event.
    if (_claim) ClaimFailed();
}

// Nothing was paid: the day goes back to Available with the claim date it had.
void DailyRewardsManager::ClaimFailed() {
    if (_claim)
        if (Data::DailyRewardsData* calendar = DailyRewardsData()) {
            for (DailyRewardsDayRewardData& day : calendar->DayRewardDataList)
                if (day.Id == _claim->DayId) day.State = DailyRewardsDayRewardState::Available;
            // Putting the old date back matters as much as the state: otherwise the record would
            // show a claim for the current day although nothing was given.
            calendar->LastRewardClaimedDate = _claim->PreviousClaimDate;
            Save("OnDailyRewardsDayRewardClaimFailed");
        }
    // The claim is released only after its id and date have been used, but before the event, so a
    // listener can try the same day again.
    _claim.reset();
    _cachedRewardBoxIdList.clear();
    _cachedRewardBoxContentList.clear();
    _cachedRewardCardList.clear();
    KExtensions::Raise(OnDailyRewardsDayRewardClaimFailedEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Managers
