#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boxes/application/calculators/BoxRewardContent.h"
#include "common/CardConfigData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "lobby/application/ClaimGrant.h"
#include "lobby/application/ILobbyDailyRewards.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Managers {

struct OpenCardPackSucceededEventArgs;
struct TutorialPartFinishedEventArgs;

// Runs the daily login calendar; `DailyRewards` of the app manager container. A calendar runs
// for its config's TotalDuration; one day unlocks per 24 hours after its start (checked at
// begin and at a reset only, never on the tick), a claim pays the day's coins, gems, box or
// character card pack, and the calendar popup opens by itself on the lobby's home tab once
// the box tutorial is done. A claim's currency grant is ended only by its own ticket; a
// failed claim puts the day back to Available. Main thread only.
class DailyRewardsManager : public Core::Managers::KManager, public ILobbyDailyRewards {
public:
    Core::KEventHandler<> OnDailyRewardsResetEvent;
    Core::KEventHandler<> OnDailyRewardsDayRewardClaimSucceededEvent;
    Core::KEventHandler<> OnDailyRewardsDayRewardClaimFailedEvent;

    // --- queries (no calendar: nothing runs) ---
    Data::DailyRewardsData* DailyRewardsData() const;
    const Data::DailyRewardsConfigData* DailyRewardsConfigData() const;
    bool IsDailyRewardsAvailable() const;
    bool AllowShowDailyRewards() const override { return IsDailyRewardsAvailable(); }
    bool AllowResetDailyRewards() const;
    // The calendar runs, no day is Available and the last claim was before the start of
    // today's 24-hour day (counted from StartDate).
    bool AllowDailyRewardsSetFirstLockedToAvailable() const;
    bool AllowClaimDailyRewardsDayReward(const std::string& id) const;
    // In the lobby opened on its home tab, the box tutorial complete, a running calendar with
    // an Available day.
    bool AllowForceDailyRewardsPopup() const;
    bool IsClaimInProgress() const { return _claim.has_value(); }

    // --- commands ---
    void ResetDailyRewards();
    void DailyRewardsSetFirstLockedToAvailable();
    // Callers test AllowClaimDailyRewardsDayReward first; the outcome is one of the two
    // claim events.
    void ClaimDailyRewardsDayReward(const std::string& id);
    // "DailyRewardsPopup" with the calendar, shown or queued.
    void ShowDailyRewardsPopup() override;
    // The begin-time checks without the caches.
    void Init();

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    // What a failed claim puts back.
    struct PendingClaim {
        std::string DayId;
        Platform::DateTime PreviousClaimDate;
    };

    Data::DailyRewardsDataRepository* Repository(const char* step) const;
    void Save(const char* step) const;
    void GiveDailyRewardsDayReward(const Data::DailyRewardsDayRewardConfigData& day);
    void SendClaimedAnalytics() const;
    void GiveCachedBoxRewards();
    void OnGrantSucceeded();
    void OnGrantFailed();
    void OnOpenCardPackSucceeded(Core::KEventSender sender, const OpenCardPackSucceededEventArgs& e);
    void OnOpenCardPackFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void ClaimFailed();
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnTutorialPartFinished(Core::KEventSender sender, const TutorialPartFinishedEventArgs& e);

    std::vector<std::string> _cachedRewardBoxIdList;
    std::vector<Data::BoxRewardContent> _cachedRewardBoxContentList;
    // A box day's cards, given with its currency grant.
    std::vector<Data::CardData> _cachedRewardCardList;
    std::optional<PendingClaim> _claim;
    ClaimGrant _grant{"DailyRewardsManager", [this] { OnGrantSucceeded(); }, [this] { OnGrantFailed(); }};
    Platform::Subscriptions _subscriptions;
    Platform::Subscriptions _packSubscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
