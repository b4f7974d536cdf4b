#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/KingsCupCurveType.h"
#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "events/application/data/EventData.h"
#include "events/application/modules/EventModule.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::App {
struct EventConfigConfiguratorObject;
}
namespace Tessaly::Swishvale::Data {
struct CourtLeaderboardStatisticsConfig;
struct EventsDataRepositoryCollection;
struct GameStatsData;
class EventsDataRepository;
}  // namespace Tessaly::Swishvale::Data
namespace Tessaly::Swishvale::Application::Managers {
struct EquippedCharacterUpdatedEventArgs;
}

namespace Tessaly::Swishvale::Application::Modules {

// What the two event configurations share, read off the typed record. Durations in whole
// seconds; StatIncreaseAmountForWin is 0 for an event that scores the match's points.
struct EventWindowConfig {
    int ActiveDuration = 0;
    int InactiveDuration = 0;
    int ExtraDuration = 0;
    int PlayerCount = 0;
    int StatIncreaseAmountForWin = 0;
    const Data::LeaderboardRewardTableData* RewardTableData = nullptr;
    Data::KingsCupCurveType CurveTypeFromAnchorToFirst = Data::KingsCupCurveType::Linear;
    Data::KingsCupCurveType CurveTypeFromLastToAnchor = Data::KingsCupCurveType::Linear;
    int AnchorPosition = 0;
    int AnchorMinStat = 0;
    int AnchorMaxStat = 0;
    int AnchorStatMultiplierForFirst = 0;
};

// One timed leaderboard event on the device clock: opens a window on its timetable, counts
// the player's matches into the window's board while it is Active, archives it when it ends
// (analytics and the placement reward), keeps it shown for the results period, then drops
// it. The board's opponents are simulated: their targets are drawn when the profiles arrive
// and their values rise towards them once an hour.
//
// The records live in the events repository; the module reads them there every time, so a
// reload is seen at once. The player's row is kept twice in a record (inside the board and as
// PlayerLeaderboardEntryData): every change is made on the board row and copied over.
// Now is always the configuration's RefDateTime (device local time). Main thread only.
class LeaderboardEventModule : public EventModule {
public:
    // A window opened, and again when its board was filled.
    Core::KEventHandler<> OnActivatedEvent;
    // The active window ended and was archived.
    Core::KEventHandler<> OnDeactivatedEvent;
    // The results period ended and the active record was dropped.
    Core::KEventHandler<> OnExtraDurationFinishedEvent;

    ~LeaderboardEventModule() override;

    virtual Data::EventType Type() const = 0;
    // The running configuration of the event, or nullptr.
    const Data::EventConfigData* ConfigData() const;
    std::optional<EventWindowConfig> WindowConfig() const;
    // The repository's current window (Active or ExtraDuration) and last archived one.
    Data::EventUserData* ActiveUserData() const;
    Data::EventUserData* FinishedUserData() const;
    static Platform::DateTime RefDateTime() { return Data::EventConfigData::RefDateTime(); }

    // --- windows ---
    void Init();
    void InitData();
    bool AllowActivate() const;
    void Activate();
    bool AllowDeactivate() const;
    void Deactivate();
    bool AllowRefreshUserActiveData() const { return ActiveUserData() != nullptr; }
    void RefreshUserActiveData();
    bool AllowGiveRewards(const Data::EventUserData& record) const;
    void GiveRewards(const Data::EventUserData& record);
    // The first start of the window that follows `finished`, stepped on in whole periods to the
    // first window whose results period has not ended before `now`.
    Platform::DateTime CandidateStart(const Data::EventUserData& finished, const EventWindowConfig& config,
                                      const Platform::DateTime& now) const;

    // --- scoring ---
    virtual bool AllowDistributeGameData(const Data::GameStatsData& gameStats) const = 0;
    void DistributeGameData(const Data::GameStatsData& gameStats);
    void MatchPlayed(bool won);
    void CreatePlayerLeaderboardData(Data::EventUserData& record) const;

    // --- the simulated board ---
    bool IsWaitingForAIRequest() const { return _waitingForAIRequest; }
    void InitLeaderboardEntryDataList();
    void CreateTargetLeaderboardEntryDataList(Data::EventUserData& record) const;
    void FillTargetLeaderboardEntryDataList(Data::EventUserData& record) const;
    bool AllowManipulateAILeaderboardData(bool isInitial) const;
    void ManipulateAILeaderboardData();

    // --- the match end ---
    bool AllowShowGameEndLeaderboardPopup() const;
    bool AllowShowEventStartedPopupOnGameEnd() const;
    void CachePlayerLeaderboardEntryData();
    const std::optional<Data::LeaderboardEntryData>& CachedPlayerLeaderboardEntryData() const {
        return _cachedPlayerLeaderboardEntryData;
    }
    Data::LeaderboardEntryData GetCachedPlayerLeaderboardEntryData();
    // Shows the event's started popup, or queues it behind the open one, and marks the window.
    void ShowStartedInfoPopup();
    // The game-end queries; without an active record: no rows, no rewards, now, and 0.
    std::vector<Data::LeaderboardEntryData> GetLeaderboardEntryDataList() const;
    const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>& GetLeaderboardRewardDataList() const;
    Platform::DateTime GetLeaderboardNextResetDate() const;
    Platform::DateTime GetLeaderboardRefDateTime() const { return RefDateTime(); }
    virtual Data::CourtLeaderboardStatisticsConfig GetLeaderboardStatisticsConfig() const = 0;
    virtual Common::LeaderboardType LeaderboardType() const = 0;

    // --- handlers ---
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnGetAIPlayerProfileSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnUpdateEquippedCharacterSucceeded(Core::KEventSender sender,
                                            const Managers::EquippedCharacterUpdatedEventArgs& e);

protected:
    void OnBegin() override { Init(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // --- what the two events do differently ---
    virtual const char* Owner() const = 0;
    // "KingsCup" or "GOAT", as the analytics name the event.
    virtual const char* FeatureName() const = 0;
    virtual const char* StartedPopupName() const = 0;
    // The event's records in the collection, or nullptr; Store* replaces one (nullptr drops it).
    virtual Data::EventUserData* ActiveIn(Data::EventsDataRepositoryCollection& c) const = 0;
    virtual Data::EventUserData* FinishedIn(Data::EventsDataRepositoryCollection& c) const = 0;
    virtual void StoreActive(Data::EventsDataRepositoryCollection& c,
                             const Data::EventUserData* record) const = 0;
    virtual void StoreFinished(Data::EventsDataRepositoryCollection& c,
                               const Data::EventUserData* record) const = 0;
    // The first window ever may open now.
    virtual bool AllowFirstWindow(const Platform::DateTime& now) const = 0;
    virtual Platform::DateTime FirstWindowStart(const EventWindowConfig& config) const = 0;
    virtual Platform::DateTime LaterWindowStart(const Platform::DateTime& candidate) const = 0;
    // The points one match adds to the player's row.
    virtual int MatchAmount(const Data::GameStatsData& gameStats) const = 0;
    virtual const App::EventConfigConfiguratorObject* CurveSet() const = 0;
    // After the records were read (the GOAT install date).
    virtual void OnInitData() {}

    Data::EventsDataRepository* Repository(const char* step) const;
    void Save(const char* step) const;
    // The value cut down to a multiple of the win amount (as computed for an event without one).
    int CutToStep(int value, const EventWindowConfig& config) const;

private:
    void RaiseActivated();
    void RaiseDeactivated();
    void RaiseExtraDurationFinished();
    void RequestAIPlayerProfiles(const Data::EventUserData& record);
    // The curve of that type in the event's set, evaluated at x; x itself without one.
    float EvaluateCurve(Data::KingsCupCurveType type, float x) const;
    // Elapsed seconds since the window's start, signed.
    static double ElapsedSeconds(const Data::EventUserData& record);

    bool _waitingForAIRequest = false;
    // The hour since StartDate (elapsed / 3600, whole) of the last advance.
    std::optional<std::int64_t> _lastAdvancedHour;
    std::optional<Data::LeaderboardEntryData> _cachedPlayerLeaderboardEntryData;
    Platform::Subscriptions _subscriptions;
};

// Re-sorts the board by StatValue (highest first, ties keep their order), numbers every row's
// Position by its index and copies the player's board row into the record's player row.
// `keepOld` leaves OldPosition alone; otherwise each row's OldPosition takes its Position first.
void SortBoard(Data::EventUserData& record, bool keepOld);
// The board row of the logged-in player, or nullptr.
Data::LeaderboardEntryData* PlayerBoardRow(Data::EventUserData& record);

}  // namespace Tessaly::Swishvale::Application::Modules
