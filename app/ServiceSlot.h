#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "framework/core/KService.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Services::Haptic {
class HapticService;
}  // namespace Tessaly::Services::Haptic

namespace Tessaly::Swishvale::Backend {
class PlayFabService;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Infrastructure::Services::Store {
class StoreService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store

namespace Tessaly::Swishvale::Infrastructure::Services {
class AudioService;
class ResourceService;
class SmartLookService;
class TimerService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
class AnalyticService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {
class AdService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {
class NativeMobileNotificationService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications

namespace Tessaly::Swishvale::App {

// The ten services of the service container, numbered in its walk order (the order of
// build, begin, re-begin and end). The first three live on scene objects; the container
// makes the other seven, in this order too. A service's walk name is its slot's name with
// "Service" after it.
enum class ServiceSlot : int {
    Resource = 0,
    Timer,
    Audio,
    Analytic,
    PlayFab,
    NativeMobileNotification,
    Ad,
    Haptic,
    Store,
    SmartLook,
};
TESSALY_ENUM_NAMES(ServiceSlot, Resource, Timer, Audio, Analytic, PlayFab, NativeMobileNotification, Ad,
                   Haptic, Store, SmartLook)

// The stand-in of a slot whose service's subsystem is not built yet.
using NotBuiltService = NotBuilt<Core::Services::KService>;
template <>
struct SlotContainer<ServiceSlot> {
    static Core::Services::IKService* At(ServiceSlot slot);
    // The slot's name with "Service" after it ("TimerService").
    static std::string_view Name(ServiceSlot slot);
};
template <>
struct SlotStandIn<ServiceSlot> {
    using Type = NotBuiltService;
};

// The services (see SlotOf). Adding a service is its row here (and its header in the
// container's source, where the default maker makes it).
TESSALY_SLOT(ServiceSlot::Resource, true, Infrastructure::Services::ResourceService)
TESSALY_SLOT(ServiceSlot::Timer, true, Infrastructure::Services::TimerService)
TESSALY_SLOT(ServiceSlot::Audio, true, Infrastructure::Services::AudioService)
TESSALY_SLOT(ServiceSlot::Analytic, false, Infrastructure::Services::Analytics::AnalyticService)
TESSALY_SLOT(ServiceSlot::PlayFab, false, Backend::PlayFabService)
TESSALY_SLOT(ServiceSlot::NativeMobileNotification, false,
             Infrastructure::Services::Notifications::NativeMobileNotificationService)
TESSALY_SLOT(ServiceSlot::Ad, false, Infrastructure::Services::Ads::AdService)
TESSALY_SLOT(ServiceSlot::Haptic, false, Tessaly::Services::Haptic::HapticService)
TESSALY_SLOT(ServiceSlot::Store, false, Infrastructure::Services::Store::StoreService)
TESSALY_SLOT(ServiceSlot::SmartLook, false, Infrastructure::Services::SmartLookService)

}  // namespace Tessaly::Swishvale::App
