#pragma once

#include <optional>
#include <string>

#include "backend/commands/PFC_BlacktopEndMatch.h"
#include "common/BlacktopCourtConfigData.h"
#include "common/GameStatsData.h"
#include "common/LeaderboardData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Modules {

// The Blacktop match of the matchmaking manager. Entry is decided on the device (Blacktop
// unlocked, the court's level, its tournament running) and costs nothing; the start is a normal
// one's with the Blacktop court's settings. After a won match the box is rolled on the normal
// court of the same id and "Blacktop_EndMatch_v2" reports it; its reply brings the balances, the
// boxes, the Blacktop user data and the court's board, from which the player's rank is set.
// Main thread only.
class BlacktopMatchmakingModule : public Core::Modules::KModule {
public:
    Core::KEventHandler<> OnMatchmakingRequestSucceededEvent;
    Core::KEventHandler<> OnMatchmakingRequestFailedEvent;
    Core::KEventHandler<> OnBlacktopEndMatchRequestSucceededEvent;
    Core::KEventHandler<> OnBlacktopEndMatchRequestFailedEvent;
    Core::KEventHandler<> OnCachedPlayerLeaderboardEntryDataUpdatedEvent;

    // The court of the current or last started match; empty before the first start.
    const std::optional<Data::BlacktopCourtConfigData>& CurrentCourtConfigData() const {
        return _currentCourtConfigData;
    }
    const std::optional<Data::LeaderboardEntryData>& CachedPlayerLeaderboardEntryData() const {
        return _cachedPlayerLeaderboardEntryData;
    }

    void RequestMatchmaking(const std::string& courtId, bool isPlayAgain);
    void DistributeGameData(const Data::GameStatsData& gameStatsData);
    void QuitGameProcess(const std::string& courtId);
    // The first Blacktop court of that id; nullptr when there is none.
    const Data::BlacktopCourtConfigData* GetCourtData(const std::string& courtId) const;
    // Blacktop unlocked, the court's level reached, the court's tournament running.
    bool AllowStartMatchmaking(const Data::BlacktopCourtConfigData& court) const;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override { _subscriptions.Clear(); }
    void OnEnd() override {}

private:
    void StartMatchmaking(const Data::BlacktopCourtConfigData& court);
    void RequestCommand_Blacktop_EndMatch(const std::string& courtId, const std::string& boxId);
    void OnRequestSuccess_Blacktop_EndMatch(
        const Infrastructure::Backend::PFC_BlacktopEndMatch::Reply& reply);
    void OnRequestFail_Blacktop_EndMatch();
    void OnRequestGetMatchEndLeaderboardSucceeded();
    std::string CurrentCourtId(const Data::GameStatsData& gameStatsData) const;

    std::optional<Data::BlacktopCourtConfigData> _currentCourtConfigData;
    std::optional<Data::LeaderboardEntryData> _cachedPlayerLeaderboardEntryData;
    bool _isPlayAgain = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Modules
