#pragma once

#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The Facebook SDK's module: reports the app's activation, sends no events. Owned by
// AnalyticService, made and initialised when the service begins. Trackable: the SDK's
// initialisation answer is skipped once the module is gone. Main thread only.
class FacebookAnalyticModule : public Platform::Trackable {
public:
    // Activates the app at once when the SDK is initialised; otherwise initialises it and
    // activates when that completes. The app id is the SDK's own setting.
    void Init();
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
