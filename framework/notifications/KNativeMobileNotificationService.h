#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/KService.h"
#include "framework/notifications/KNativeMobileNotification.h"
#include "framework/notifications/KNativeMobileNotificationConfigData.h"

namespace Tessaly::Services::Notifications {

// The app's local notifications by identifier. A derived service registers its channels and
// adds its kinds when it is built; the list keeps them in the order added, owns them for the
// whole run and never shrinks. Main thread only.
class KNativeMobileNotificationService : public Core::Services::KService {
public:
    // Takes the notification under the config's identifier. Refused, with its log line, for a
    // missing notification or config and for an identifier already taken (the first keeps it).
    void AddNotification(std::unique_ptr<KNativeMobileNotification> notification,
                         std::optional<KNativeMobileNotificationConfigData> configData);
    // The first notification whose config has the identifier, or nullptr.
    KNativeMobileNotification* GetNotification(int id) const;
    // The notification's Send / Clear; an identifier never added is logged and changes nothing.
    void Send(int id);
    void Clear(int id);

    std::size_t Count() const { return _notificationList.size(); }
    std::string ClassName() const;

private:
    std::vector<std::unique_ptr<KNativeMobileNotification>> _notificationList;
};

}  // namespace Tessaly::Services::Notifications
