#pragma once

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// The inventory and the virtual-currency balances; reports InventoryModuleSuccess or
// InventoryModuleFail.
class KPlayFabServiceModuleInventory : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    void RequestInventory() { OnRequestInventory(); }

protected:
    virtual void OnRequestInventory() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
