/*
 * Passes the given avatar text unchanged to PlayFab as the image url and routes the answer to the
 * base command's callbacks.
 */
#include "backend/api/PFCommand_UpdateAvatarUrl.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_UpdateAvatarUrl::OnRequest(const RequestModel& requestModel) {
    const PFCommand_UpdateAvatarUrlRequestData& data = requestModel.Data;
    Platform::PlayFab::UpdateAvatarUrlRequest request;
    request.ImageUrl = data.ImageUrl;
    Platform::BackendClient::UpdateAvatarUrl(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
