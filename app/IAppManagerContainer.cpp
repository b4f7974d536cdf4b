#include "app/IAppManagerContainer.h"

#include "app/LiveInstance.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::App {
namespace {

LiveInstance<IAppManagerContainer>& Slot() {
    static LiveInstance<IAppManagerContainer> slot;
    return slot;
}

const Platform::ProcessReset::Registrar resetSlot{"IAppManagerContainer.Instance", [] { Slot() = {}; }};

}  // namespace

IAppManagerContainer* IAppManagerContainer::Instance() {
    return Slot().Get();
}

void IAppManagerContainer::SetInstance(Platform::WeakAny life, IAppManagerContainer* container) {
    Slot().Set(std::move(life), container);
}

void IAppManagerContainer::Unregister(const IAppManagerContainer* container) {
    Slot().Clear(container);
}

}  // namespace Tessaly::Swishvale::App
