#pragma once

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// The login area. The concrete login module brings its own operations.
class KPlayFabServiceModuleLogin : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;
};

}  // namespace Tessaly::Swishvale::Backend
