#pragma once

#include "framework/core/KEventArgs.h"

namespace Tessaly::Core::Behaviours {

// Raised by a view at the end of its Show.
struct KBehaviourShowEventArgs : KEventArgs {};
// Raised by a view near the end of its Hide, while its data is still set.
struct KBehaviourHideEventArgs : KEventArgs {};

}  // namespace Tessaly::Core::Behaviours
