#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/KPlayFabServiceModuleCatalog.h"
#include "backend/api/PFCommand_CatalogGet.h"
#include "backend/api/PFCommand_StoreItemGet.h"

namespace Tessaly::Swishvale::Backend {

// Reads the catalogue "StoreCatalog_v1" into the product lists of PlayFabDataStore, then asks
// for the nine stores at once, each through its own request object with its own timer, and
// prices the products from their stores. Reports CatalogModuleSuccess once, when the last
// store has answered; any failed or timed-out request reports CatalogModuleFail once.
class PlayFabServiceModuleCatalog : public KPlayFabServiceModuleCatalog {
public:
    using KPlayFabServiceModuleCatalog::KPlayFabServiceModuleCatalog;
    ~PlayFabServiceModuleCatalog() override;

    const PFCommand_CatalogGet* CatalogCommand() const { return _command_CatalogGet.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnRequestCatalog() override;

private:
    void OnRequestSuccess_CatalogGet(const PFCommand_CatalogGet::Result& result);
    void OnRequestFail_CatalogGet();
    void OnRequestTimeOut_CatalogGet();
    void OnRequestSuccess_StoreItemGet(const std::string& storeId,
                                       const PFCommand_StoreItemGet::Result& store);
    void OnRequestFail_StoreItemGet();
    void OnRequestTimeOut_StoreItemGet();
    void Fail();

    std::unique_ptr<PFCommand_CatalogGet> _command_CatalogGet;
    std::vector<std::unique_ptr<PFCommand_StoreItemGet>> _storeItemGetCommandList;
    // Whether the running read has already failed: later store replies still price, but the
    // read can no longer succeed.
    bool _failed = false;
};

}  // namespace Tessaly::Swishvale::Backend
