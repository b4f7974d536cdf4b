/*
 * Shows a long list with a few row objects by reassigning them as the view moves. Setters and
 * scrolling all end in Reflow, which sizes the content, finds the first row in view from the
 * scroll offset and gives objects whose rows left the view to the rows now missing. Setters ask it
 * to refill every shown row, while scrolling fills only rows that newly appear. _rows holds weak
 * references, so a row object destroyed elsewhere drops out at the next Reflow.
 */
#include "platform/widgets/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RecyclingRow.h"

namespace Tessaly::Platform {

void RecyclingList::SetGap(float gap) {
    _gap = std::max(0.0f, gap);
    Reflow(true);
}

// A set height wins over the measured one. It is 0 until a height is set or a first row has been
// made.
float RecyclingList::RowHeight() const {
    return _rowHeight > 0.0f ? _rowHeight : _measuredHeight;
}

void RecyclingList::SetRowHeight(float height) {
    // Zero, or a negative value clamped to it, returns the list to the measured height.
    _rowHeight = std::max(0.0f, height);
    Reflow(true);
}

void RecyclingList::SetRowCount(int count) {
    if (count < 0) {
        Log::Warning("[RecyclingList] - SetRowCount: negative count (Count: {0})", count);
        count = 0;
    }
    _rowCount = count;
    Reflow(true);
}

void RecyclingList::SetFill(Fill fill) {
    _fill = std::move(fill);
    Reflow(true);
}

void RecyclingList::Refresh() {
    Reflow(true);
}

std::vector<RecyclingRow*> RecyclingList::RowObjects() const {
    std::vector<RecyclingRow*> rows;
    for (auto& weak : _rows)
        if (RecyclingRow* r = weak.Get()) rows.push_back(r);
    return rows;
}

RecyclingRow* RecyclingList::RowShowing(int index) const {
    for (RecyclingRow* r : RowObjects())
        if (r->_row == index) return r;
    return nullptr;
}

void RecyclingList::EnsureStructure() {
    if (Content()) return;
    RectTransform* viewport = RectTransform::Create(Object(), "Viewport");
    viewport->Stretch();
    viewport->Object().AddBehaviour<RectMask>();
    RectTransform* content = RectTransform::Create(viewport->Object(), "Content");
    // Stretched across the viewport's width and pinned to its top edge. With the pivot at the top
    // as well, a growing height extends downwards and leaves the scroll position alone.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    SetViewport(viewport);
    SetContent(content);
}

RecyclingRow* RecyclingList::MakeRow() {
    RectTransform* content = Content();
    if (!content) return nullptr;
    if (_template.empty() || !ObjectTemplates::Has(_template)) {
        // Reflow retries on every late update, so the error is logged once and not each frame.
        if (!_templateErrorLogged)
            Log::Error("[RecyclingList] - unknown row template (Template: {0}, List: {1})", _template,
                       Object().Path());
        _templateErrorLogged = true;
        return nullptr;
    }
    SceneObject* instance = ObjectTemplates::Instantiate(_template, &content->Object());
    if (!instance) return nullptr;
    RectTransform& rect = RectTransform::Of(*instance);
    // Measured before Reflow gives the row its own anchors and size delta, which would replace the
    // template's height.
    if (_measuredHeight <= 0.0f) _measuredHeight = rect.Size().y;
    RecyclingRow* row = instance->Get<RecyclingRow>();
    if (!row) row = instance->AddBehaviour<RecyclingRow>();
    row->_list = Weak<RecyclingList>(this);
    _rows.emplace_back(row);
    return row;
}

// Both tops are compared with y pointing up, so the offset grows as the content is moved up.
float RecyclingList::ScrollOffset() const {
    return ContentBounds().max.y - ViewBounds().max.y;
}

void RecyclingList::Reflow(bool refillAll) {
    if (_rowCount > 0) EnsureStructure();
    RectTransform* content = Content();
    if (!content) return;
    std::erase_if(_rows, [](const Weak<RecyclingRow>& w) { return !w.IsAlive(); });
    if (_rowCount > 0 && _rows.empty()) MakeRow();  // the first row tells the height
    float height = RowHeight();
    float step = Step();
    // There is one gap fewer than rows: 10 rows of 40 with gap 15 make 400 + 135 = 535.
    float total = _rowCount > 0 ? _rowCount * height + (_rowCount - 1) * _gap : 0.0f;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, total);
    // A zero step would be divided by below. The row objects are hidden and kept, ready for the
    // next count.
    if (_rowCount == 0 || step <= 0.0f) {
        for (RecyclingRow* r : RowObjects()) {
            r->_row = -1;
            r->Object().SetActive(false);
        }
        return;
    }

    float viewHeight = ViewBounds().Size().y;
    // The extra row covers a view that cuts rows at both ends. With step 55 and a view of 200,
    // ceil gives 4; at offset 30 the view reaches 230 and also touches row 4, which starts at 220,
    // so 5 are needed.
    int needed = static_cast<int>(std::ceil(viewHeight / step)) + 1;
    int shown = std::min(_rowCount, std::max(1, needed));
    while (static_cast<int>(RowObjects().size()) < shown)
        if (!MakeRow()) break;
    auto rows = RowObjects();
    // When the template fails there may be fewer objects than wanted; shown drops to match, so the
    // steps below never ask for an object that was not made.
    shown = std::min(shown, static_cast<int>(rows.size()));
    int first = static_cast<int>(std::floor(ScrollOffset() / step));
    // Offset 130 with step 55 gives row 2. The clamp covers overscroll at both ends: with 10 rows
    // and 5 shown, first is at most 5. As shown never exceeds the row count, the upper bound stays
    // at or above 0.
    first = std::clamp(first, 0, _rowCount - shown);

    // Objects already showing a wanted row keep it; the rest take the missing rows.
    std::vector<RecyclingRow*> free;
    std::vector<bool> covered(static_cast<std::size_t>(shown), false);
    for (RecyclingRow* r : rows) {
        if (r->_row >= first && r->_row < first + shown &&
            !covered[static_cast<std::size_t>(r->_row - first)]) {
            covered[static_cast<std::size_t>(r->_row - first)] = true;
            if (refillAll && _fill) _fill(*r, r->_row);
        } else {
            free.push_back(r);
        }
    }
    std::size_t nextFree = 0;
    for (int i = 0; i < shown; ++i) {
        if (covered[static_cast<std::size_t>(i)]) continue;
        // Cannot run out: there are at least as many objects as shown rows, and each covered row
        // uses up exactly one.
        RecyclingRow* r = free[nextFree++];
        r->_row = first + i;
        RectTransform& rect = RectTransform::Of(r->Object());
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({0.0f, height});
        // Row 3 with step 55 sits at y -165, below the content's top.
        rect.SetAnchoredPosition({0.0f, -step * static_cast<float>(r->_row)});
        r->Object().SetActive(true);
        if (_fill) _fill(*r, r->_row);
    }
    for (; nextFree < free.size(); ++nextFree) {
        free[nextFree]->_row = -1;
        free[nextFree]->Object().SetActive(false);
    }
    // Keep the objects in row order among the content's children.
    std::vector<RecyclingRow*> ordered;
    for (RecyclingRow* r : RowObjects())
        if (r->_row >= 0) ordered.push_back(r);
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->_row < b->_row; });
    for (std::size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

void RecyclingList::ScrollRowIntoView(int index) {
    if (index < 0 || index >= _rowCount) {
        Log::Warning("[RecyclingList] - ScrollRowIntoView: no such row (Row: {0}, Count: {1})", index,
                     _rowCount);
        return;
    }
    RectTransform* content = Content();
    if (!content) return;
    float step = Step();
    float viewHeight = ViewBounds().Size().y;
    float total = _rowCount * RowHeight() + (_rowCount - 1) * _gap;
    float offset = ScrollOffset();
    float top = step * static_cast<float>(index);
    float bottom = top + RowHeight();
    float wanted = offset;
    // A row above the view is aligned to the top edge, one below it to the bottom edge, and one
    // already whole stays put. With height 40, step 55, view 200 and offset 0, row 5 ends at 315,
    // so the wanted offset is 115.
    if (top < offset)
        wanted = top;
    else if (bottom > offset + viewHeight)
        wanted = bottom - viewHeight;
    // The inner max keeps the upper bound at 0 for a list shorter than the view.
    wanted = std::clamp(wanted, 0.0f, std::max(0.0f, total - viewHeight));
    Vec2 anchored = content->AnchoredPosition();
    anchored.y += wanted - offset;
    SetContentPosition(anchored);
    StopMovement();
    // Reflows at once, so RowShowing finds the row without waiting for the late update.
    Reflow(false);
}

// Keeps the template, fill and measured height, so a later SetRowCount can build the list again.
void RecyclingList::Clear() {
    for (RecyclingRow* r : RowObjects()) SceneObject::Destroy(&r->Object());
    _rows.clear();
    _rowCount = 0;
    if (RectTransform* content = Content()) {
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 0.0f);
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    }
    StopMovement();
}

void RecyclingList::OnLateUpdate() {
    // The base class goes first, so that Reflow reads the content position it leaves for this
    // frame.
    ScrollView::OnLateUpdate();
    Reflow(false);
}

}  // namespace Tessaly::Platform
