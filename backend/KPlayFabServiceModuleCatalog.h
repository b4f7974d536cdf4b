#pragma once

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// The store catalogue and the items of every store; reports CatalogModuleSuccess or
// CatalogModuleFail.
class KPlayFabServiceModuleCatalog : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    void RequestCatalog() { OnRequestCatalog(); }

protected:
    virtual void OnRequestCatalog() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
