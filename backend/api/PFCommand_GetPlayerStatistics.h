#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_GetPlayerStatisticsRequestData : PFCommandApiRequestData {};

// Every statistic of the logged-in player (GetPlayerStatistics).
class PFCommand_GetPlayerStatistics : public PFCommandApi<PFCommand_GetPlayerStatisticsRequestData,
                                                          Platform::PlayFab::GetPlayerStatisticsResult> {
public:
    PFCommand_GetPlayerStatistics() : PFCommandApi("PFCommand_GetPlayerStatistics") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
