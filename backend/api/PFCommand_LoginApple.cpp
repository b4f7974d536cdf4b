/*
 * Copies the login data into a PlayFab request and hands it to BackendClient with the base
 * command's success and fail callbacks. The log line carries the title id, not the identity token.
 */
#include "backend/api/PFCommand_LoginApple.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_LoginApple::OnRequest(const RequestModel& requestModel) {
    const PFCommand_LoginAppleRequestData& data = requestModel.Data;
    Platform::PlayFab::LoginWithAppleRequest request;
    Platform::Log::Info("PFCommand_LoginApple: TitleId: {0}", data.TitleId);
    request.CreateAccount = data.CreateAccount;
    request.CustomTags = data.CustomTags;
    request.TitleId = data.TitleId;
    request.IdentityToken = data.IdentityToken;
    Platform::BackendClient::LoginWithApple(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
