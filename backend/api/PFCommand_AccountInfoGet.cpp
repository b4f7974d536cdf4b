#include "backend/api/PFCommand_AccountInfoGet.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_AccountInfoGet::OnRequest(const RequestModel& requestModel) {
    const PFCommand_AccountInfoGetRequestData& data = requestModel.Data;
    Platform::PlayFab::GetAccountInfoRequest request;
    request.AuthenticationContext = data.AuthenticationContext;
    if (!data.PlayFabId.empty()) request.PlayFabId = data.PlayFabId;
    Platform::BackendClient::GetAccountInfo(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
