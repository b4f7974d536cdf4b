#pragma once

#include "platform/widgets/RecyclingRow.h"

namespace Tessaly::UI::Controls {

// The base of a row view that a RecyclingListView fills: the root of the list's row template
// carries one, and the list hands it to the item callback each time it comes to show a row.
class RecyclingListItemView : public Platform::RecyclingRow {};

}  // namespace Tessaly::UI::Controls
