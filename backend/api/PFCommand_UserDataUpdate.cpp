#include "backend/api/PFCommand_UserDataUpdate.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_UserDataUpdate::OnRequest(const RequestModel& requestModel) {
    const PFCommand_UserDataUpdateRequestData& data = requestModel.Data;
    Platform::PlayFab::UpdateUserDataRequest request;
    request.Data = data.DataSet;
    // The cloud save sends its next batch from inside the last one's success: a late answer to
    // a try of that batch must not count for the next one.
    const std::uint64_t requestSerial = BeginTry();
    Platform::BackendClient::UpdateUserData(request, OnlyForRequest(requestSerial, SuccessCallback()),
                                            OnlyForRequest(requestSerial, FailCallback()));
}

}  // namespace Tessaly::Swishvale::Backend
