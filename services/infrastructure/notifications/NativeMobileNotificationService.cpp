/*
 * Sets up the game's local notifications once the service is built: first the two channels, then
 * one object per kind, each tied to its id and to one of those channels. When and what a kind
 * sends is decided by the kind itself; this code settles only the grouping and the order.
 */
#include "services/infrastructure/notifications/NativeMobileNotificationService.h"

#include <memory>

#include "platform/sdk/MobileNotifications.h"
#include "services/infrastructure/notifications/NativeMobileNotificationCategory.h"
#include "services/infrastructure/notifications/NativeMobileNotificationKinds.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {
namespace {

// Quiet channels: default importance, no do-not-disturb bypass, badge, lights or vibration,
// private on the lock screen.
Platform::MobileNotificationChannel Channel(const char* id) {
    // The id doubles as the name and description, so the phone's notification settings list the
    // channel under that same word.
    Platform::MobileNotificationChannel channel;
    channel.Id = id;
    channel.Name = id;
    channel.Description = id;
    channel.Importance = Platform::MobileNotificationImportance::Default;
    channel.LockScreenVisibility = Platform::MobileNotificationLockScreenVisibility::Private;
    return channel;
}

}  // namespace

void NativeMobileNotificationService::OnBuild() {
    using Category = NativeMobileNotificationCategory;
    using Id = NativeMobileNotificationId;
    // Both channels are registered before any kind that refers to them is added. Android does not
    // show a notification posted to a channel that does not exist.
    Platform::MobileNotifications::RegisterChannel(Channel(Category::CloseSessionMin));
    Platform::MobileNotifications::RegisterChannel(Channel(Category::CloseSessionDay));

    // Moves the kind into the service along with its id and channel. The id given here must equal
    // the one the kind's constructor passes to its base, since that one selects the texts and the
    // delay.
    auto add = [this](std::unique_ptr<Tessaly::Services::Notifications::KNativeMobileNotification> kind,
                      int id, const char* category) {
        AddNotification(std::move(kind), {{id, category}});
    };
    // The order of these calls has to stay the same as ORDER in the header. The first three kinds
    // fire after 5 minutes, 2 hours and 4 hours and share the short-term channel.
    add(std::make_unique<NativeMobileNotification_MakeItRain>(), Id::MakeItRain, Category::CloseSessionMin);
    add(std::make_unique<NativeMobileNotification_CoachAnnouncing>(), Id::CoachAnnouncing,
        Category::CloseSessionMin);
    add(std::make_unique<NativeMobileNotification_Sos>(), Id::Sos, Category::CloseSessionMin);
    // From here the delays are a day or longer, from 86400 seconds for Rivals to 5184000 for
    // SixtyDays, hence the other channel.
    add(std::make_unique<NativeMobileNotification_Rivals>(), Id::Rivals, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_NewKid>(), Id::NewKid, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_KingHoops>(), Id::KingHoops, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_NeverQuit>(), Id::NeverQuit, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_Champion>(), Id::Champion, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_Needed>(), Id::Needed, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_GotBalls>(), Id::GotBalls, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_Score>(), Id::Score, Category::CloseSessionDay);
    add(std::make_unique<NativeMobileNotification_SixtyDays>(), Id::SixtyDays, Category::CloseSessionDay);
    // Added last although its id is 9, as ORDER has it, and on the short-term channel.
    add(std::make_unique<NativeMobileNotification_BoxOpen>(), Id::BoxOpen, Category::CloseSessionMin);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
