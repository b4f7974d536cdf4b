#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_StoreItemGetRequestData : PFCommandApiRequestData {
    std::string Catalog;
    std::string StoreId;
};

// The items of one store section with its marketing data (GetStoreItems).
class PFCommand_StoreItemGet
    : public PFCommandApi<PFCommand_StoreItemGetRequestData, Platform::PlayFab::GetStoreItemsResult> {
public:
    PFCommand_StoreItemGet() : PFCommandApi("PFCommand_StoreItemGet") {}

    // The timer name of the store-items object of the store at `storeIndex`, so the objects
    // that ask for the stores at the same time each time their own tries.
    static std::string TimerId(int storeIndex) {
        return "PFCommandApi_StoreItemGet_" + std::to_string(storeIndex);
    }

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
