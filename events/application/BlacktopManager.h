#pragma once

#include <string>
#include <vector>

#include "backend/commands/PFC_BlacktopActivate.h"
#include "backend/commands/PFC_BlacktopInitialize.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "matchmaking/application/IBlacktop.h"
#include "matchmaking/application/data/BlacktopData.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {

struct BlacktopActivateRequestSucceededEventArgs : Core::KEventArgs {
    explicit BlacktopActivateRequestSucceededEventArgs(bool didActivated) : DidActivated(didActivated) {}
    // The backend's statement that the court was activated.
    bool DidActivated = false;
};

// One row of the last-tournament rewards popup.
struct BlacktopCourtRewardData {
    // Null when the court is no longer configured.
    const Data::BlacktopCourtConfigData* CourtConfigData = nullptr;
    bool HasReward = false;
    int RewardAmount = 0;
};

// Keeps the local Blacktop state in step with the backend: "Blacktop_Initialize" at begin, on
// demand and on the one-second tick once the period or the running court has ended;
// "Blacktop_Activate" to enter a court. Answers the lobby's and the match's questions about
// courts and tournaments and offers the previous period's rewards popup once per period. The
// device grants no tournament reward; the backend pays the placements. `Blacktop` of the app
// manager container. Main thread only.
class BlacktopManager : public Core::Managers::KManager, public IBlacktop {
public:
    Core::KEventHandler<> OnBlacktopViewsVisibilityChangedEvent;
    Core::KEventHandler<> OnBlacktopInitializeRequestSucceededEvent;
    Core::KEventHandler<> OnBlacktopInitializeRequestFailedEvent;
    Core::KEventHandler<BlacktopActivateRequestSucceededEventArgs> OnBlacktopActivateRequestSucceededEvent;
    Core::KEventHandler<> OnBlacktopActivateRequestFailedEvent;
    Core::KEventHandler<> OnBlacktopRankUpdatedEvent;
    Core::KEventHandler<> OnBlacktopEntryAnimationHideProfileBarEvent;
    Core::KEventHandler<> OnBlacktopEntryAnimationShowProfileBarEvent;
    Core::KEventHandler<>& BlacktopInitializeRequestSucceededEvent() override {
        return OnBlacktopInitializeRequestSucceededEvent;
    }
    Core::KEventHandler<>& BlacktopInitializeRequestFailedEvent() override {
        return OnBlacktopInitializeRequestFailedEvent;
    }
    Core::KEventHandler<>& BlacktopEntryAnimationHideProfileBarEvent() override {
        return OnBlacktopEntryAnimationHideProfileBarEvent;
    }
    Core::KEventHandler<>& BlacktopEntryAnimationShowProfileBarEvent() override {
        return OnBlacktopEntryAnimationShowProfileBarEvent;
    }

    // Set by the first merged initialize reply of the run; never cleared.
    bool IsBlacktopInitialized() const override { return _isBlacktopInitialized; }
    bool IsBlacktopViewsVisible() const override { return _isBlacktopViewsVisible; }
    Core::KEventHandler<>& BlacktopViewsVisibilityChangedEvent() override {
        return OnBlacktopViewsVisibilityChangedEvent;
    }
    bool IsBlacktopInitializeRequested() const { return _isBlacktopInitializeRequested; }

    // --- queries (the local state; court ids compare exactly, "first" is list order) ---
    // The record of the "Blacktop" repository; nullptr while it has not loaded.
    Data::BlacktopData* BlacktopData() const;
    // The tournament's configuration; nullptr while it has not loaded.
    const Data::BlacktopConfigData* ConfigData() const override;
    // The courts in configuration order; empty without the configuration.
    const std::vector<Data::BlacktopCourtConfigData>& BlacktopCourtConfigDataList() const override;
    const Data::BlacktopCourtConfigData* GetCourtConfigData(const std::string& courtId) const override;
    // The end of the current period; the minimum date before any reply.
    Platform::DateTime GetBlacktopEndDate() const override;
    const Data::BlacktopCourtData* GetTournamentCourtData(const std::string& courtId) const override;
    const Data::BlacktopCourtData* GetActiveTournamentCourtData() const override;
    std::vector<Data::BlacktopCourtData> GetCompletedTournamentCourtDataList() const override;
    bool IsAnyTournamentActive() const;
    bool IsTournamentActive(const std::string& courtId) const override;
    bool IsTournamentCompleted(const std::string& courtId) const;
    // The previous period's entry of the court began within the previous period.
    bool DidPlayerJoinLastDayTournament(const std::string& courtId) const;
    bool IsBlacktopUnlocked() const override;
    // More than ActiveDuration + LastEntranceThreshold left in the period, no court running,
    // this court not played this period, and the court's level reached. The fee is the entry
    // panel's check.
    bool AllowActivateCourt(const std::string& courtId) const;
    // Initialised, a previous-period entry, and no match being played.
    bool AllowShowBlacktopLastTournamentRewardsPopup() const;
    // The above, for a previous period the popup has not been shown for.
    bool AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime() const;

    // --- actions ---
    // Untimed; refused with a log line while one is in flight.
    void RequestCommand_Blacktop_Initialize() override;
    // Timed; the callers guard against a second press with their waiting marker.
    void RequestCommand_Blacktop_Activate(const std::string& courtId);
    // Sets the first current entry's Rank and raises OnBlacktopRankUpdatedEvent; nothing for a
    // court without a current entry.
    void UpdatePlayerRank(const std::string& courtId, int rank) override;
    // A match reply's user data merged into the "Blacktop" repository, unsaved; false while
    // the repository has not loaded.
    bool InjectBlacktopUserData(const Data::BlacktopUserData* reply) override;
    void BlacktopViewsVisibilityChange(bool isVisible);
    void RequestHideProfileBarEvent();
    void RequestShowProfileBarEvent();
    // The previous period's rows with their placement rewards; "Blacktop_Reward" when asked;
    // then the popup, and the period is marked shown (saved).
    void ShowBlacktopLastTournamentRewardsPopup(bool allowAnalytic);
    // The rows the popup shows, one per previous-period entry in order.
    std::vector<BlacktopCourtRewardData> CreateLastTournamentRewardRows() const;

protected:
    // Joins the lobby's start-up checks.
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override { _subscriptions.Clear(); }
    void OnEnd() override {}

private:
    const Data::BlacktopUserData* UserData() const;
    static int PlayerLevel();

    void OnRequestSuccess_Blacktop_Initialize(
        const Infrastructure::Backend::PFC_BlacktopInitialize::Reply& reply);
    void OnRequestFail_Blacktop_Initialize();
    void OnRequestSuccess_Blacktop_Activate(
        const Infrastructure::Backend::PFC_BlacktopActivate::Reply& reply);
    void OnRequestFail_Blacktop_Activate();
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void SendBlacktopEnter(const Contracts::BlacktopActivate::Reply* data) const;

    bool _isBlacktopInitialized = false;
    bool _isBlacktopViewsVisible = false;
    bool _isBlacktopInitializeRequested = false;
    // The one-second tick, from OnRegister to OnUnRegister.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
