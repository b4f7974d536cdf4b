#pragma once

#include "events/application/modules/LeaderboardEventModule.h"

namespace Tessaly::Swishvale::Application::Modules {

// King's Cup: ranked by wins. The first window opens at once, from today's midnight; a won
// normal match adds StatIncreaseAmountForWin, and every simulated value is a multiple of it.
class KingsCupEventModule : public LeaderboardEventModule {
public:
    static constexpr const char* STARTED_POPUP = "KingsCupStartedInfoPopup";

    Core::KEventHandler<>& OnKingsCupActivatedEvent = OnActivatedEvent;
    Core::KEventHandler<>& OnKingsCupDeactivatedEvent = OnDeactivatedEvent;
    Core::KEventHandler<>& OnKingsCupExtraDurationFinishedEvent = OnExtraDurationFinishedEvent;

    Data::EventType Type() const override { return Data::EventType::KingsCup; }
    Common::LeaderboardType LeaderboardType() const override { return Common::LeaderboardType::KingsCup; }
    // A won match with the configuration present and the window Active.
    bool AllowDistributeGameData(const Data::GameStatsData& gameStats) const override;
    // "Crown", StatIncreaseAmountForWin.
    Data::CourtLeaderboardStatisticsConfig GetLeaderboardStatisticsConfig() const override;
    void ShowKingsCupStartedInfoPopup() { ShowStartedInfoPopup(); }

protected:
    const char* Owner() const override { return "KingsCupEventModule"; }
    const char* FeatureName() const override { return "KingsCup"; }
    const char* StartedPopupName() const override { return STARTED_POPUP; }
    Data::EventUserData* ActiveIn(Data::EventsDataRepositoryCollection& c) const override;
    Data::EventUserData* FinishedIn(Data::EventsDataRepositoryCollection& c) const override;
    void StoreActive(Data::EventsDataRepositoryCollection& c,
                     const Data::EventUserData* record) const override;
    void StoreFinished(Data::EventsDataRepositoryCollection& c,
                       const Data::EventUserData* record) const override;
    bool AllowFirstWindow(const Platform::DateTime&) const override { return true; }
    Platform::DateTime FirstWindowStart(const EventWindowConfig& config) const override;
    Platform::DateTime LaterWindowStart(const Platform::DateTime& candidate) const override {
        return candidate.Date();
    }
    int MatchAmount(const Data::GameStatsData& gameStats) const override;
    const App::EventConfigConfiguratorObject* CurveSet() const override;
};

}  // namespace Tessaly::Swishvale::Application::Modules
