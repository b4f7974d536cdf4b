#include "backend/api/PFCommand_LinkAccountFacebook.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_LinkAccountFacebook::OnRequest(const RequestModel& requestModel) {
    const PFCommand_LinkAccountFacebookRequestData& data = requestModel.Data;
    Platform::PlayFab::LinkFacebookAccountRequest request;
    request.AccessToken = data.AccessToken;
    request.ForceLink = data.ForceLink;
    Platform::BackendClient::LinkFacebookAccount(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
