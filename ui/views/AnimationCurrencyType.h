#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::UI::Views {

// Which currency a flying stream carries, and which bar it lands on.
enum class AnimationCurrencyType : int { Gem = 0, Coin = 1 };
TESSALY_ENUM_NAMES(AnimationCurrencyType, Gem, Coin)

}  // namespace Tessaly::UI::Views
