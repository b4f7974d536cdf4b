#include "backend/api/PFCommand_GetLeaderboard.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_GetLeaderboard::OnRequest(const RequestModel& requestModel) {
    const PFCommand_GetLeaderboardRequestData& data = requestModel.Data;
    Platform::PlayFab::GetLeaderboardRequest request;
    request.StartPosition = data.StartPosition;
    request.StatisticName = data.StatisticName;
    request.MaxResultsCount = data.MaxResultsCount;
    request.Version = data.Version;
    Platform::PlayFab::PlayerProfileViewConstraints constraints;
    constraints.ShowAvatarUrl = true;
    constraints.ShowDisplayName = true;
    request.ProfileConstraints = constraints;
    Platform::BackendClient::GetLeaderboard(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
