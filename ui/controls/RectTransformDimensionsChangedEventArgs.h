#pragma once

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Components::UI {

// A text's rect changed its size.
struct RectTransformDimensionsChangedEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Components::UI
