#pragma once

#include <memory>

#include "ui/mvc/KMvcFactory.h"

namespace Tessaly::Swishvale::Mvc {

// The game's one model-view-controller factory, made on first use with the service
// container's resource service and kept for the rest of the run.
class MvcFactory : public Tessaly::Mvc::KMvcFactory {
public:
    explicit MvcFactory(Tessaly::Mvc::IKResourceProvider* resourceService) : KMvcFactory(resourceService) {}

    static MvcFactory& Instance();

private:
    static inline std::unique_ptr<MvcFactory> _instance;
};

}  // namespace Tessaly::Swishvale::Mvc
