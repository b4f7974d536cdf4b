#pragma once

namespace Tessaly::Platform {

// Stands in for the phone's local notifications.
class MobileNotifications {
public:
    // Off: the phone offers no local notifications (every status reads Unavailable).
    static void SetAvailable(bool available);
    static bool Available();
    // Back to a fresh start: available, nothing posted.
    static void Reset();
};

}  // namespace Tessaly::Platform
