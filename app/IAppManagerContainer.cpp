#include "app/IAppManagerContainer.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::App {
namespace {

// Held weakly: it reads as none once the registered object is destroyed.
Platform::Weak<IAppManagerContainer>& Slot() {
    static Platform::Weak<IAppManagerContainer> slot;
    return slot;
}

const Platform::ProcessReset::Registrar resetSlot{"IAppManagerContainer.Instance", [] { Slot() = {}; }};

}  // namespace

IAppManagerContainer* IAppManagerContainer::Instance() {
    return Slot().Get();
}

void IAppManagerContainer::SetInstance(Platform::Weak<IAppManagerContainer> container) {
    Slot() = std::move(container);
}

void IAppManagerContainer::Unregister(const IAppManagerContainer* container) {
    if (Slot().Address() == container) Slot() = {};
}

}  // namespace Tessaly::Swishvale::App
