#include "backend/api/PFCommand_GetLeaderboardAroundPlayer.h"

#include "backend/login/PlayFabLoginDataStore.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_GetLeaderboardAroundPlayer::OnRequest(const RequestModel& requestModel) {
    const PFCommand_GetLeaderboardAroundPlayerRequestData& data = requestModel.Data;
    Platform::PlayFab::GetLeaderboardAroundPlayerRequest request;
    request.PlayFabId = PlayFabLoginDataStore::PlayFabId();
    request.StatisticName = data.StatisticName;
    request.MaxResultsCount = data.MaxResultsCount;
    request.Version = data.Version;
    Platform::PlayFab::PlayerProfileViewConstraints constraints;
    constraints.ShowAvatarUrl = true;
    constraints.ShowDisplayName = true;
    request.ProfileConstraints = constraints;
    Platform::BackendClient::GetLeaderboardAroundPlayer(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
