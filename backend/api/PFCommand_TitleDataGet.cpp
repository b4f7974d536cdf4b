/*
 * Sends a title data request in which the optional fields are set only when the caller filled
 * them.
 */
#include "backend/api/PFCommand_TitleDataGet.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_TitleDataGet::OnRequest(const RequestModel& requestModel) {
    const PFCommand_TitleDataGetRequestData& data = requestModel.Data;
    Platform::PlayFab::GetTitleDataRequest request;
    if (!data.Keys.empty()) request.Keys = data.Keys;
    // An empty label stays unset rather than going out as a label.
    if (!data.OverrideLabel.empty()) request.OverrideLabel = data.OverrideLabel;
    Platform::BackendClient::GetTitleData(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
