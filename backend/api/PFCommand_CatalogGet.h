#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_CatalogGetRequestData : PFCommandApiRequestData {
    // The catalogue version; empty asks for the primary catalogue.
    std::string Catalog;
};

// The items of a catalogue (GetCatalogItems).
class PFCommand_CatalogGet
    : public PFCommandApi<PFCommand_CatalogGetRequestData, Platform::PlayFab::GetCatalogItemsResult> {
public:
    PFCommand_CatalogGet() : PFCommandApi("PFCommand_CatalogGet") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
