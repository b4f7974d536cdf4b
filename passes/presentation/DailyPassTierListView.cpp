/*
 * Hands the scroll rect a row to scroll to, from a routine that first waits for the layout.
 */
#include "passes/presentation/DailyPassTierListView.h"

#include "platform/core/Lifetime.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KScrollRect.h"

namespace Tessaly::Swishvale::Passes {

void DailyPassTierListView::SnapTo(Platform::RectTransform* target) {
    StartRoutine(SnapLater(target));
}

Platform::Routine DailyPassTierListView::SnapLater(Platform::RectTransform* target) {
    // The rows are laid out only once the layout ran: two frames.
    const Platform::Weak<Platform::RectTransform> row(target);
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    // The wait outlives the caller, and hiding the list destroys its rows; a row gone by now reads
    // as null and ends the routine without a scroll.
    Platform::RectTransform* rect = row.Get();
    if (rect == nullptr || _references.Scroll == nullptr) co_return;
    float padding = 0.0f;
    // Left 20 and right 30 give an offset of 50; without a layout it is 0.
    if (_references.Layout != nullptr) {
        const Platform::Padding p = _references.Layout->GetPadding();
        padding = p.left + p.right;
    }
    _references.Scroll->SnapToHorizontalTarget(rect, SNAP_SECONDS, Platform::Ease::InOutExpo, padding);
}

}  // namespace Tessaly::Swishvale::Passes
