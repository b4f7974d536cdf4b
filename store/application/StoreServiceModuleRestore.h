#pragma once

#include "framework/store/KStoreServiceModuleRestore.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {

// The game's restore module: the framework's restore, with its initialisation steps logged.
class StoreServiceModuleRestore : public Tessaly::Services::Store::KStoreServiceModuleRestore {
public:
    using KStoreServiceModuleRestore::KStoreServiceModuleRestore;

protected:
    void OnInit() override;
    void OnDeInit() override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
