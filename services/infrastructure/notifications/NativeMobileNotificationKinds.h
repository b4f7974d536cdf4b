#pragma once

#include <optional>

#include "framework/notifications/KNativeMobileNotification.h"
#include "services/infrastructure/notifications/NativeMobileNotificationId.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {

// What a kind's notification says; the intent data is what the phone hands back when the
// player opens the app from it (nothing reads it).
struct NativeMobileNotificationContent {
    int Id = 0;
    const char* Title = "";
    const char* Text = "";
    const char* IntentData = "";
};

// The base of the game's thirteen kinds: one way to build and schedule them. A kind is not
// scheduled while an advert shows (the exit the advert manager runs around an advert comes
// before it marks the advert showing), nor when it has no delay or its fire time is not in
// the future; it then stays unsent and tries again at the next Send.
class NativeMobileNotification : public Tessaly::Services::Notifications::KNativeMobileNotification {
public:
    static constexpr const char* SMALL_ICON = "icon_notif_small";
    static constexpr const char* LARGE_ICON = "icon_notif_large";

    // The kind's texts by its identifier (the first kind's for an unknown one).
    static const NativeMobileNotificationContent& Content(int kindId);

protected:
    explicit NativeMobileNotification(int kindId) : _kindId(kindId) {}
    void OnSendInit() final;
    // Seconds from now to the fire time; none: nothing to schedule now. The fixed delay of
    // the kind (its test delay in test mode).
    virtual std::optional<double> Delay() const;
    int KindId() const { return _kindId; }

private:
    int _kindId;
};

#define SWISHVALE_NOTIFICATION_KIND(Kind)                                                                 \
    class NativeMobileNotification_##Kind final : public NativeMobileNotification {                       \
    public:                                                                                               \
        NativeMobileNotification_##Kind() : NativeMobileNotification(NativeMobileNotificationId::Kind) {} \
    };

SWISHVALE_NOTIFICATION_KIND(MakeItRain)
SWISHVALE_NOTIFICATION_KIND(CoachAnnouncing)
SWISHVALE_NOTIFICATION_KIND(Sos)
SWISHVALE_NOTIFICATION_KIND(Rivals)
SWISHVALE_NOTIFICATION_KIND(NewKid)
SWISHVALE_NOTIFICATION_KIND(KingHoops)
SWISHVALE_NOTIFICATION_KIND(NeverQuit)
SWISHVALE_NOTIFICATION_KIND(Champion)
SWISHVALE_NOTIFICATION_KIND(Needed)
SWISHVALE_NOTIFICATION_KIND(GotBalls)
SWISHVALE_NOTIFICATION_KIND(Score)
SWISHVALE_NOTIFICATION_KIND(SixtyDays)

#undef SWISHVALE_NOTIFICATION_KIND

// The box reminder: fires when the first timed box being unlocked is ready; nothing to
// schedule while no box is unlocking.
class NativeMobileNotification_BoxOpen final : public NativeMobileNotification {
public:
    NativeMobileNotification_BoxOpen() : NativeMobileNotification(NativeMobileNotificationId::BoxOpen) {}

protected:
    std::optional<double> Delay() const override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
