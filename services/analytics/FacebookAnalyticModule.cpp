/*
 * Activation has to follow the SDK's initialisation, so Init either finds that done or leaves the
 * activation to a callback tied to this module's lifetime.
 */
#include "services/analytics/FacebookAnalyticModule.h"

#include "platform/sdk/Facebook.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

void FacebookAnalyticModule::Init() {
    if (Platform::Facebook::IsInitialized()) {
        Platform::Facebook::ActivateApp();
        return;
    }
    Platform::Facebook::Init(Platform::WeakAny(this), [] { Platform::Facebook::ActivateApp(); });
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
