#include "backend/api/PFCommand_LinkAccountApple.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_LinkAccountApple::OnRequest(const RequestModel& requestModel) {
    const PFCommand_LinkAccountAppleRequestData& data = requestModel.Data;
    Platform::PlayFab::LinkAppleRequest request;
    request.AuthenticationContext = data.AuthenticationContext;
    request.IdentityToken = data.IdentityToken;
    request.ForceLink = data.ForceLink;
    Platform::BackendClient::LinkApple(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
