/*
 * Turns the login data into a PlayFab request and sends it, with the answers going to the base
 * command's callbacks.
 */
#include "backend/api/PFCommand_LoginFacebook.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_LoginFacebook::OnRequest(const RequestModel& requestModel) {
    const PFCommand_LoginFacebookRequestData& data = requestModel.Data;
    Platform::PlayFab::LoginWithFacebookRequest request;
    // The title id comes from BackendClient, since this login's data has none.
    Platform::Log::Info("PFCommand_LoginFacebook: TitleId: {0}", Platform::BackendClient::TitleId());
    request.AccessToken = data.AccessToken;
    request.CreateAccount = data.CreateAccount;
    request.CustomTags = data.CustomTags;
    Platform::BackendClient::LoginWithFacebook(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
