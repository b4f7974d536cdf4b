#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_PurchaseItemRequestData : PFCommandApiRequestData {
    std::string ProductId;
    std::string Catalog;
    std::string VirtualCurrency;
    int Price = 0;
};

// Buys a catalogue item with coins or gems (PurchaseItem). Sent without a timer: its answers go
// to the untimed entry points.
class PFCommand_PurchaseItem
    : public PFCommandApi<PFCommand_PurchaseItemRequestData, Platform::PlayFab::PurchaseItemResult> {
public:
    PFCommand_PurchaseItem() : PFCommandApi("PFCommand_PurchaseItem") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
