#pragma once

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {

// The ids of the two channels the game posts on: the reminders within the first hours (and
// the box reminder), and those of the days after.
struct NativeMobileNotificationCategory {
    NativeMobileNotificationCategory() = delete;
    static constexpr const char* CloseSessionMin = "CloseSessionMin";
    static constexpr const char* CloseSessionDay = "CloseSessionDay";
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
