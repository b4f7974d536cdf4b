#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Services::Haptic {

// The vibration patterns the game asks for; each name equals the haptics library's preset
// of the same name, which is how a request is converted.
enum class HapticPreset : int {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};
TESSALY_ENUM_NAMES(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
                   HeavyImpact, RigidImpact, SoftImpact)

}  // namespace Tessaly::Services::Haptic
