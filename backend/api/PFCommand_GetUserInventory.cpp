#include "backend/api/PFCommand_GetUserInventory.h"

namespace Tessaly::Swishvale::Backend {

// The request has no fields: it asks for the logged-in player's.
void PFCommand_GetUserInventory::OnRequest(const RequestModel&) {
    Platform::PlayFab::GetUserInventoryRequest request;
    Platform::BackendClient::GetUserInventory(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
