#pragma once

#include <memory>

#include "backend/commands/PFCommandResponse.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/core/Subscriptions.h"
#include "contracts/GiveNoAdsReward.h"
#include "contracts/InitializeNoAdsReward.h"

namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Platform {
struct BackendError;
}
namespace Tessaly::Swishvale::Application::Managers {

// Raised when the end popup's claim button is pressed; carries nothing.
struct NoAdsRewardEndClaimedEventArgs : Core::KEventArgs {};

// The no-ads state of the player, `NoAds` of the app manager container: the bought no-ads
// product (a permanent flag) and the free no-ads period the backend grants once per player.
// Everything is read straight from the "NoAds" player repository; while it is not loaded, each
// question answers false (or 0) with one skip line.
//
// The manager offers the period ("NoAdsRewardPopup") to a player with enough career matches in
// a listed country, claims it from the backend, runs the timer "NoAdsManager" to the period's
// end while the app runs, and then waits to show the end popup ("NoAdsRewardEndPopup") once,
// never to a valuable player. A period that ended while the app was closed is picked up at the
// next begin.
class NoAdsManager : public Core::Managers::KManager {
public:
    static constexpr const char* TIMER_ID = "NoAdsManager";
    static constexpr const char* NO_ADS_REWARD_POPUP = "NoAdsRewardPopup";
    static constexpr const char* NO_ADS_REWARD_END_POPUP = "NoAdsRewardEndPopup";

    NoAdsManager();
    ~NoAdsManager() override;

    Core::KEventHandler<NoAdsRewardEndClaimedEventArgs> OnNoAdsRewardEndClaimedEvent;

    bool IsNoAdsRewardGiven() const;
    bool IsNoAdsRewardEndPopupShown() const;
    // The free period was granted and its end date (UTC) is still ahead.
    bool IsNoAdsRewardActive() const;
    int NoAdsMatchRequirementCount() const;

    // Not granted yet, career matches at least the interstitial config's MatchCount, and the
    // profile's country in the prediction list or, failing that, the regular interstitial list.
    bool AllowShowNoAdsRewardPopup() const;
    // Queued with history.
    void ShowNoAdsRewardPopup();
    // Waiting for it, granted, ended (UTC), not shown yet and the player not valuable.
    bool AllowShowNoAdsRewardEndPopup() const;
    // Queued with history; its claim raises OnNoAdsRewardEndClaimedEvent.
    void ShowNoAdsRewardEndPopup();

    // The period has not been granted yet.
    bool AllowGiveNoAdsReward() const;
    // Sends "NoAdsReward_Give" with the command's timer and retries.
    void GiveNoAdsReward();
    // Sends "NoAdsReward_Initialize" once, without timer (the launch's data processor sends its
    // own; nothing in the game calls this).
    void RequestCommand_InitializeNoAdsReward();

    // Neither saves.
    void SetNoAdsPurchasedState(bool state);
    bool GetNoAdsPurchasedState() const;

    // A finished match at a player level at or above the interstitial config's Level counts
    // one (not saved here).
    void IncreaseNoAdsMatchRequirementCount();

    // The end popup's claim.
    void OnNoAdsRewardEndClaimed();

    // For tests and the debug panel: whether the end popup waits for its occasion.
    bool IsWaitingNoAdsRewardEndPopup() const { return _waitingNoAdsRewardEndPopup; }

protected:
    // Joins the lobby start-up and the match end with its two popups.
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    template <typename TData>
    using Reply = Infrastructure::Backend::PFCommandResponse<TData>;

    void Init();
    // 1 s ticks up to the stored end date, no repeat.
    void StartTimer();
    // The timer reached its target (or was stopped with its event).
    void OnTimerStop(Tessaly::Services::Timer::KTimer& timer, float elapsed);

    void OnRequestSuccess_GiveNoAdsReward(
        const Reply<Contracts::GiveNoAdsReward::Reply>& reply);
    void OnRequestFail_GiveNoAdsReward(const Platform::BackendError& error);
    void OnRequestSuccess_InitializeNoAdsReward(
        const Reply<Contracts::InitializeNoAdsReward::Reply>& reply);
    void OnRequestFail_InitializeNoAdsReward(const Platform::BackendError& error);

    bool _waitingNoAdsRewardEndPopup = false;
    // Shared with the timer service, which advances it.
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    // The timer's stop, left in OnUnRegister.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
