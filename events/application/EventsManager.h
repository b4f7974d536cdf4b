#pragma once

#include <memory>
#include <vector>

#include "app/IMatchEvents.h"
#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "events/application/data/EventData.h"
#include "events/application/modules/GOATEventModule.h"
#include "events/application/modules/KingsCupEventModule.h"
#include "framework/core/KManager.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {
struct CourtLeaderboardStatisticsConfig;
struct GameStatsData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// A running event as the game-end choice weighs it.
struct EventsRemainingTypeData {
    Data::EventType EventType = Data::EventType::KingsCup;
    // Seconds until the window's EndDate.
    double RemainingTime = 0.0;
    bool IsEventStartedPopupShown = false;
};

// The two timed events, King's Cup and GOAT; `Events` of the app manager container. Owns one
// module of each, forwards its steps to them (King's Cup first), hands every finished normal
// match to them and answers the match end's questions: which event's board the game-end popup
// shows and whether an event's started popup is due. The game-end gates hold only in the
// match scene of a normal match. Main thread only.
class EventsManager : public Core::Managers::KManager, public IMatchEvents {
public:
    EventsManager();
    ~EventsManager() override;

    Modules::KingsCupEventModule& KingsCup() { return *_kingsCup; }
    Modules::GOATEventModule& GOAT() { return *_goat; }
    Data::EventType ActiveGameEndEventType() const { return _activeGameEndEventType; }

    // In "04-Game" with a normal match.
    static bool IsNormalMatchScene();
    bool AllowShowEventGameEndLeaderboardPopup() const override;
    bool AllowShowEventStartedPopupOnGameEnd() const override;
    // The running event ending soonest, unless another's started popup is still due; without
    // a candidate the choice stays.
    void SetEventTypeForGameEnd() override;
    void ShowEventStartedPopupOnGameEnd() override;
    void CachePlayerLeaderboardEntryData() override;
    void DistributeGameData(const Data::GameStatsData& gameStats) override;

    // --- for the chosen event ---
    Common::LeaderboardType GetLeaderboardTypeForGameEnd() const override;
    std::vector<Data::LeaderboardEntryData> GetLeaderboardEntryDataListForGameEnd() const override;
    const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>& GetLeaderboardRewardDataListForGameEnd()
        const override;
    Data::CourtLeaderboardStatisticsConfig GetLeaderboardStatisticsConfigForGameEnd() const override;
    Platform::DateTime GetLeaderboardNextResetDateForGameEnd() const override;
    Platform::DateTime GetLeaderboardRefDateTimeForGameEnd() const override;
    Data::LeaderboardEntryData GetCachedPlayerLeaderboardEntryDataForGameEnd() override;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    // A fresh module of each event.
    void CreateModules();
    Modules::LeaderboardEventModule& Chosen() const;

    Data::EventType _activeGameEndEventType = Data::EventType::KingsCup;
    std::unique_ptr<Modules::KingsCupEventModule> _kingsCup;
    std::unique_ptr<Modules::GOATEventModule> _goat;
};

}  // namespace Tessaly::Swishvale::Application::Managers
