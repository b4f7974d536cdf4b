#pragma once

namespace Tessaly::Extensions::IOS {

// The app-tracking permission request of Apple phones. This build has no such prompt, so it
// does nothing; nothing in the game calls it.
class IOSTrackingPermission {
public:
    IOSTrackingPermission() = delete;

    static void RequestTrackingPermission() {}
};

}  // namespace Tessaly::Extensions::IOS
