/*
 * Builds a purchase from the product id, currency and price and sends it with the untimed
 * callbacks.
 */
#include "backend/api/PFCommand_PurchaseItem.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_PurchaseItem::OnRequest(const RequestModel& requestModel) {
    const PFCommand_PurchaseItemRequestData& data = requestModel.Data;
    Platform::PlayFab::PurchaseItemRequest request;
    // An empty catalogue leaves the version unset, and PlayFab then takes the title's default
    // catalogue.
    if (!data.Catalog.empty()) request.CatalogVersion = data.Catalog;
    request.ItemId = data.ProductId;
    request.VirtualCurrency = data.VirtualCurrency;
    request.Price = data.Price;
    Platform::BackendClient::PurchaseItem(request, SuccessCallbackWithoutTimer(), FailCallbackWithoutTimer());
}

}  // namespace Tessaly::Swishvale::Backend
