#pragma once

#include <memory>

#include "backend/KPlayFabServiceModuleStatistics.h"
#include "backend/api/PFCommand_GetPlayerStatistics.h"

namespace Tessaly::Swishvale::Backend {

// Reads every statistic of the player into PlayFabDataStore::Statistics, replacing the list
// whole on success and keeping the previous one on a failure or time-out. Timed (up to three
// tries). Reports GetPlayerStatisticsSuccess or GetPlayerStatisticsFail; the command is not
// reset, so a refusal right after a failure is only logged by the command layer.
class PlayFabServiceModuleStatistics : public KPlayFabServiceModuleStatistics {
public:
    using KPlayFabServiceModuleStatistics::KPlayFabServiceModuleStatistics;
    ~PlayFabServiceModuleStatistics() override;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnRequestPlayerStatistics() override;

private:
    using Command = PFCommand_GetPlayerStatistics;
    void OnRequestSuccess_GetPlayerStatistics(const Platform::PlayFab::GetPlayerStatisticsResult& result);
    void OnRequestFail_GetPlayerStatistics();
    void OnRequestTimeOut_GetPlayerStatistics();

    std::unique_ptr<Command> _command_GetPlayerStatistics;
};

}  // namespace Tessaly::Swishvale::Backend
