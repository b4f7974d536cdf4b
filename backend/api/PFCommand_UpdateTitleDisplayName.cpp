/*
 * Sends the new display name to PlayFab as it was given; the stored name or the refusal comes back
 * through the base command's callbacks.
 */
#include "backend/api/PFCommand_UpdateTitleDisplayName.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_UpdateTitleDisplayName::OnRequest(const RequestModel& requestModel) {
    const PFCommand_UpdateTitleDisplayNameRequestData& data = requestModel.Data;
    Platform::PlayFab::UpdateUserTitleDisplayNameRequest request;
    request.DisplayName = data.DisplayName;
    Platform::BackendClient::UpdateUserTitleDisplayName(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
