/*
 * Owns the notifications and routes Send and Clear to the one whose config holds the given id.
 * AddNotification has to come first, since it stores the config that the lookup goes by. A refused
 * add or an unknown id is only logged; the caller gets no result to check.
 */
#include "framework/notifications/KNativeMobileNotificationService.h"

#include <utility>

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"

namespace Tessaly::Services::Notifications {

std::string KNativeMobileNotificationService::ClassName() const {
    return Extensions::KExtensions::ShortClassName(this);
}

void KNativeMobileNotificationService::AddNotification(
    std::unique_ptr<KNativeMobileNotification> notification,
    std::optional<KNativeMobileNotificationConfigData> configData) {
    if (!configData) {
        Platform::Log::Info("[" + ClassName() + "] - AddNotification: Fail. Can't add. ConfigData is NULL");
        return;
    }
    if (notification == nullptr) {
        Platform::Log::Info("[" + ClassName() + "] - AddNotification: Fail. Can't add. Notification is NULL");
        return;
    }
    // The lookup stops at its first match, so a second notification under id 5 could never be
    // reached. The refused one is destroyed with the parameter that owns it.
    if (GetNotification(configData->Id) != nullptr) {
        Platform::Log::Info("[{0}] - AddNotification: Fail. Notification already added! ({1})", ClassName(),
                            configData->Id);
        return;
    }
    // Both arguments are moved from here on, so the log line below reads neither.
    notification->SetConfigData(std::move(configData));
    _notificationList.push_back(std::move(notification));
    Platform::Log::Info("[{0}] - AddNotification: Success (Count: {1})", ClassName(),
                        _notificationList.size());
}

// The returned pointer is borrowed: the list keeps ownership, and nullptr means no notification
// has this id.
KNativeMobileNotification* KNativeMobileNotificationService::GetNotification(int id) const {
    for (const auto& notification : _notificationList)
        if (notification->ConfigData() && notification->ConfigData()->Id == id) return notification.get();
    return nullptr;
}

void KNativeMobileNotificationService::Send(int id) {
    if (KNativeMobileNotification* notification = GetNotification(id)) {
        notification->Send();
        return;
    }
    Platform::Log::Info("[{0}] - Send: Fail. Notification is null! (Id: {1}) (Count: {2})", ClassName(), id,
                        _notificationList.size());
}

void KNativeMobileNotificationService::Clear(int id) {
    if (KNativeMobileNotification* notification = GetNotification(id)) {
        notification->Clear();
        return;
    }
    Platform::Log::Info("[{0}]: Clear - Fail. Notification is null! (Id: {1}) (Count: {2})", ClassName(), id,
                        _notificationList.size());
}

}  // namespace Tessaly::Services::Notifications
