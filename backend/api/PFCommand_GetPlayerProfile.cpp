#include "backend/api/PFCommand_GetPlayerProfile.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_GetPlayerProfile::OnRequest(const RequestModel& requestModel) {
    const PFCommand_GetPlayerProfileRequestData& data = requestModel.Data;
    Platform::PlayFab::GetPlayerProfileRequest request;
    if (!data.PlayFabId.empty()) request.PlayFabId = data.PlayFabId;
    Platform::PlayFab::PlayerProfileViewConstraints constraints;
    constraints.ShowDisplayName = true;
    constraints.ShowAvatarUrl = true;
    constraints.ShowLocations = true;
    request.ProfileConstraints = constraints;
    Platform::BackendClient::GetPlayerProfile(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
