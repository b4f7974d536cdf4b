#include "backend/api/PFCommand_UserDataUpdate.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_UserDataUpdate::OnRequest(const RequestModel& requestModel) {
    const PFCommand_UserDataUpdateRequestData& data = requestModel.Data;
    Platform::PlayFab::UpdateUserDataRequest request;
    request.Data = data.DataSet;
    Platform::BackendClient::UpdateUserData(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
