#pragma once

#include <concepts>
#include <type_traits>

#include "framework/core/KService.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Services::Haptic {
class HapticService;
}  // namespace Tessaly::Services::Haptic

namespace Tessaly::Swishvale::Backend {
class PlayFabService;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Infrastructure::Services {
class AudioService;
class ResourceService;
class TimerService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
class AnalyticService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics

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

// The type of a slot whose service's subsystem is not built yet. The game makes none, so the
// slot stays empty; a test may set a service derived from it to watch the walks.
class NotBuiltService : public Core::Services::KService {};

// What each slot holds: `Type` is its service's type (NotBuiltService until the service is
// built), `Scene` marks the three services that live on scene objects. The container's
// default makers, its typed Get and Set and the check of a test's service all come from this
// table, so adding a service is its type written on its row (and its header in the
// container's source, where the default maker makes it).
template <ServiceSlot S>
struct ServiceOf;

#define TESSALY_SERVICE_SLOT(slot, scene, type) \
    template <>                                 \
    struct ServiceOf<ServiceSlot::slot> {       \
        using Type = type;                      \
        static constexpr bool Scene = scene;    \
    };

TESSALY_SERVICE_SLOT(Resource, true, Infrastructure::Services::ResourceService)
TESSALY_SERVICE_SLOT(Timer, true, Infrastructure::Services::TimerService)
TESSALY_SERVICE_SLOT(Audio, true, Infrastructure::Services::AudioService)
TESSALY_SERVICE_SLOT(Analytic, false, Infrastructure::Services::Analytics::AnalyticService)
TESSALY_SERVICE_SLOT(PlayFab, false, Backend::PlayFabService)
TESSALY_SERVICE_SLOT(NativeMobileNotification, false, NotBuiltService)
TESSALY_SERVICE_SLOT(Ad, false, NotBuiltService)
TESSALY_SERVICE_SLOT(Haptic, false, Tessaly::Services::Haptic::HapticService)
TESSALY_SERVICE_SLOT(Store, false, NotBuiltService)
TESSALY_SERVICE_SLOT(SmartLook, false, NotBuiltService)

#undef TESSALY_SERVICE_SLOT

template <ServiceSlot S>
using ServiceType = typename ServiceOf<S>::Type;

// A slot the container makes itself (not one of the three scene slots).
template <ServiceSlot S>
concept MadeServiceSlot = !ServiceOf<S>::Scene;

// A slot whose service is built (its type is its own, not the stand-in).
template <ServiceSlot S>
concept BuiltServiceSlot = !std::is_same_v<ServiceType<S>, NotBuiltService>;

// A service of type T may stand in a made slot S: it is the slot's type or derives from it.
template <ServiceSlot S, typename T>
concept FitsServiceSlot = MadeServiceSlot<S> && std::derived_from<T, ServiceType<S>>;

}  // namespace Tessaly::Swishvale::App
