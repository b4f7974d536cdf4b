#include "backend/api/PFCommand_CatalogGet.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_CatalogGet::OnRequest(const RequestModel& requestModel) {
    const PFCommand_CatalogGetRequestData& data = requestModel.Data;
    Platform::PlayFab::GetCatalogItemsRequest request;
    if (!data.Catalog.empty()) request.CatalogVersion = data.Catalog;
    Platform::BackendClient::GetCatalogItems(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
