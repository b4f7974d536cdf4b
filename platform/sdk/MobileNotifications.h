#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/json/EnumNames.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {

// How loudly a channel's notifications announce themselves.
enum class MobileNotificationImportance : int { None = 0, Low = 2, Default = 3, High = 4 };
TESSALY_ENUM_NAMES(MobileNotificationImportance, None, Low, Default, High)

// What the lock screen shows of a channel's notifications.
enum class MobileNotificationLockScreenVisibility : int { Secret = -1, Private = 0, Public = 1 };
TESSALY_ENUM_NAMES(MobileNotificationLockScreenVisibility, Secret, Private, Public)

// What the phone knows of one identifier.
enum class MobileNotificationStatus : int { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
TESSALY_ENUM_NAMES(MobileNotificationStatus, Unavailable, Unknown, Scheduled, Delivered)

// A channel the app's notifications are posted on.
struct MobileNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    MobileNotificationImportance Importance = MobileNotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    // milliseconds off and on; empty: none
    std::vector<long> VibrationPattern;
    MobileNotificationLockScreenVisibility LockScreenVisibility =
        MobileNotificationLockScreenVisibility::Private;
};

// One notification as it is posted; every option not named here is the phone's default.
struct MobileNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    // A reading of the device's local clock (a UTC reading is taken as the instant it names).
    DateTime FireTime;
    std::string IntentData;
};

// A notification that reached the phone's screen.
struct MobileNotificationReceived {
    int Id = 0;
    std::string Channel;
    MobileNotification Notification;
};

// Stands in for the phone's local notifications: nothing reaches a phone. A notification is
// kept under the identifier it was posted with until it is cancelled; it is Scheduled until
// the wall clock (Clock) passes its fire time, Delivered from then on, and every status reads
// Unavailable while the phone offers no notifications. The received event is raised once per
// notification, on the main thread, from the frame loop that was current when it was posted
// (or from DeliverDue).
//
// Every operation but the status question is appended as one JSON line to
// "Notifications.jsonl" of the data folder, e.g.
//   {"time":"...","call":"Post","id":1,"channel":"CloseSessionMin","title":"...","text":"...",
//    "fireTime":"2026-01-01T12:05:00.0000000+00:00","delay":300}
// with the delay in whole seconds from the post to the fire time. Main thread only.
class MobileNotifications {
public:
    static constexpr const char* LOG_FILE_NAME = "Notifications.jsonl";

    // --- the phone's calls ---
    // A channel of the same id is replaced.
    static void RegisterChannel(const MobileNotificationChannel& channel);
    // Posts under `id` (replacing what was there) and answers the identifier; -1 and nothing
    // posted while unavailable.
    static int Post(const MobileNotification& notification, const std::string& channelId, int id);
    // Replaces the notification under `id`; nothing while none is kept there or unavailable.
    static void Update(int id, const MobileNotification& notification, const std::string& channelId);
    // Removes the notification under `id`, scheduled or displayed.
    static void Cancel(int id);
    // Removes the notification under `id` once it is displayed (delivered); a scheduled one stays.
    static void CancelDisplayed(int id);
    // Removes every notification of the app.
    static void CancelAll();
    static MobileNotificationStatus Status(int id);
    static Event<const MobileNotificationReceived&>& Received();

    // --- for tests and the input steps ---
    // Off: the phone offers no local notifications (every status reads Unavailable).
    static void SetAvailable(bool available);
    static bool Available();
    // Raises the received event for every kept notification whose fire time has passed and
    // that was not announced yet (the frame loop runs this each frame).
    static void DeliverDue();
    // The channels registered, in order.
    static const std::vector<MobileNotificationChannel>& Channels();
    // The notifications kept, by identifier.
    static std::vector<MobileNotificationReceived> Kept();
    // The file lines are appended to.
    static std::string LogFilePath();
    // Back to a fresh start: available, no channel, nothing posted, handlers dropped. The
    // file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
