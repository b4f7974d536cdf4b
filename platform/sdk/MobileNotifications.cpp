#include "platform/sdk/MobileNotifications.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

struct State {
    bool available = true;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetMobileNotifications{"MobileNotifications",
                                                       [] { MobileNotifications::Reset(); }};

}  // namespace

void MobileNotifications::SetAvailable(bool available) { TheState().available = available; }
bool MobileNotifications::Available() { return TheState().available; }
void MobileNotifications::Reset() { TheState() = State{}; }

}  // namespace Tessaly::Platform
