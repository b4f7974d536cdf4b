/*
 * Each call looks up the platform list on its own object and forwards to it, keeping only the item
 * callback here. The fill function handed to the list leads back to that callback.
 */
#include "ui/controls/RecyclingListView.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RecyclingList.h"
#include "ui/controls/RecyclingListItemView.h"

namespace Tessaly::UI::Controls {

Platform::RecyclingList* RecyclingListView::List() const {
    return Object().Get<Platform::RecyclingList>();
}

void RecyclingListView::SetItemCallback(ItemCallback callback) {
    _itemCallback = std::move(callback);
    Platform::RecyclingList* list = List();
    // Without a list the callback is stored but not installed, and adding a list later does not
    // install it: SetItemCallback has to be called again.
    if (list == nullptr) return;
    // The list outlives no view of it: both sit on one object.
    list->SetFill([this](Platform::RecyclingRow& row, int index) {
        auto* item = dynamic_cast<RecyclingListItemView*>(&row);
        // An empty callback leaves the row untouched.
        if (item != nullptr && _itemCallback) _itemCallback(*item, index);
    });
}

int RecyclingListView::RowCount() const {
    const Platform::RecyclingList* list = List();
    return list != nullptr ? list->RowCount() : 0;
}

void RecyclingListView::SetRowCount(int count) {
    if (Platform::RecyclingList* list = List()) list->SetRowCount(count);
}

void RecyclingListView::Clear() {
    if (Platform::RecyclingList* list = List()) list->Clear();
}

void RecyclingListView::ScrollToRow(int row) {
    if (Platform::RecyclingList* list = List()) list->ScrollRowIntoView(row);
}

}  // namespace Tessaly::UI::Controls
