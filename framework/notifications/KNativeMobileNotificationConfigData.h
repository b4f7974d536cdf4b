#pragma once

#include <string>

namespace Tessaly::Services::Notifications {

// Where one notification kind is posted: its identifier, unique within the service, and the
// id of the channel it goes on.
struct KNativeMobileNotificationConfigData {
    int Id = 0;
    std::string Category;
};

}  // namespace Tessaly::Services::Notifications
