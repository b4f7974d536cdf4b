#include "app/IAppController.h"

#include "app/LiveInstance.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::App {
namespace {

LiveInstance<IAppController>& Slot() {
    static LiveInstance<IAppController> slot;
    return slot;
}

const Platform::ProcessReset::Registrar resetSlot{"IAppController.Instance", [] { Slot() = {}; }};

}  // namespace

IAppController* IAppController::Instance() {
    return Slot().Get();
}

void IAppController::SetInstance(Platform::WeakAny life, IAppController* controller) {
    Slot().Set(std::move(life), controller);
}

void IAppController::Unregister(const IAppController* controller) {
    Slot().Clear(controller);
}

}  // namespace Tessaly::Swishvale::App
