#include "backend/api/PFCommand_UserDataGet.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_UserDataGet::OnRequest(const RequestModel& requestModel) {
    const PFCommand_UserDataGetRequestData& data = requestModel.Data;
    Platform::Log::Info("PFCommand_UserDataGet: PlayFabId: {0}", data.PlayFabId);
    Platform::PlayFab::GetUserDataRequest request;
    if (!data.KeyList.empty()) request.Keys = data.KeyList;
    if (!data.PlayFabId.empty()) request.PlayFabId = data.PlayFabId;
    // A late answer to an earlier download must not write its entries for the one now asked.
    const std::uint64_t requestSerial = BeginTry();
    Platform::BackendClient::GetUserData(request, OnlyForRequest(requestSerial, SuccessCallback()),
                                         OnlyForRequest(requestSerial, FailCallback()));
}

}  // namespace Tessaly::Swishvale::Backend
