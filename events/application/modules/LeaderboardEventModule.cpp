/*
 * Runs a timed leaderboard window against opponents whose scores are simulated on the device. Init
 * and the clock tick both drive it: they close an ended window, open the next one and move the
 * opponents toward target scores fixed when the board was filled. Opening is in two steps, since
 * Activate stores a board with the player's row and the profile answer later adds the opponents
 * and their targets. The state lives in the repository's active and finished records, which the
 * methods look up afresh, because storing or dropping a record invalidates pointers to it. Closing
 * archives the board, reports it and pays the reward before the active record changes state.
 */
#include "events/application/modules/LeaderboardEventModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AppManagerContainer.h"
#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/configurator/EventConfigConfiguratorObject.h"
#include "app/timing/DurationManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "characters/application/CharacterManager.h"
#include "characters/application/CharacterManagerEventArgs.h"
#include "common/CharacterData.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "events/application/data/EventsDataRepository.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "framework/core/KExtensions.h"
#include "game/application/data/AIDataRepository.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "matchmaking/application/managers/AIManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Modules {
namespace {

using Data::EventState;
using Data::EventUserData;
using Data::LeaderboardEntryData;
using Platform::DateTime;
using Platform::Log;

constexpr float HOUR_TOTAL_SECONDS = 3600.0f;

float Clamp01(float x) {
    // Written as a negated test so that NaN also gives 0; the results are later cast to int, where
    // NaN would be undefined behaviour.
    if (!(x > 0.0f)) return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

// The 64-bit parameter makes the product 64-bit too. Callers widen one duration before adding two,
// so the sum does not overflow int either.
std::int64_t SecondsToTicks(std::int64_t seconds) {
    return seconds * DateTime::TICKS_PER_SECOND;
}

const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>& NoRewards() {
    // Lives for the whole run, so GetLeaderboardRewardDataList can return a reference even when
    // there is nothing to show.
    static const std::vector<std::unique_ptr<Data::LeaderboardRewardData>> none;
    return none;
}

}  // namespace

// Finds the player's row by the login id. The pointer goes into the board's vector: adding a row
// may invalidate it, and sorting may leave it on another player's row.
Data::LeaderboardEntryData* PlayerBoardRow(EventUserData& record) {
    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    for (LeaderboardEntryData& row : record.LeaderboardEntryDataList)
        if (row.PlayFabId == playerId) return &row;
    return nullptr;
}

// Ranks the board by StatValue, highest first, and writes 0-based positions. Pass keepOld when the
// caller has already set OldPosition on the rows it changed; otherwise the position before this
// sort becomes the old one.
void SortBoard(EventUserData& record, bool keepOld) {
    // A stable sort leaves equal scores in their earlier order: a player who rises from 20 to 30
    // behind two rows of 30 stays third and has to exceed them to pass.
    std::stable_sort(record.LeaderboardEntryDataList.begin(), record.LeaderboardEntryDataList.end(),
                     [](const LeaderboardEntryData& a, const LeaderboardEntryData& b) {
                         return a.StatValue > b.StatValue;
                     });
    for (std::size_t i = 0; i < record.LeaderboardEntryDataList.size(); ++i) {
        LeaderboardEntryData& row = record.LeaderboardEntryDataList[i];
        if (!keepOld) row.OldPosition = row.Position;
        row.Position = static_cast<int>(i);
    }
    // The record holds a second copy of the player's row, which the rewards and the analytics
    // read, so it must follow each sort.
    if (const LeaderboardEntryData* player = PlayerBoardRow(record))
        record.PlayerLeaderboardEntryData = *player;
}

LeaderboardEventModule::~LeaderboardEventModule() = default;

// --- records ---

Data::EventsDataRepository* LeaderboardEventModule::Repository(const char* step) const {
    return App::NeedLoaded<App::RepositorySlot::Events>(Owner(), step);
}

void LeaderboardEventModule::Save(const char* step) const {
    if (Data::EventsDataRepository* events = Repository(step)) events->Save();
}

const Data::EventConfigData* LeaderboardEventModule::ConfigData() const {
    const auto* configs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::EventsConfig>();
    return configs != nullptr ? configs->GetEventConfigData(Type()) : nullptr;
}

// Brings two separate configuration classes into one window description, so the rest of the module
// needs no casts. RewardTableData is a borrowed pointer into the configuration. A missing
// configuration or one of another class gives no value, which callers must handle.
std::optional<EventWindowConfig> LeaderboardEventModule::WindowConfig() const {
    const Data::EventConfigData* config = ConfigData();
    auto common = [](const auto& typed) {
        EventWindowConfig window;
        window.ActiveDuration = typed.ActiveDuration;
        window.InactiveDuration = typed.InactiveDuration;
        window.ExtraDuration = typed.ExtraDuration;
        window.PlayerCount = typed.PlayerCount;
        window.RewardTableData = &typed.RewardTableData;
        window.CurveTypeFromAnchorToFirst = typed.CurveTypeFromAnchorToFirst;
        window.CurveTypeFromLastToAnchor = typed.CurveTypeFromLastToAnchor;
        window.AnchorPosition = typed.AnchorPosition;
        window.AnchorMinStat = typed.AnchorMinStat;
        window.AnchorMaxStat = typed.AnchorMaxStat;
        window.AnchorStatMultiplierForFirst = typed.AnchorStatMultiplierForFirst;
        return window;
    };
    if (const auto* kingsCup = dynamic_cast<const Data::KingsCupEventConfigData*>(config)) {
        EventWindowConfig window = common(*kingsCup);
        // Set for King's Cup alone; for GOAT the field keeps its default.
        window.StatIncreaseAmountForWin = kingsCup->StatIncreaseAmountForWin;
        return window;
    }
    if (const auto* goat = dynamic_cast<const Data::GOATEventConfigData*>(config)) return common(*goat);
    return std::nullopt;
}

// The result points into the repository's collection and is null while no window is stored. Fetch
// it again after StoreActive or RefreshUserActiveData, which can replace or drop the record.
EventUserData* LeaderboardEventModule::ActiveUserData() const {
    auto* events = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Events>();
    Data::EventsDataRepositoryCollection* collection = events != nullptr ? events->DataCollection() : nullptr;
    return collection != nullptr ? ActiveIn(*collection) : nullptr;
}

EventUserData* LeaderboardEventModule::FinishedUserData() const {
    auto* events = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Events>();
    Data::EventsDataRepositoryCollection* collection = events != nullptr ? events->DataCollection() : nullptr;
    return collection != nullptr ? FinishedIn(*collection) : nullptr;
}

int LeaderboardEventModule::CutToStep(int value, const EventWindowConfig& config) const {
    const int step = config.StatIncreaseAmountForWin;
    // Brings a simulated score down to one that whole wins could reach: 47 with a step of 5
    // becomes 45. A step below 1 leaves the value as it is and keeps the modulo from dividing by
    // zero.
    return step >= 1 ? value - value % step : value;
}

// --- life cycle ---

void LeaderboardEventModule::OnAddEvents() {
    // Clearing first keeps a second call from subscribing the handlers twice.
    _subscriptions.Clear();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(Owner(), "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &LeaderboardEventModule::OnDurationManagerTimerTicked);
    if (auto* ai = App::Need<App::AppManagerSlot::AI>(Owner(), "OnAddEvents"))
        _subscriptions.Add(ai->OnGetAIPlayerProfileSucceededEvent, this,
                           &LeaderboardEventModule::OnGetAIPlayerProfileSucceeded);
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(Owner(), "OnAddEvents"))
        _subscriptions.Add(characters->OnUpdateEquippedCharacterSucceededEvent, this,
                           &LeaderboardEventModule::OnUpdateEquippedCharacterSucceeded);
}

void LeaderboardEventModule::OnRemoveEvents() {
    _subscriptions.Clear();
}

// The opponents are advanced before the window is closed. After a long absence this brings them to
// their targets, so that Deactivate archives and rewards the final ranking, not the one from the
// last run.
void LeaderboardEventModule::Init() {
    InitData();
    if (AllowManipulateAILeaderboardData(true)) ManipulateAILeaderboardData();
    if (AllowDeactivate()) Deactivate();
    if (AllowActivate()) Activate();
    // The profile request is sent once, without retry: a window still without its opponents
    // asks again at the next start.
    EventUserData* active = ActiveUserData();
    // _waitingForAIRequest is already set when Activate has sent the request a moment ago, which
    // avoids a second one.
    if (active != nullptr && active->State == EventState::Active && !_waitingForAIRequest &&
        !active->AIPlayFabIdList.empty() && active->TargetLeaderboardEntryDataList.empty())
        RequestAIPlayerProfiles(*active);
}

void LeaderboardEventModule::InitData() {
    // Must come before the window checks: GOAT sets here the install date that its
    // AllowFirstWindow reads.
    OnInitData();
    // The stored file holds the player's row twice; the board's copy is the one kept.
    for (EventUserData* record : {ActiveUserData(), FinishedUserData()})
        if (record != nullptr)
            if (const LeaderboardEntryData* player = PlayerBoardRow(*record))
                record->PlayerLeaderboardEntryData = *player;
}

// --- windows ---

DateTime LeaderboardEventModule::CandidateStart(const EventUserData& finished,
                                                const EventWindowConfig& config, const DateTime& now) const {
    // Finds the window that is on show now or comes next, skipping those missed entirely. Example
    // in hours: the last end at 0, inactive 2, active 10 and extra 1 give a first candidate of 2,
    // shown until 13, with a period of 12. At 13 the candidate is still 2; at 13.5 it becomes 14,
    // which lies ahead, so nothing opens yet.
    DateTime candidate = finished.EndDate.AddTicks(SecondsToTicks(config.InactiveDuration));
    const std::int64_t period = SecondsToTicks(std::int64_t{config.ActiveDuration} + config.InactiveDuration);
    const std::int64_t shown = SecondsToTicks(std::int64_t{config.ActiveDuration} + config.ExtraDuration);
    // Without a positive period there is nothing to step by, and the division below would fail for
    // zero.
    if (period <= 0) return candidate;
    const std::int64_t behind = now.Ticks() - (candidate.Ticks() + shown);
    if (behind > 0) {
        // Rounds up, so being behind by a single tick already moves on by a whole period.
        const std::int64_t periods = (behind + period - 1) / period;
        // Far beyond any clock: keep to the date-time range.
        if (periods > (DateTime::MAX_TICKS - candidate.Ticks()) / period) return DateTime::MaxValue();
        candidate = candidate.AddTicks(periods * period);
    }
    return candidate;
}

bool LeaderboardEventModule::AllowActivate() const {
    // A record in ExtraDuration blocks the next window as well; RefreshUserActiveData has to drop
    // it first.
    if (ActiveUserData() != nullptr) return false;
    const std::optional<EventWindowConfig> config = WindowConfig();
    if (!config) return false;
    const DateTime now = RefDateTime();
    const EventUserData* finished = FinishedUserData();
    if (finished == nullptr) return AllowFirstWindow(now);
    const DateTime candidate = CandidateStart(*finished, *config, now);
    const DateTime shownUntil =
        candidate.AddTicks(SecondsToTicks(std::int64_t{config->ActiveDuration} + config->ExtraDuration));
    // The first test turns away a candidate between two windows. The second matters when the
    // period is not positive, since CandidateStart then skips nothing.
    return candidate <= now && now <= shownUntil;
}

void LeaderboardEventModule::Activate() {
    const std::optional<EventWindowConfig> config = WindowConfig();
    Data::EventsDataRepository* events = Repository("Activate");
    if (!config || events == nullptr || events->DataCollection() == nullptr) return;
    const DateTime now = RefDateTime();
    EventUserData record;
    record.Type = Type();
    record.State = EventState::Active;
    if (const EventUserData* finished = FinishedUserData()) {
        const DateTime candidate = CandidateStart(*finished, *config, now);
        // The window is worked out again from a new reading of the time, so the bounds are tested
        // here too.
        if (candidate > now) return;
        const DateTime end = candidate.AddTicks(SecondsToTicks(config->ActiveDuration));
        if (end < now) {
            if (end.AddTicks(SecondsToTicks(config->ExtraDuration)) < now) return;
            // A window met after its end is opened for display. Deactivate, the match counts and
            // the opponents' progress act on Active records, so they pass this one by.
            record.State = EventState::ExtraDuration;
        }
        // King's Cup moves the start back to midnight while the end stays tied to the candidate. A
        // candidate at 15:00 with 24 active hours thus runs from 00:00 to 15:00 the next day.
        record.StartDate = LaterWindowStart(candidate);
        record.EndDate = end;
    } else {
        // The first window stays Active even when its end has passed: the next tick archives it.
        record.StartDate = FirstWindowStart(*config);
        record.EndDate = record.StartDate.AddTicks(SecondsToTicks(config->ActiveDuration));
    }
    Log::Info("{0}.Activate: {1} to {2}, {3}", Owner(), record.StartDate.ToIso8601(),
              record.EndDate.ToIso8601(), Platform::EnumName(record.State));
    // The record is completed while it is still local, because StoreActive copies it into the slot
    // and later changes to the local one would be lost.
    events->SetSelectedAIPlayFabIds(record);
    CreatePlayerLeaderboardData(record);
    StoreActive(*events->DataCollection(), &record);
    events->Save();
    // Hours are counted from the window's start. Left at 47 from the previous window, this value
    // would hold back the hourly advance of the new one until hour 48.
    _lastAdvancedHour.reset();
    InitData();
    // Looked up again because the request needs the stored record, not the local one. The event
    // below is raised while the opponents are still to come.
    if (EventUserData* active = ActiveUserData()) RequestAIPlayerProfiles(*active);
    RaiseActivated();
}

void LeaderboardEventModule::RequestAIPlayerProfiles(const EventUserData& record) {
    // Set before the call, so that an answer raised during the call itself is accepted too.
    _waitingForAIRequest = true;
    if (auto* ai = App::Need<App::AppManagerSlot::AI>(Owner(), "RequestAIPlayerProfiles"))
        ai->GetAIPlayerProfile(record.AIPlayFabIdList);
}

bool LeaderboardEventModule::AllowDeactivate() const {
    const EventUserData* active = ActiveUserData();
    return active != nullptr && active->State == EventState::Active && active->EndDate < RefDateTime();
}

// Archives the ended window, reports it, pays the reward and then lets the active record move on.
// The order matters: the later steps read the active record, which RefreshUserActiveData may
// remove.
void LeaderboardEventModule::Deactivate() {
    Data::EventsDataRepository* events = Repository("Deactivate");
    EventUserData* active = ActiveUserData();
    if (events == nullptr || active == nullptr) return;
    Data::EventsDataRepositoryCollection& collection = *events->DataCollection();
    if (const LeaderboardEntryData* player = PlayerBoardRow(*active))
        active->PlayerLeaderboardEntryData = *player;

    // The match counts and the popup flag are not carried over; they remain on the active record,
    // from which the report below takes the counts.
    EventUserData finished;
    finished.Type = Type();
    finished.State = EventState::Inactive;
    finished.StartDate = active->StartDate;
    finished.EndDate = active->EndDate;
    finished.AIPlayFabIdList = active->AIPlayFabIdList;
    finished.LeaderboardEntryDataList = active->LeaderboardEntryDataList;
    finished.PlayerLeaderboardEntryData = active->PlayerLeaderboardEntryData;
    finished.TargetLeaderboardEntryDataList = active->TargetLeaderboardEntryDataList;
    StoreFinished(collection, nullptr);
    StoreFinished(collection, &finished);

    // The anchor opponent's end standing; a board whose opponents never arrived has none (0, 0).
    const std::optional<EventWindowConfig> config = WindowConfig();
    int anchorStat = 0;
    int anchorPosition = 0;
    // AnchorPosition is 1-based, and the targets stay in the order they were filled in, so the
    // anchor opponent is at index AnchorPosition - 1. The board is sorted by score, so that
    // opponent's row has to be found by id.
    if (config && config->AnchorPosition >= 1 &&
        active->TargetLeaderboardEntryDataList.size() >= static_cast<std::size_t>(config->AnchorPosition)) {
        const std::string& anchorId =
            active->TargetLeaderboardEntryDataList[config->AnchorPosition - 1].PlayFabId;
        for (const LeaderboardEntryData& row : active->LeaderboardEntryDataList)
            if (row.PlayFabId == anchorId) {
                anchorStat = row.StatValue;
                anchorPosition = row.Position + 1;
                break;
            }
    }
    if (auto* firebase =
            Infrastructure::Services::Analytics::AnalyticService::Firebase(Owner(), "Deactivate")) {
        Infrastructure::Services::Analytics::FirebaseAnalyticEventData_EventWithLeaderboardFinished data;
        data.EventFeatureName = FeatureName();
        if (const auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>())
            data.Level = level->Level();
        data.MatchCountDuringEvent = active->MatchCount;
        // NaN marks a window without matches, for which a ratio of 0 would read as all matches
        // lost.
        data.WinRatioDuringEvent = active->MatchCount > 0
                                       ? static_cast<double>(active->MatchWinCount) / active->MatchCount
                                       : std::numeric_limits<double>::quiet_NaN();
        data.UserEndStat = active->PlayerLeaderboardEntryData.StatValue;
        data.UserEndPosition = active->PlayerLeaderboardEntryData.Position + 1;
        data.AnchorAIEndStat = anchorStat;
        data.AnchorAIEndPosition = anchorPosition;
        firebase->EventWithLeaderboardFinished(data);
    }
    // Has to precede the refresh, because AllowGiveRewards demands the Active state. This also
    // keeps the reward to a single payment, as the state has changed by the next check.
    if (AllowGiveRewards(*active)) GiveRewards(*active);
    // From here on the active pointer may be dangling. When the extra time is over as well, the
    // record is dropped here and OnExtraDurationFinishedEvent is raised before OnDeactivatedEvent.
    RefreshUserActiveData();
    events->Save();
    InitData();
    RaiseDeactivated();
}

bool LeaderboardEventModule::AllowGiveRewards(const EventUserData& record) const {
    const std::optional<EventWindowConfig> config = WindowConfig();
    if (record.State != EventState::Active || !config || config->RewardTableData == nullptr ||
        config->RewardTableData->RewardDataList.empty())
        return false;
    // Position is 0-based and the reward table 1-based: Position 0 asks for placement 1. A row
    // with an amount of 0 counts as no reward.
    return Helpers::LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(
               config->RewardTableData->RewardDataList, record.PlayerLeaderboardEntryData.Position + 1) > 0;
}

void LeaderboardEventModule::GiveRewards(const EventUserData& record) {
    const std::optional<EventWindowConfig> config = WindowConfig();
    if (!config || config->RewardTableData == nullptr) return;
    const Data::LeaderboardRewardData* reward =
        Helpers::LeaderboardHelper::GetLeaderboardRewardDataWithPlacement(
            config->RewardTableData->RewardDataList, record.PlayerLeaderboardEntryData.Position + 1);
    if (reward == nullptr) return;
    Log::Info("{0}.GiveRewards: placement {1}, {2} {3}", Owner(),
              record.PlayerLeaderboardEntryData.Position + 1, reward->Amount, reward->SubType);
    // SubType names the currency to grant, so one reward table can pay different currencies by
    // placement.
    if (auto* rewards = App::Need<App::AppManagerSlot::Reward>(Owner(), "GiveRewards"))
        rewards->RequestCommand_GrantVirtualCurrency({{reward->SubType, reward->Amount}});
}

void LeaderboardEventModule::RefreshUserActiveData() {
    Data::EventsDataRepository* events = Repository("RefreshUserActiveData");
    EventUserData* active = ActiveUserData();
    if (events == nullptr || active == nullptr) return;
    const std::optional<EventWindowConfig> config = WindowConfig();
    const DateTime now = RefDateTime();
    // Without configuration the extra time counts as 0, so the record goes as soon as its end has
    // passed.
    const int extra = config ? config->ExtraDuration : 0;
    // For an end at 10:00 and 3600 extra seconds, the record is ExtraDuration at 10:30 and removed
    // after 11:00. At exactly 11:00 it is still kept, as the comparison is strict.
    if (active->EndDate.AddTicks(SecondsToTicks(extra)) < now) {
        StoreActive(*events->DataCollection(), nullptr);
        // An answer that arrives after the window is gone must not be taken for one the next
        // window asked for.
        _waitingForAIRequest = false;
        events->Save();
        RaiseExtraDurationFinished();
        return;
    }
    if (active->EndDate < now) active->State = EventState::ExtraDuration;
    events->Save();
}

// --- scoring ---

void LeaderboardEventModule::DistributeGameData(const Data::GameStatsData& gameStats) {
    // Neither the window state nor the match result is tested here, so AllowDistributeGameData has
    // to be asked first.
    EventUserData* active = ActiveUserData();
    if (active == nullptr) return;
    LeaderboardEntryData* player = PlayerBoardRow(*active);
    if (player == nullptr) return;
    // Both values are written before SortBoard, after which this pointer may refer to another row.
    // A score of 20 with an amount of 5 leaves 20 as the old value and 25 as the new.
    player->OldStatValue = player->StatValue;
    player->StatValue += MatchAmount(gameStats);
    SortBoard(*active, false);
    Save("DistributeGameData");
}

void LeaderboardEventModule::MatchPlayed(bool won) {
    EventUserData* active = ActiveUserData();
    // Losses are counted for both events, whether or not they score; the win ratio reported by
    // Deactivate rests on these two counters.
    if (active == nullptr || active->State != EventState::Active) return;
    active->MatchCount += 1;
    if (won) active->MatchWinCount += 1;
    Save("MatchPlayed");
}

void LeaderboardEventModule::CreatePlayerLeaderboardData(EventUserData& record) const {
    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    // An empty PlayFabId means that the player's row has not been built yet. A missing character
    // or profile leaves that field at its default and does not stop the window from opening.
    if (record.PlayerLeaderboardEntryData.PlayFabId.empty()) {
        LeaderboardEntryData player;
        if (const auto* characters =
                App::Need<App::AppManagerSlot::Character>(Owner(), "CreatePlayerLeaderboardData"))
            if (const Data::CharacterData* equipped = characters->EquippedCharacterData())
                player.CharacterId = equipped->Id;
        if (const auto* profile =
                App::NeedData<App::RepositorySlot::PlayerProfile>(Owner(), "CreatePlayerLeaderboardData"))
            player.DisplayName = profile->PlayerProfileData.Name.value_or("");
        player.PlayFabId = playerId;
        record.PlayerLeaderboardEntryData = player;
    }
    // The board must hold the player once, since PlayerBoardRow returns the first match and a
    // second row would rank as an opponent.
    if (PlayerBoardRow(record) == nullptr)
        record.LeaderboardEntryDataList.push_back(record.PlayerLeaderboardEntryData);
}

// --- the simulated board ---

void LeaderboardEventModule::InitLeaderboardEntryDataList() {
    // Cleared first, so that later profile answers do not run this again, even when there is no
    // window left to fill.
    _waitingForAIRequest = false;
    EventUserData* active = ActiveUserData();
    if (active == nullptr) return;
    const auto* ai = App::NeedData<App::RepositorySlot::AI>(Owner(), "InitLeaderboardEntryDataList");
    for (const std::string& id : active->AIPlayFabIdList) {
        const Data::PlayerProfile* profile = nullptr;
        if (ai != nullptr)
            for (const Data::PlayerProfile& each : ai->AIPlayerProfileList)
                if (each.PlayerId == id) {
                    profile = &each;
                    break;
                }
        if (profile == nullptr) {
            Log::Info("AI PLAYER PROFILE IS NULL!");
            // An opponent without a profile stays off the board and, as the targets are built from
            // the board, gets no target either.
            continue;
        }
        const bool onBoard =
            std::any_of(active->LeaderboardEntryDataList.begin(), active->LeaderboardEntryDataList.end(),
                        [&](const LeaderboardEntryData& row) { return row.PlayFabId == id; });
        // Makes a repeated fill harmless: opponents already listed keep their row and score.
        if (onBoard) continue;
        LeaderboardEntryData row;
        row.CharacterId = profile->AvatarUrl;
        row.DisplayName = profile->DisplayName;
        row.PlayFabId = profile->PlayerId;
        active->LeaderboardEntryDataList.push_back(row);
    }
    // Targets are set once for a window. Drawing them again would change the final ranking that
    // the opponents are heading for.
    if (active->TargetLeaderboardEntryDataList.empty()) {
        CreateTargetLeaderboardEntryDataList(*active);
        FillTargetLeaderboardEntryDataList(*active);
    }
    // Gives the opponents scores for the time already passed before listeners are told to show the
    // board.
    if (AllowManipulateAILeaderboardData(true)) ManipulateAILeaderboardData();
    Save("InitLeaderboardEntryDataList");
    // The second activation event for a window whose profiles arrive, after the one from Activate,
    // so handlers must cope with repeats.
    RaiseActivated();
}

void LeaderboardEventModule::CreateTargetLeaderboardEntryDataList(EventUserData& record) const {
    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    for (const LeaderboardEntryData& row : record.LeaderboardEntryDataList) {
        if (row.PlayFabId == playerId) continue;
        LeaderboardEntryData target;
        target.CharacterId = row.CharacterId;
        target.DisplayName = row.DisplayName;
        target.PlayFabId = row.PlayFabId;
        record.TargetLeaderboardEntryDataList.push_back(target);
    }
    // The order after the shuffle decides the final ranks, since the highest targets go to the
    // front of the list. It must therefore happen before the values are filled in.
    Extensions::KExtensions::Shuffle(record.TargetLeaderboardEntryDataList);
}

// Sets the opponents' final scores around an anchor taken from the player's last result. With five
// targets, AnchorPosition 3, an anchor of 20, a multiplier of 3 and straight curves, the scores
// are 60, 40, 20, 20 and 0. A step of 3 then cuts them to 60, 39, 18, 18 and 0.
void LeaderboardEventModule::FillTargetLeaderboardEntryDataList(EventUserData& record) const {
    const std::optional<EventWindowConfig> config = WindowConfig();
    if (!config) return;
    std::vector<LeaderboardEntryData>& targets = record.TargetLeaderboardEntryDataList;
    const int n = static_cast<int>(targets.size());
    // Keeps both loops inside the list when fewer opponents arrived than the configuration
    // expects.
    const int anchorPosition = std::clamp(config->AnchorPosition, 0, n);
    const EventUserData* finished = FinishedUserData();
    // The previous window's result sets the level, so opponents grow stronger or weaker with the
    // player. With bounds of 10 and 50, a last result of 80 gives an anchor of 50; a first window
    // starts from the minimum.
    const int base =
        finished != nullptr ? finished->PlayerLeaderboardEntryData.StatValue : config->AnchorMinStat;
    int anchor = base;
    if (anchor < config->AnchorMinStat) anchor = config->AnchorMinStat;
    if (anchor > config->AnchorMaxStat) anchor = config->AnchorMaxStat;
    const int first = anchor * config->AnchorStatMultiplierForFirst;
    const float anchorValue = static_cast<float>(anchor);
    const float firstValue = static_cast<float>(first);
    // A span of no rows (an anchor at 1, or no row below it) reads as the curve's far end.
    auto share = [](int above, int span) {
        return span > 0 ? static_cast<float>(above) / static_cast<float>(span) : 1.0f;
    };
    for (int i = 0; i < anchorPosition; ++i) {
        // x runs from 1 at the first place down to 0 at the anchor, so the curve is read from the
        // anchor upward.
        const float x = share(anchorPosition - 1 - i, anchorPosition - 1);
        const float value = anchorValue + (firstValue - anchorValue) *
                                              Clamp01(EvaluateCurve(config->CurveTypeFromAnchorToFirst, x));
        targets[i].Position = i;
        targets[i].StatValue = CutToStep(static_cast<int>(value), *config);
    }
    for (int i = anchorPosition; i < n; ++i) {
        // Here x is 1 just below the anchor and 0 at the last place, where a straight curve ends
        // at a score of 0.
        const float x = share(n - 1 - i, n - anchorPosition - 1);
        const float value = anchorValue * Clamp01(EvaluateCurve(config->CurveTypeFromLastToAnchor, x));
        targets[i].Position = i;
        targets[i].StatValue = CutToStep(static_cast<int>(value), *config);
    }
}

float LeaderboardEventModule::EvaluateCurve(Data::KingsCupCurveType type, float x) const {
    if (const App::EventConfigConfiguratorObject* set = CurveSet())
        for (const App::EventConfigTypeCurveMap& entry : set->TypeCurveMapList)
            if (entry.Type == type) return entry.Curve.Evaluate(x);
    // Without a curve set or an entry of this type the share is used as it is, which spreads the
    // scores evenly.
    return x;
}

double LeaderboardEventModule::ElapsedSeconds(const EventUserData& record) {
    // Negative when the device clock stands before the start, for instance after being set back;
    // callers have to allow for that.
    return RefDateTime().SecondsSince(record.StartDate);
}

bool LeaderboardEventModule::AllowManipulateAILeaderboardData(bool isInitial) const {
    const EventUserData* active = ActiveUserData();
    if (active == nullptr || active->State != EventState::Active ||
        active->LeaderboardEntryDataList.empty() || active->TargetLeaderboardEntryDataList.empty() ||
        ConfigData() == nullptr)
        return false;
    // The initial run at launch or after a fill goes ahead regardless of the hour, since the
    // stored scores may be long out of date.
    if (isInitial) return true;
    // The first tick of each new hour since the start; a real clock never lands on the hour.
    const auto hour =
        static_cast<std::int64_t>(std::floor(std::abs(ElapsedSeconds(*active)) / HOUR_TOTAL_SECONDS));
    // Elapsed 7250 seconds is hour 2: it passes if the last advance was in hour 1, and then not
    // again until 10800 seconds.
    return !_lastAdvancedHour || hour > *_lastAdvancedHour;
}

// Moves a random part of the opponents to the share of their target that fits the elapsed time.
// Scores are computed from the target, not added to, so extra runs do not pile up.
void LeaderboardEventModule::ManipulateAILeaderboardData() {
    EventUserData* active = ActiveUserData();
    const std::optional<EventWindowConfig> config = WindowConfig();
    if (active == nullptr || !config) return;
    const double elapsed = ElapsedSeconds(*active);
    _lastAdvancedHour = static_cast<std::int64_t>(std::floor(std::abs(elapsed) / HOUR_TOTAL_SECONDS));

    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    std::vector<std::string> opponents;
    for (const LeaderboardEntryData& row : active->LeaderboardEntryDataList)
        if (row.PlayFabId != playerId) opponents.push_back(row.PlayFabId);
    // The first count ids after the shuffle are the ones moved. The others keep their score until
    // a later draw, which makes the board change unevenly.
    Extensions::KExtensions::Shuffle(opponents);

    // The opponents are done one hour before the end. For 172800 active seconds the span is
    // 169200, so t is 0.5 at 84600 and a target of 40 gives 20.
    const float span = static_cast<float>(config->ActiveDuration) - HOUR_TOTAL_SECONDS;
    // A window of an hour or less has no span to divide by, so its opponents jump to their targets
    // from the start.
    const float t =
        span > 0.0f ? Clamp01(static_cast<float>(elapsed) / span) : (elapsed >= 0.0 ? 1.0f : 0.0f);
    const int total = static_cast<int>(opponents.size());
    // With 19 opponents, 5 move at t = 0, 12 at t = 0.5 and all 19 at t = 1, so nobody is left
    // short of the target. With fewer than five the formula exceeds the total, and min cuts it
    // back.
    const int count = std::min(total, static_cast<int>(5.0f + t * static_cast<float>(total - 5)));
    for (int i = 0; i < count; ++i) {
        const std::string& id = opponents[static_cast<std::size_t>(i)];
        const auto target = std::find_if(
            active->TargetLeaderboardEntryDataList.begin(), active->TargetLeaderboardEntryDataList.end(),
            [&](const LeaderboardEntryData& row) { return row.PlayFabId == id; });
        if (target == active->TargetLeaderboardEntryDataList.end()) continue;
        for (LeaderboardEntryData& row : active->LeaderboardEntryDataList) {
            if (row.PlayFabId != id) continue;
            // Recorded here for the moved rows, hence keepOld in the sort below: rows that were
            // not drawn keep the old position they had.
            row.OldPosition = row.Position;
            row.OldStatValue = row.StatValue;
            row.StatValue = CutToStep(static_cast<int>(t * static_cast<float>(target->StatValue)), *config);
            break;
        }
    }
    SortBoard(*active, true);
    Save("ManipulateAILeaderboardData");
}

// --- the match end ---

bool LeaderboardEventModule::AllowShowGameEndLeaderboardPopup() const {
    const EventUserData* active = ActiveUserData();
    return active != nullptr && active->State == EventState::Active &&
           !active->LeaderboardEntryDataList.empty();
}

bool LeaderboardEventModule::AllowShowEventStartedPopupOnGameEnd() const {
    const EventUserData* active = ActiveUserData();
    // A cached player row is required, so the popup waits until CachePlayerLeaderboardEntryData or
    // the getter below has filled it.
    return AllowShowGameEndLeaderboardPopup() && _cachedPlayerLeaderboardEntryData.has_value() &&
           !active->IsEventStartedPopupShown;
}

void LeaderboardEventModule::CachePlayerLeaderboardEntryData() {
    EventUserData* active = ActiveUserData();
    if (active == nullptr) return;
    const LeaderboardEntryData* player = PlayerBoardRow(*active);
    // A copy, not a pointer, so it still shows the earlier rank and score after a match has
    // changed and sorted the board.
    _cachedPlayerLeaderboardEntryData = player != nullptr ? *player : active->PlayerLeaderboardEntryData;
}

LeaderboardEntryData LeaderboardEventModule::GetCachedPlayerLeaderboardEntryData() {
    if (!_cachedPlayerLeaderboardEntryData) {
        LeaderboardEntryData row;
        if (const auto* characters =
                App::Need<App::AppManagerSlot::Character>(Owner(), "GetCachedPlayerLeaderboardEntryData"))
            if (const Data::CharacterData* equipped = characters->EquippedCharacterData())
                row.CharacterId = equipped->Id;
        if (const auto* profile = App::NeedData<App::RepositorySlot::PlayerProfile>(
                Owner(), "GetCachedPlayerLeaderboardEntryData"))
            row.DisplayName = profile->PlayerProfileData.Name.value_or("");
        row.PlayFabId = Backend::PlayFabLoginDataStore::PlayFabId();
        const std::optional<EventWindowConfig> config = WindowConfig();
        // Without a cached row the player is taken to start from last place: 20 players give
        // Position 19.
        row.Position = config ? config->PlayerCount - 1 : 0;
        _cachedPlayerLeaderboardEntryData = row;
    }
    return *_cachedPlayerLeaderboardEntryData;
}

void LeaderboardEventModule::ShowStartedInfoPopup() {
    Helpers::PopupHelper::ShowOrAddToQueue(
        Managers::PopupManager::CreatePopupConfigData(StartedPopupName(), {}, false));
    if (EventUserData* active = ActiveUserData()) {
        // The flag is stored with the window's record, so a restart does not show the popup again,
        // while a new window starts with a fresh flag.
        active->IsEventStartedPopupShown = true;
        Save("ShowStartedInfoPopup");
    }
}

std::vector<LeaderboardEntryData> LeaderboardEventModule::GetLeaderboardEntryDataList() const {
    const EventUserData* active = ActiveUserData();
    // Returned by value, so callers can hold the list while ticks sort the board or remove the
    // record.
    return active != nullptr ? active->LeaderboardEntryDataList : std::vector<LeaderboardEntryData>{};
}

const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>&
LeaderboardEventModule::GetLeaderboardRewardDataList() const {
    const std::optional<EventWindowConfig> config = WindowConfig();
    if (ActiveUserData() == nullptr || !config || config->RewardTableData == nullptr) return NoRewards();
    return config->RewardTableData->RewardDataList;
}

DateTime LeaderboardEventModule::GetLeaderboardNextResetDate() const {
    const EventUserData* active = ActiveUserData();
    // Without a window the current time is returned, which leaves a countdown at zero.
    return active != nullptr ? active->EndDate : RefDateTime();
}

// --- handlers ---

void LeaderboardEventModule::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // Closing comes first, so that when it drops the record the next window can open within the
    // same tick. A record dropped by the refresh at the end is replaced on the next tick at the
    // earliest.
    if (AllowDeactivate()) Deactivate();
    if (AllowActivate()) Activate();
    if (AllowManipulateAILeaderboardData(false)) ManipulateAILeaderboardData();
    if (AllowRefreshUserActiveData()) RefreshUserActiveData();
}

void LeaderboardEventModule::OnGetAIPlayerProfileSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    // The event is shared by whoever asks for profiles, so an answer this module did not wait for
    // is ignored.
    if (_waitingForAIRequest) InitLeaderboardEntryDataList();
}

void LeaderboardEventModule::OnUpdateEquippedCharacterSucceeded(
    Core::KEventSender, const Managers::EquippedCharacterUpdatedEventArgs& e) {
    for (EventUserData* record : {ActiveUserData(), FinishedUserData()}) {
        if (record == nullptr) continue;
        // Both copies of the player's row change together, because InitData copies the board's row
        // over the separate one and would otherwise bring the old character back. The new value is
        // written with the next save.
        if (LeaderboardEntryData* player = PlayerBoardRow(*record))
            player->CharacterId = e.EquippedCharacterId;
        record->PlayerLeaderboardEntryData.CharacterId = e.EquippedCharacterId;
    }
}

// --- events ---

void LeaderboardEventModule::RaiseActivated() {
    Extensions::KExtensions::Raise(OnActivatedEvent, this);
}

void LeaderboardEventModule::RaiseDeactivated() {
    // Deactivate raises this last, so handlers already find the finished record in place and the
    // active one refreshed or gone.
    Extensions::KExtensions::Raise(OnDeactivatedEvent, this);
}

void LeaderboardEventModule::RaiseExtraDurationFinished() {
    Extensions::KExtensions::Raise(OnExtraDurationFinishedEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Modules
