/*
 * Asks PlayFab for one store's items, answered through the base command's callbacks.
 */
#include "backend/api/PFCommand_StoreItemGet.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_StoreItemGet::OnRequest(const RequestModel& requestModel) {
    const PFCommand_StoreItemGetRequestData& data = requestModel.Data;
    Platform::PlayFab::GetStoreItemsRequest request;
    // Left unset when empty, so that PlayFab falls back to its default catalogue.
    if (!data.Catalog.empty()) request.CatalogVersion = data.Catalog;
    request.StoreId = data.StoreId;
    Platform::BackendClient::GetStoreItems(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
