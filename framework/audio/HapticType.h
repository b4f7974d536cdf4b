#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Services::Haptic {

// The one vibration switch; its value's name, "Vibrate", is its key in the settings store.
enum class HapticType : int { Vibrate = 0 };
TESSALY_ENUM_NAMES(HapticType, Vibrate)

}  // namespace Tessaly::Services::Haptic
