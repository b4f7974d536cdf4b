/*
 * Keeps the client's view of the blacktop tournaments. It requests the player's data at the start,
 * and again from the timer tick once the period or the running court has ended; replies go into
 * the blacktop repository, and the queries read that store together with the config. Requests end
 * in a succeeded or failed event for the listeners. Until data is there the queries answer with
 * null, false, an empty list or the minimum date. One flag keeps a second initialize from being
 * sent while one is pending, another records that an initialize has succeeded.
 */
#include "events/application/BlacktopManager.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "common/IncreaseTaskProgressData.h"
#include "events/application/data/BlacktopConfigDataRepository.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "events/presentation/blacktop/BlacktopLastTournamentRewardsPopup.h"
#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "passes/application/TasksManager.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticService.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Extensions::KExtensions;
using Platform::DateTime;
using Platform::Log;

constexpr const char* OWNER = "BlacktopManager";

// A command can be answered and still carry a Fail status. That arrives in the success callback,
// so the success handlers test for it first; the error callback covers requests that failed
// outright.
template <typename TReply>
bool IsFail(const TReply& reply) {
    return reply.Status == Backend::PFCommandResponseState::Fail;
}

// The result points into the caller's list, so it is valid only while that list is unchanged. The
// first match wins, and null means the court has no entry.
const Data::BlacktopCourtData* FirstOf(const std::vector<Data::BlacktopCourtData>& list,
                                       const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Data::BlacktopCourtData& c) { return c.CourtId == id; });
    return it != list.end() ? &*it : nullptr;
}

// The manager of the live container at the moment a row runs.
BlacktopManager* Self(const char* owner, const char* step) {
    return App::Need<App::AppManagerSlot::Blacktop>(owner, step);
}

}  // namespace

// --- life cycle ---

void BlacktopManager::OnBuild() {
    // The previous period's rewards, once per period, at a lobby's start.
    using Steps = Lobby::LobbyStartUpSteps;
    // The first function decides whether the step runs, the second runs it. Neither captures this
    // manager: both look it up when called, so the table holds no pointer to an instance that may
    // have been replaced.
    Steps::Table().Register(
        Steps::BLACKTOP_LAST_TOURNAMENT_REWARDS_POPUP,
        [] {
            auto* blacktop = Self(Steps::OWNER, "AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime");
            return blacktop != nullptr &&
                   blacktop->AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime();
        },
        [] {
            if (auto* blacktop = Self(Steps::OWNER, "ShowBlacktopLastTournamentRewardsPopup"))
                blacktop->ShowBlacktopLastTournamentRewardsPopup(true);
        });
}

void BlacktopManager::OnBegin() {
    RequestCommand_Blacktop_Initialize();
}

void BlacktopManager::OnRegister() {
    // Cleared first, so that registering again leaves one tick handler and not two.
    _subscriptions.Clear();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &BlacktopManager::OnDurationManagerTimerTicked);
}

// --- data ---

Data::BlacktopData* BlacktopManager::BlacktopData() const {
    // Gives access to the repository's own data, not a copy, so UpdatePlayerRank and the rewards
    // popup can write through it. Null when the repository or its collection is absent.
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Blacktop>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->BlacktopData : nullptr;
}

// True means the reply was handed to a loaded repository, not that it held data: a null reply is
// passed on as well.
bool BlacktopManager::InjectBlacktopUserData(const Data::BlacktopUserData* reply) {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Blacktop>();
    if (repository == nullptr || repository->DataCollection() == nullptr) return false;
    repository->InjectBlacktopUserData(reply);
    return true;
}

const Data::BlacktopConfigData* BlacktopManager::ConfigData() const {
    const auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BlacktopConfig>();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->BlacktopConfigData : nullptr;
}

// Null until the collection is loaded and its user data is set. The pointer leads into the
// repository, so fetch it again after an inject instead of keeping it.
const Data::BlacktopUserData* BlacktopManager::UserData() const {
    const Data::BlacktopData* data = BlacktopData();
    return data != nullptr && data->UserData ? &*data->UserData : nullptr;
}

// Without a level manager the player counts as level 1, so a requirement of level 1 is still met
// and higher ones are not.
int BlacktopManager::PlayerLevel() {
    const auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    return level != nullptr ? level->Level() : 1;
}

const std::vector<Data::BlacktopCourtConfigData>& BlacktopManager::BlacktopCourtConfigDataList() const {
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<Data::BlacktopCourtConfigData> NONE;
    const Data::BlacktopConfigData* config = ConfigData();
    return config != nullptr ? config->MatchmakingConfigData.CourtConfigDataList : NONE;
}

// --- queries ---

const Data::BlacktopCourtConfigData* BlacktopManager::GetCourtConfigData(const std::string& courtId) const {
    // Null for an id that the config does not list. Entries from an earlier period can carry such
    // an id, which is why the reward code checks for it.
    for (const Data::BlacktopCourtConfigData& court : BlacktopCourtConfigDataList())
        if (court.Id == courtId) return &court;
    return nullptr;
}

// With no user data the result is the minimum date, which reads as long past: once initialized,
// the tick then asks the server again.
DateTime BlacktopManager::GetBlacktopEndDate() const {
    const Data::BlacktopUserData* user = UserData();
    return user != nullptr ? user->EndDate : DateTime::MinValue();
}

const Data::BlacktopCourtData* BlacktopManager::GetTournamentCourtData(const std::string& courtId) const {
    const Data::BlacktopUserData* user = UserData();
    return user != nullptr ? FirstOf(user->CurrentBlacktopData.CourtDataList, courtId) : nullptr;
}

// Goes by the stored flag, not the clock. A court whose EndDate has passed still counts as active
// here until fresh data replaces it, which the tick requests.
const Data::BlacktopCourtData* BlacktopManager::GetActiveTournamentCourtData() const {
    const Data::BlacktopUserData* user = UserData();
    if (user == nullptr) return nullptr;
    for (const Data::BlacktopCourtData& court : user->CurrentBlacktopData.CourtDataList)
        if (court.IsActive) return &court;
    return nullptr;
}

// Returns copies, so unlike the pointers from the other queries the list stays usable after the
// repository's data is replaced.
std::vector<Data::BlacktopCourtData> BlacktopManager::GetCompletedTournamentCourtDataList() const {
    std::vector<Data::BlacktopCourtData> completed;
    if (const Data::BlacktopUserData* user = UserData())
        for (const Data::BlacktopCourtData& court : user->CurrentBlacktopData.CourtDataList)
            if (!court.IsActive) completed.push_back(court);
    return completed;
}

bool BlacktopManager::IsAnyTournamentActive() const {
    return GetActiveTournamentCourtData() != nullptr;
}

bool BlacktopManager::IsTournamentActive(const std::string& courtId) const {
    const Data::BlacktopCourtData* court = GetTournamentCourtData(courtId);
    return court != nullptr && court->IsActive;
}

// Needs an entry that is no longer active. A court with no entry in the current period is neither
// active nor completed.
bool BlacktopManager::IsTournamentCompleted(const std::string& courtId) const {
    const Data::BlacktopCourtData* court = GetTournamentCourtData(courtId);
    return court != nullptr && !court->IsActive;
}

bool BlacktopManager::DidPlayerJoinLastDayTournament(const std::string& courtId) const {
    const Data::BlacktopUserData* user = UserData();
    const Data::BlacktopConfigData* config = ConfigData();
    if (user == nullptr || config == nullptr) return false;
    const Data::BlacktopCourtData* court = FirstOf(user->PreviousBlacktopData.CourtDataList, courtId);
    // The window is one TotalDuration back from the current period's start, with its edge
    // included. With a period starting on the 10th at 00:00 and a duration of 86400 seconds, an
    // entry begun on the 9th at 00:00 counts and one begun a second earlier does not.
    return court != nullptr && court->StartDate >= user->StartDate.AddSeconds(-config->TotalDuration);
}

bool BlacktopManager::IsBlacktopUnlocked() const {
    const Data::BlacktopConfigData* config = ConfigData();
    // With no config the feature stays locked whatever the level.
    return config != nullptr && PlayerLevel() >= config->UnlockLevel;
}

bool BlacktopManager::AllowActivateCourt(const std::string& courtId) const {
    const Data::BlacktopConfigData* config = ConfigData();
    const Data::BlacktopUserData* user = UserData();
    if (config == nullptr || user == nullptr) return false;
    // The period must outlast a full run plus the entrance margin. With an ActiveDuration of 3600
    // and a LastEntranceThreshold of 600, more than 4200 seconds have to be left; exactly 4200 is
    // refused.
    if (user->EndDate <=
        DateTime::UtcNow().AddSeconds(config->ActiveDuration + config->LastEntranceThreshold))
        return false;
    // One tournament runs at a time, and a court already completed in the current period cannot be
    // entered again.
    if (IsAnyTournamentActive() || IsTournamentCompleted(courtId)) return false;
    const Data::BlacktopCourtConfigData* court = GetCourtConfigData(courtId);
    return court != nullptr && PlayerLevel() >= court->CourtEntryRequirementsConfig.RequiredLevel;
}

bool BlacktopManager::AllowShowBlacktopLastTournamentRewardsPopup() const {
    const Data::BlacktopUserData* user = UserData();
    // User data in the repository is not enough: an initialize must have succeeded first, so the
    // popup does not go by data that no reply has confirmed. A non-empty list here is also what
    // the first-time check below relies on.
    if (!_isBlacktopInitialized || user == nullptr || user->PreviousBlacktopData.CourtDataList.empty())
        return false;
    // The popup is held back while a gameplay mode is set. No app state manager counts as no mode
    // set.
    const auto* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    return appState == nullptr || !appState->CurrentGameplayModeConfigData();
}

bool BlacktopManager::AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime() const {
    if (!AllowShowBlacktopLastTournamentRewardsPopup()) return false;
    // The check above guarantees user data and at least one previous court, so front() is valid.
    // Showing the popup stores this same EndDate, and the comparison is strict: after a period
    // that ended on the 9th has been shown, 9th > 9th is false, and the popup returns only when a
    // later period comes first in the list.
    return UserData()->PreviousBlacktopData.CourtDataList.front().EndDate >
           BlacktopData()->LastTournamentDate();
}

// --- initialize ---

void BlacktopManager::RequestCommand_Blacktop_Initialize() {
    // The tick can ask twice in one pass and again before the reply is in; those calls end here.
    if (_isBlacktopInitializeRequested) {
        Log::Info(
            "BlacktopManager.RequestCommand_Blacktop_Initialize: Return: IsBlacktopInitializeRequested");
        return;
    }
    Log::Info("BlacktopManager.RequestCommand_Blacktop_Initialize");
    // Raised before sending, so that a reply delivered during the call finds it set and clears it.
    // Set afterwards, it would stay up and block later requests.
    _isBlacktopInitializeRequested = true;
    auto* command = Backend::Command<Backend::PFC_BlacktopInitialize>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_Blacktop_Initialize", "PFC_BlacktopInitialize");
        // Takes the normal failure path, which lowers the request flag and tells the listeners, so
        // a later call can try again.
        return OnRequestFail_Blacktop_Initialize();
    }
    command->SendWithoutTimer(
        {}, this,
        [this](const Backend::PFC_BlacktopInitialize::Reply& reply) {
            OnRequestSuccess_Blacktop_Initialize(reply);
        },
        [this](const Platform::BackendError&) { OnRequestFail_Blacktop_Initialize(); });
}

void BlacktopManager::OnRequestSuccess_Blacktop_Initialize(
    const Backend::PFC_BlacktopInitialize::Reply& reply) {
    Log::Info("BlacktopManager.OnRequestSuccess_Blacktop_Initialize");
    // Lowered before any event is raised, so a listener may request again from its handler.
    _isBlacktopInitializeRequested = false;
    // The stored data and _isBlacktopInitialized stay as they were, so a failed refresh leaves the
    // earlier data in use.
    if (IsFail(reply)) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnBlacktopInitializeRequestFailedEvent, this);
        return;
    }
    if (auto* repository = App::NeedLoaded<App::RepositorySlot::Blacktop>(OWNER, "InjectBlacktopUserData"))
        repository->InjectBlacktopUserData(
            reply.Data && reply.Data->BlacktopUserData ? &*reply.Data->BlacktopUserData : nullptr);
    // Set before the event, so listeners that query the rewards popup already see the new state. A
    // reply without user data counts as initialized too.
    _isBlacktopInitialized = true;
    KExtensions::Raise(OnBlacktopInitializeRequestSucceededEvent, this);
}

// Reports through the event alone, with no popup, unlike a reply with a Fail status. After an
// earlier success the tick sends the request again while the end date is still past.
void BlacktopManager::OnRequestFail_Blacktop_Initialize() {
    Log::Info("BlacktopManager.OnRequestFail_Blacktop_Initialize");
    _isBlacktopInitializeRequested = false;
    KExtensions::Raise(OnBlacktopInitializeRequestFailedEvent, this);
}

// --- activate ---

void BlacktopManager::RequestCommand_Blacktop_Activate(const std::string& courtId) {
    // AllowActivateCourt is a separate query and is not consulted here; whether the tournament
    // started is read from IsSuccess in the reply.
    Log::Info("BlacktopManager.RequestCommand_Blacktop_Activate");
    auto* command = Backend::Command<Backend::PFC_BlacktopActivate>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_Blacktop_Activate", "PFC_BlacktopActivate");
        return OnRequestFail_Blacktop_Activate();
    }
    command->Send(
        Contracts::BlacktopCourtRequest{courtId}, this,
        [this](const Backend::PFC_BlacktopActivate::Reply& reply) {
            OnRequestSuccess_Blacktop_Activate(reply);
        },
        [this](const Platform::BackendError&) { OnRequestFail_Blacktop_Activate(); });
}

void BlacktopManager::OnRequestSuccess_Blacktop_Activate(const Backend::PFC_BlacktopActivate::Reply& reply) {
    Log::Info("BlacktopManager.OnRequestSuccess_Blacktop_Activate");
    // Leaves before the numbered steps, so a failed reply changes neither balance nor stored data
    // and sends no analytics.
    if (IsFail(reply)) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnBlacktopActivateRequestFailedEvent, this);
        return;
    }
    // Null when the reply has no payload; the steps below each allow for that.
    const Contracts::BlacktopActivate::Reply* data = reply.Data ? &*reply.Data : nullptr;
    // 1. Before the reply's balance is applied.
    SendBlacktopEnter(data);
    // 2.
    if (data != nullptr && data->VirtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GOLD) {
        if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "UpdateCoin"))
            currency->UpdateCoin(data->Balance);
    }
    // 3.
    if (auto* repository = App::NeedLoaded<App::RepositorySlot::Blacktop>(OWNER, "InjectBlacktopUserData"))
        repository->InjectBlacktopUserData(
            data != nullptr && data->BlacktopUserData ? &*data->BlacktopUserData : nullptr);
    // Not the same as the Fail status above: a reply can be in order and still refuse the
    // activation. Listeners then get the succeeded event with false in its arguments.
    const bool didActivated = data != nullptr && data->IsSuccess;
    // 4. Only a tournament that started counts: a refused activation is no play of the feature.
    if (didActivated) {
        if (auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "IncreaseTaskProgress")) {
            Data::IncreasePlayFeatureTaskProgressData report;
            report.TaskSubType = Data::TaskSubType::PlayFeature;
            report.Value = 1;
            report.FeatureName = Data::FeatureName::Tournament;
            tasks->IncreaseTaskProgress(report);
        }
    }
    // 5. Invoked only when someone listens.
    if (OnBlacktopActivateRequestSucceededEvent.HasHandlers())
        OnBlacktopActivateRequestSucceededEvent.Raise(
            this, BlacktopActivateRequestSucceededEventArgs(didActivated));
}

void BlacktopManager::SendBlacktopEnter(const Contracts::BlacktopActivate::Reply* data) const {
    Analytics::FirebaseAnalyticEventData_BlacktopEnter enter;
    enter.Level = PlayerLevel();
    // Stays in the event when the reply has no user data or no active court, as after a refused
    // activation. The court is taken from the reply because the repository still holds the older
    // data at this point.
    enter.CourtId = "Error";
    if (data != nullptr && data->BlacktopUserData) {
        for (const Data::BlacktopCourtData& court :
             data->BlacktopUserData->CurrentBlacktopData.CourtDataList) {
            if (!court.IsActive) continue;
            enter.CourtId = court.CourtId;
            break;
        }
    }
    if (const auto* stats = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>()) {
        enter.MatchCount = stats->Stats().CareerData.TotalMatchCount;
        enter.WinRatio = stats->Stats().CareerData.WinRatio();
    }
    enter.RegistrationDay = StatsCareerDataHelper::GetRegisterDayCount();
    // Reads the balance held locally, which is why this runs before UpdateCoin. With 500 coins and
    // a reply balance of 400, the event reports 500.
    if (const auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        enter.SoftCurrency = currency->Coin().Value;
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BlacktopEnter"))
        firebase->BlacktopEnter(enter);
}

void BlacktopManager::OnRequestFail_Blacktop_Activate() {
    Log::Info("BlacktopManager.OnRequestFail_Blacktop_Activate");
    KExtensions::Raise(OnBlacktopActivateRequestFailedEvent, this);
}

// --- the tick ---

void BlacktopManager::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // The tick only refreshes data that has been loaded once; the first request comes from
    // OnBegin.
    if (!_isBlacktopInitialized) return;
    const DateTime now = DateTime::UtcNow();
    if (GetBlacktopEndDate() <= now) RequestCommand_Blacktop_Initialize();
    // Looked up after the first request, so no pointer into the repository is held across it. If
    // the period and the court have both ended, the second request is dropped by the pending flag.
    const Data::BlacktopCourtData* active = GetActiveTournamentCourtData();
    if (active != nullptr && active->EndDate <= now) RequestCommand_Blacktop_Initialize();
}

// --- rank, views ---

void BlacktopManager::UpdatePlayerRank(const std::string& courtId, int rank) {
    // Searches the list directly because the court queries return const pointers and the rank has
    // to be written.
    Data::BlacktopData* data = BlacktopData();
    if (data == nullptr || !data->UserData) return;
    auto& list = data->UserData->CurrentBlacktopData.CourtDataList;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Data::BlacktopCourtData& c) { return c.CourtId == courtId; });
    // A court without an entry in the current period is ignored, and no event is raised.
    if (it == list.end()) return;
    // Ranks count from 0; the reward rows add 1 to get the placement. The change is made in the
    // loaded data and is not saved here.
    it->Rank = rank;
    KExtensions::Raise(OnBlacktopRankUpdatedEvent, this);
}

void BlacktopManager::BlacktopViewsVisibilityChange(bool isVisible) {
    // Listeners hear of changes only; repeating the current value raises nothing.
    if (_isBlacktopViewsVisible == isVisible) return;
    _isBlacktopViewsVisible = isVisible;
    KExtensions::Raise(OnBlacktopViewsVisibilityChangedEvent, this);
}

// This and the next method keep no state: unlike the visibility change above, each call raises its
// event.
void BlacktopManager::RequestHideProfileBarEvent() {
    KExtensions::Raise(OnBlacktopEntryAnimationHideProfileBarEvent, this);
}

void BlacktopManager::RequestShowProfileBarEvent() {
    KExtensions::Raise(OnBlacktopEntryAnimationShowProfileBarEvent, this);
}

// --- the last tournament's rewards ---

std::vector<BlacktopCourtRewardData> BlacktopManager::CreateLastTournamentRewardRows() const {
    std::vector<BlacktopCourtRewardData> rows;
    const Data::BlacktopUserData* user = UserData();
    if (user == nullptr) return rows;
    for (const Data::BlacktopCourtData& entry : user->PreviousBlacktopData.CourtDataList) {
        BlacktopCourtRewardData row;
        // May be null for a court that has left the config. The row is added all the same, so the
        // rows match the previous courts in number and order.
        row.CourtConfigData = GetCourtConfigData(entry.CourtId);
        // The reward is looked up by the court's crown statistic, the prefix followed by the court
        // id, and by a placement counted from 1: a stored rank of 0 asks for place 1.
        row.RewardAmount = Helpers::LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(
            App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + entry.CourtId, entry.Rank + 1);
        row.HasReward = row.RewardAmount != 0;
        rows.push_back(row);
    }
    return rows;
}

void BlacktopManager::ShowBlacktopLastTournamentRewardsPopup(bool allowAnalytic) {
    Data::BlacktopData* data = BlacktopData();
    // Checked again here because the method can be called without the start-up step's condition,
    // and front() below needs a non-empty list.
    if (data == nullptr || !data->UserData || data->UserData->PreviousBlacktopData.CourtDataList.empty())
        return;
    const std::vector<BlacktopCourtRewardData> rows = CreateLastTournamentRewardRows();
    if (allowAnalytic) {
        Analytics::FirebaseAnalyticEventData_BlacktopReward reward;
        reward.Level = PlayerLevel();
        if (const auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
            reward.BalanceGem = currency->Gem().Value;
        for (const BlacktopCourtRewardData& row : rows) {
            // A court no longer configured has no crown value to report.
            if (row.CourtConfigData == nullptr) continue;
            const std::string statistic =
                App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + row.CourtConfigData->Id;
            // Stays 0 when the court's config does not list the crown statistic, and the reported
            // total is then 0 as well.
            int value = 0;
            for (const auto& config : row.CourtConfigData->RewardConfig.LeaderboardStatisticsConfigList)
                if (config.StatName == statistic) {
                    value = config.Value;
                    break;
                }
            const Data::BlacktopCourtData* entry =
                FirstOf(data->UserData->PreviousBlacktopData.CourtDataList, row.CourtConfigData->Id);
            // The last figure is the statistic's value times the wins: a value of 3 and 4 wins
            // report 12.
            reward.CourtRewardInfoList.push_back({row.CourtConfigData->Id, row.RewardAmount,
                                                  value * (entry != nullptr ? entry->WinCount : 0)});
        }
        if (Analytics::FirebaseAnalyticModule* firebase =
                Analytics::AnalyticService::Firebase(OWNER, "BlacktopReward"))
            firebase->BlacktopReward(reward);
    }
    auto popupData = std::make_shared<Events::BlacktopLastTournamentRewardsPopupData>();
    // The popup data gets its own copy of the rows, but each row still points at its court in the
    // config.
    popupData->BlacktopCourtRewardDataList = rows;
    Helpers::PopupHelper::ShowOrAddToQueue(PopupManager::CreatePopupConfigData(
        Events::BlacktopLastTournamentRewardsPopup::POPUP_NAME, popupData, true));
    // The optional is empty until a first date is recorded. This happens whether or not analytics
    // were allowed, so showing the popup by any route also settles the start-up check.
    if (!data->BlacktopLastTournamentRewardData) data->BlacktopLastTournamentRewardData.emplace();
    // Must be the same entry and field that the first-time check compares, or the popup would show
    // again or be skipped. It is recorded when the popup is shown or queued, not when the player
    // closes it.
    data->BlacktopLastTournamentRewardData->LastTournamentDate =
        data->UserData->PreviousBlacktopData.CourtDataList.front().EndDate;
    // Writes the date out through the repository; held in memory alone it would not last into the
    // next run.
    if (auto* repository = App::NeedLoaded<App::RepositorySlot::Blacktop>(OWNER, "Save")) repository->Save();
}

}  // namespace Tessaly::Swishvale::Application::Managers
