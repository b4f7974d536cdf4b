#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/ScrollView.h"

namespace Tessaly::Platform {

class RecyclingRow;

// A vertical list of any number of rows shown with a few row objects: only as many as
// the viewport needs plus one are made (from an ObjectTemplates row template, under the
// content), and as the list scrolls each object that leaves the view is moved to a row
// coming into view and filled again. Rows stand top to bottom, `Gap` apart; the content's
// height follows the row count.
//
// The fill callback runs for every row object that comes to show a row, with the object
// and the row index; rows are handed out in row order and the objects are kept in row
// order among their siblings.
//
// Without a content rect set, the list makes "Viewport" (stretched, with a RectMask) and
// "Content" (anchored to the viewport's top) below itself.
class RecyclingList : public ScrollView {
public:
    using Fill = std::function<void(RecyclingRow& row, int index)>;
    static constexpr float DEFAULT_GAP = 15.0f;

    RecyclingList() { SetHorizontal(false); }

    const std::string& RowTemplate() const { return _template; }
    void SetRowTemplate(std::string name) { _template = std::move(name); }
    float Gap() const { return _gap; }
    void SetGap(float gap);
    // The row height in canvas units: the template's rect height unless set.
    float RowHeight() const;
    void SetRowHeight(float height);

    int RowCount() const { return _rowCount; }
    void SetRowCount(int count);
    void SetFill(Fill fill);

    // Scrolls the least distance that shows the whole row (to the top or bottom edge).
    void ScrollRowIntoView(int index);
    // Fills every shown row again (the data behind them changed).
    void Refresh();
    // No rows; the row objects are destroyed and the list is back at the top.
    void Clear();

    // The row objects made so far (shown and unused).
    std::vector<RecyclingRow*> RowObjects() const;
    // The object showing `index`, or nullptr when that row is out of view.
    RecyclingRow* RowShowing(int index) const;

protected:
    void OnLateUpdate() override;

private:
    void EnsureStructure();
    RecyclingRow* MakeRow();
    void Reflow(bool refillAll);
    float Step() const { return RowHeight() + _gap; }
    // How far the content's top is above the viewport's top.
    float ScrollOffset() const;

    std::string _template;
    float _gap = DEFAULT_GAP;
    float _rowHeight = 0.0f;
    float _measuredHeight = 0.0f;
    int _rowCount = 0;
    Fill _fill;
    std::vector<Weak<RecyclingRow>> _rows;
    bool _templateErrorLogged = false;
};

}  // namespace Tessaly::Platform
