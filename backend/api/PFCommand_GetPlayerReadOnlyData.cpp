#include "backend/api/PFCommand_GetPlayerReadOnlyData.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_GetPlayerReadOnlyData::OnRequest(const RequestModel& requestModel) {
    const PFCommand_GetPlayerReadOnlyDataRequestData& data = requestModel.Data;
    Platform::PlayFab::GetUserDataRequest request;
    if (!data.PlayFabId.empty()) request.PlayFabId = data.PlayFabId;
    if (!data.Keys.empty()) request.Keys = data.Keys;
    Platform::BackendClient::GetUserReadOnlyData(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
