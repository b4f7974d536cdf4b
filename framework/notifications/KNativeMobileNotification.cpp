/*
 * Takes one notification through its send and clear cycle on the phone. Send leaves the content to
 * the derived kind's OnSendInit, which calls back into OnSend; OnSend acts on the status the phone
 * reports, renews the receive subscription and raises the sent flag. Clear withdraws notifications
 * and lowers the flag, which lets Send through again. Without config data these three steps return
 * at once.
 */
#include "framework/notifications/KNativeMobileNotification.h"

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"

namespace Tessaly::Services::Notifications {

using Platform::MobileNotifications;
using Platform::MobileNotificationStatus;

std::string KNativeMobileNotification::ClassName() const {
    return Extensions::KExtensions::ShortClassName(this);
}

void KNativeMobileNotification::Send() {
    // Only a notification the service added has an identifier to schedule under.
    if (!_configData) return;
    // Logged ahead of the sent check, so the line also appears for a repeated Send that goes no
    // further.
    Platform::Log::Info("[{0}] - Send: (Id: {1})", ClassName(), _configData->Id);
    if (!_sent) OnSendInit();
}

void KNativeMobileNotification::OnSend(const Platform::MobileNotification& notification) {
    if (!_configData) return;
    const int id = _configData->Id;
    // Read once, before acting, so the log line below shows the state that was found, not the one
    // left behind: a first post logs Unknown.
    const MobileNotificationStatus status = MobileNotifications::Status(id);
    switch (status) {
        case MobileNotificationStatus::Unknown:
            // The phone answers the identifier it posted under; the config's stays the one asked.
            MobileNotifications::Post(notification, _configData->Category, id);
            break;
        case MobileNotificationStatus::Scheduled:
            MobileNotifications::Update(id, notification, _configData->Category);
            break;
        case MobileNotificationStatus::Delivered:
            MobileNotifications::Cancel(id);
            break;
        case MobileNotificationStatus::Unavailable:
            break;
    }
    Platform::Log::Info("[{0}] - OnSend (Id: {1}) (NotificationStatus: {2})", ClassName(), id,
                        Platform::EnumName(status));
    // Subscribed exactly once, however often it is sent.
    _subscriptions.Clear();
    _subscriptions.Add(MobileNotifications::Received(), this,
                       &KNativeMobileNotification::OnNotificationReceived);
    _sent = true;
}

void KNativeMobileNotification::OnNotificationReceived(const Platform::MobileNotificationReceived& received) {
    // Unsubscribing here limits the handler to one run; later arrivals go unlogged until OnSend
    // subscribes again.
    _subscriptions.Clear();
    Platform::Log::Info("[[{0}] - OnNotificationReceived (Id: {1}) (Title: {2}) (Body: {3}) (Channel: {4})",
                        ClassName(), received.Id, received.Notification.Title, received.Notification.Text,
                        received.Channel);
}

void KNativeMobileNotification::Clear() {
    if (!_configData) return;
    const int id = _configData->Id;
    Platform::Log::Info("[" + ClassName() + "] - Clear: (Id: " + std::to_string(id) + ")");
    MobileNotifications::Cancel(id);
    MobileNotifications::CancelDisplayed(id);
    MobileNotifications::CancelAll();
    _sent = false;
}

}  // namespace Tessaly::Services::Notifications
