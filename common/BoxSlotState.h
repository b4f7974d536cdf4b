#pragma once

namespace Tessaly::Swishvale::Common {

// What a box slot holds: nothing, a slot the player's level has not opened yet, or a box.
enum class BoxSlotState : int { Empty = 0, Locked = 1, Full = 2 };

// The state of the box in a full slot: waiting to be unlocked, counting down, waiting for a
// turn while another box unlocks, or ready to open.
enum class BoxSlotFullState : int { Idle = 0, InProgress = 1, Locked = 2, Unlocked = 3 };

}  // namespace Tessaly::Swishvale::Common
