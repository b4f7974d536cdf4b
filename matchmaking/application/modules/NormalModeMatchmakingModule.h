#pragma once

#include <optional>
#include <string>

#include "backend/commands/PFC_MatchmakingAction_EndMatch.h"
#include "backend/commands/PFC_MatchmakingAction_EnterMatch.h"
#include "backend/commands/PFC_Matchmaking_AllowEnterMatch.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "common/LeaderboardData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Modules {

// The normal-mode match of the matchmaking manager: the entry (a local level and coin check
// and the backend's allow and enter calls, the second taking the fee; or, after a watched
// advert, the enter call alone, which takes none), the start (mode record, opponent,
// analytics), and after the match the experience, the won match's box roll and the end-match
// call whose reply brings balances and boxes.
//
// The three calls are sent once each, never retried: a retry of the enter or end call could
// charge or grant twice. Each waits REQUEST_TIMEOUT seconds (unscaled) and then counts as a
// command failure, so no waiting overlay is left up. A reply that comes after its call was
// given up on only sets the balances it carries (the server's are the true ones): it starts
// no match and touches no box fields.
//
// Main thread only.
class NormalModeMatchmakingModule : public Core::Modules::KModule {
public:
    static constexpr double REQUEST_TIMEOUT = 5.0;

    Core::KEventHandler<> OnMatchmakingRequestFailedEvent;
    Core::KEventHandler<> OnPlayAgainRequestSucceededEvent;
    Core::KEventHandler<> OnMatchmakingEndMatchRequestSucceededEvent;
    Core::KEventHandler<> OnMatchmakingEndMatchRequestFailedEvent;
    Core::KEventHandler<> OnCachedPlayerLeaderboardEntryDataUpdatedEvent;

    // The court of the current or last started match; empty before the first start.
    const std::optional<Data::CourtConfigInfoData>& CurrentCourtConfigInfoData() const {
        return _currentCourtConfigInfoData;
    }

    // The player's row of the match's leaderboard as it stood before the match, taken when the
    // match-end leaderboard answers; none before the first answer.
    const std::optional<Data::LeaderboardEntryData>& CachedPlayerLeaderboardEntryData() const {
        return _cachedPlayerLeaderboardEntryData;
    }

    void RequestMatchmaking(const std::string& courtId, bool withAd, bool isPlayAgain);
    // Rewards of the statistics' winner, then the daily passes and the timed events.
    void DistributeGameData(const Data::GameStatsData& gameStatsData);
    // The quit court's lose experience.
    void QuitGameProcess(const std::string& courtId);
    // The first court of the court list with this id; nullptr when there is none.
    const Data::CourtConfigInfoData* GetCourtData(const std::string& courtId) const;
    // Level at least the court's required level and coins at least the fee's value (the
    // fee's currency is not looked at).
    bool AllowStartMatchmaking(const Data::CourtConfigInfoData& court) const;

    // The three calls of a match's way through the backend; the debug tools send them alone.
    void RequestCommand_MatchmakingAction_AllowEnterMatch(const std::string& courtId);
    // `withAd`: entered after a watched advert, without a fee.
    void RequestCommand_MatchmakingAction_EnterMatch(const std::string& courtId, bool withAd);
    void RequestCommand_MatchmakingAction_EndMatch(const std::string& courtId, const std::string& boxId);

    // Whether a call of the three is waiting for its reply.
    bool IsAllowEnterMatchPending() const { return _pending[ALLOW] != 0; }
    bool IsEnterMatchPending() const { return _pending[ENTER] != 0; }
    bool IsEndMatchPending() const { return _pending[END] != 0; }

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override { _subscriptions.Clear(); }
    void OnEnd() override {}

private:
    enum Call { ALLOW = 0, ENTER = 1, END = 2 };

    void StartMatchmaking(const std::string& courtId);
    void GiveRewards(const Data::GameStatsData& gameStatsData);
    // The match-end leaderboard answered: in a normal-mode match, the player's pre-match row is
    // cached: that of the running event the events manager chooses for the match end, when
    // one takes over, else that of the court's leaderboard.
    void OnRequestGetMatchEndLeaderboardSucceeded();

    void OnRequestSuccess_AllowEnterMatch(
        const Infrastructure::Backend::PFC_Matchmaking_AllowEnterMatch::Reply& reply);
    void OnRequestFail_AllowEnterMatch(const Platform::BackendError& error);
    void OnRequestSuccess_EnterMatch(
        const Infrastructure::Backend::PFC_MatchmakingAction_EnterMatch::Reply& reply);
    void OnRequestFail_EnterMatch(const Platform::BackendError& error);
    void OnRequestSuccess_EndMatch(
        const Infrastructure::Backend::PFC_MatchmakingAction_EndMatch::Reply& reply);
    void OnRequestFail_EndMatch(const Platform::BackendError& error);

    // Marks the call as sent and starts its time-out.
    void BeginWaiting(Call call);
    // True when the call was waiting (its answer is the one it waited for); clears it.
    bool EndWaiting(Call call);
    void OnTimeout(Call call);
    void EndMatchCommandFailed();
    void RaiseRequestFailed();
    // "GO" sets the coins, "GM" the gems; other codes are ignored.
    static void ApplyBalance(const std::string& code, int balance);
    static void IncreaseXp(int value);
    static void CreateOpponent(const std::string& courtId, int winStreak);
    static std::string RollRewardedBox(const std::string& courtId);

    std::optional<Data::CourtConfigInfoData> _currentCourtConfigInfoData;
    std::optional<Data::LeaderboardEntryData> _cachedPlayerLeaderboardEntryData;
    bool _withAd = false;
    bool _isPlayAgain = false;
    // The send number each call waits on, 0 when it waits on none.
    int _pending[3] = {0, 0, 0};
    int _lastSend = 0;
    // The leaderboard manager's match-end answer, heard from OnRegister to OnUnRegister.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Modules
