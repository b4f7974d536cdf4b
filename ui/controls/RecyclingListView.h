#pragma once

#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class RecyclingList;
}

namespace Tessaly::UI::Controls {

class RecyclingListItemView;

// A recycled vertical list as the screens use it: sits on the object of the scroll view it
// drives (a Platform::RecyclingList, whose row template's root is a RecyclingListItemView)
// and hands each row that comes into view to the item callback with its row index. Without
// a list on its object every operation does nothing.
class RecyclingListView : public Platform::Behaviour {
public:
    using ItemCallback = std::function<void(RecyclingListItemView& item, int row)>;

    // Called for every item that comes to show a row; a row object without an item view is
    // left as the template drew it.
    void SetItemCallback(ItemCallback callback);
    int RowCount() const;
    // Rebuilds the rows: the callback runs again for every row on screen.
    void SetRowCount(int count);
    // No rows, back at the top.
    void Clear();
    // Scrolls the least distance that shows the whole row.
    void ScrollToRow(int row);

    Platform::RecyclingList* List() const;

private:
    ItemCallback _itemCallback;
};

}  // namespace Tessaly::UI::Controls
