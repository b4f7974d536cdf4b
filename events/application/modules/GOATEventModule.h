#pragma once

#include "events/application/modules/LeaderboardEventModule.h"

namespace Tessaly::Swishvale::Application::Modules {

// GOAT: ranked by the sum of match scores. The first window waits FirstInitializeGapDuration
// after the install day and starts RefDateTimeAdditiveDuration after a midnight; every normal
// match, won or lost, adds its TotalScore.
class GOATEventModule : public LeaderboardEventModule {
public:
    static constexpr const char* STARTED_POPUP = "GOATStartedInfoPopup";

    Core::KEventHandler<>& OnGOATActivatedEvent = OnActivatedEvent;
    Core::KEventHandler<>& OnGOATDeactivatedEvent = OnDeactivatedEvent;
    Core::KEventHandler<>& OnGOATExtraDurationFinishedEvent = OnExtraDurationFinishedEvent;

    Data::EventType Type() const override { return Data::EventType::GOAT; }
    Common::LeaderboardType LeaderboardType() const override { return Common::LeaderboardType::GOAT; }
    // The configuration present and the window Active.
    bool AllowDistributeGameData(const Data::GameStatsData& gameStats) const override;
    // "Crown", the running match's TotalScore (0 outside a match).
    Data::CourtLeaderboardStatisticsConfig GetLeaderboardStatisticsConfig() const override;
    void ShowGOATStartedInfoPopup() { ShowStartedInfoPopup(); }
    // Local midnight of the first start's day.
    const Platform::DateTime& DateOnGOATEventInstalled() const { return _dateOnGOATEventInstalled; }

protected:
    const char* Owner() const override { return "GOATEventModule"; }
    const char* FeatureName() const override { return "GOAT"; }
    const char* StartedPopupName() const override { return STARTED_POPUP; }
    Data::EventUserData* ActiveIn(Data::EventsDataRepositoryCollection& c) const override;
    Data::EventUserData* FinishedIn(Data::EventsDataRepositoryCollection& c) const override;
    void StoreActive(Data::EventsDataRepositoryCollection& c,
                     const Data::EventUserData* record) const override;
    void StoreFinished(Data::EventsDataRepositoryCollection& c,
                       const Data::EventUserData* record) const override;
    bool AllowFirstWindow(const Platform::DateTime& now) const override;
    Platform::DateTime FirstWindowStart(const EventWindowConfig& config) const override;
    Platform::DateTime LaterWindowStart(const Platform::DateTime& candidate) const override {
        return candidate;
    }
    int MatchAmount(const Data::GameStatsData& gameStats) const override;
    const App::EventConfigConfiguratorObject* CurveSet() const override;
    // Sets the install date on the first start.
    void OnInitData() override;

private:
    Platform::DateTime _dateOnGOATEventInstalled;
};

}  // namespace Tessaly::Swishvale::Application::Modules
