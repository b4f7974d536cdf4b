#include "backend/api/PFCommand_GetPlayerStatistics.h"

namespace Tessaly::Swishvale::Backend {

// The request has no fields: it asks for the logged-in player's.
void PFCommand_GetPlayerStatistics::OnRequest(const RequestModel&) {
    Platform::PlayFab::GetPlayerStatisticsRequest request;
    Platform::BackendClient::GetPlayerStatistics(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
