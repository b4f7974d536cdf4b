#pragma once

#include <array>

#include "framework/notifications/KNativeMobileNotificationService.h"
#include "services/infrastructure/notifications/NativeMobileNotificationId.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {

// The game's local notifications (`NativeMobileNotification` of the service container): its
// build registers the two channels and adds the thirteen kinds. The root controller sends
// them all when the app is left and clears them when it comes back, in ORDER.
class NativeMobileNotificationService
    : public Tessaly::Services::Notifications::KNativeMobileNotificationService {
public:
    // The identifiers in the order they are added, sent and cleared: the box reminder last.
    static constexpr std::array<int, 13> ORDER{
        NativeMobileNotificationId::MakeItRain, NativeMobileNotificationId::CoachAnnouncing,
        NativeMobileNotificationId::Sos,        NativeMobileNotificationId::Rivals,
        NativeMobileNotificationId::NewKid,     NativeMobileNotificationId::KingHoops,
        NativeMobileNotificationId::NeverQuit,  NativeMobileNotificationId::Champion,
        NativeMobileNotificationId::Needed,     NativeMobileNotificationId::GotBalls,
        NativeMobileNotificationId::Score,      NativeMobileNotificationId::SixtyDays,
        NativeMobileNotificationId::BoxOpen};

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
