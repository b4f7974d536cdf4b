#include "app/IAppController.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::App {
namespace {

// Held weakly: it reads as none once the registered object is destroyed.
Platform::Weak<IAppController>& Slot() {
    static Platform::Weak<IAppController> slot;
    return slot;
}

const Platform::ProcessReset::Registrar resetSlot{"IAppController.Instance", [] { Slot() = {}; }};

}  // namespace

IAppController* IAppController::Instance() {
    return Slot().Get();
}

void IAppController::SetInstance(Platform::Weak<IAppController> controller) {
    Slot() = std::move(controller);
}

void IAppController::Unregister(const IAppController* controller) {
    if (Slot().Address() == controller) Slot() = {};
}

}  // namespace Tessaly::Swishvale::App
