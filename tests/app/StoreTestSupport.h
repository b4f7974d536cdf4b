#pragma once

#include "store/application/services/StoreService.h"

namespace Tessaly::Swishvale::App::Testing {

// Switches the store's initialised flag for a test, as the platform store's outcome does;
// the game's one reader is ServiceContainer::IsStoreInitialized. The test main puts the
// flag back after each test.
class StoreSwitch {
public:
    void SetInitialized(bool initialized) {
        Infrastructure::Services::Store::StoreService::STORE_INITIALIZED = initialized;
    }
};

}  // namespace Tessaly::Swishvale::App::Testing
