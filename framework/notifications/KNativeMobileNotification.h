#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/notifications/KNativeMobileNotificationConfigData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/sdk/MobileNotifications.h"

namespace Tessaly::Services::Notifications {

// One kind of local notification. The kind builds its notification in OnSendInit and hands it
// to OnSend, which asks the phone what it knows of the kind's identifier: nothing yet posts
// it, a scheduled one is updated, a delivered one is cancelled and not posted again, and a
// phone without notifications posts nothing. Whatever the answer, the kind counts as sent
// until the next Clear, so a second Send before it does nothing.
//
// The config is none until the service adds the notification. Main thread only.
class KNativeMobileNotification : public Platform::Trackable {
public:
    virtual ~KNativeMobileNotification() = default;

    const std::optional<KNativeMobileNotificationConfigData>& ConfigData() const { return _configData; }
    void SetConfigData(std::optional<KNativeMobileNotificationConfigData> configData) {
        _configData = std::move(configData);
    }
    bool Sent() const { return _sent; }

    // Schedules the notification unless it was sent since the last Clear.
    void Send();
    // Cancels it and every other notification of the app, scheduled or displayed; it may be
    // sent again afterwards.
    void Clear();

    // The class name the log lines begin with.
    std::string ClassName() const;

protected:
    // Builds the notification and calls OnSend, or returns without scheduling (the kind then
    // stays unsent and tries again at the next Send).
    virtual void OnSendInit() = 0;
    // Posts, updates or cancels by what the phone reports for the identifier; marks it sent.
    void OnSend(const Platform::MobileNotification& notification);
    // A notification reached the screen while the app runs: logged, once per send.
    void OnNotificationReceived(const Platform::MobileNotificationReceived& received);

private:
    std::optional<KNativeMobileNotificationConfigData> _configData;
    bool _sent = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Services::Notifications
