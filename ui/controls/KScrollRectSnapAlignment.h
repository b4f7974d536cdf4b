#pragma once

namespace Tessaly::Swishvale::Components::UI {

// The axis a scroll view snaps along.
enum class KScrollRectSnapAlignment { Horizontal = 0, Vertical = 1 };

}  // namespace Tessaly::Swishvale::Components::UI
