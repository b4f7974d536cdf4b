#pragma once

namespace Tessaly::Swishvale::Components::UI {

// The edge a scroll view snaps to.
enum class KScrollRectSnapLocation { Beginning = 0, End = 1 };

}  // namespace Tessaly::Swishvale::Components::UI
