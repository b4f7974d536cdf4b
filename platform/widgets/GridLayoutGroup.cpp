/*
 * Places children in equal cells. Arrangement turns the child count into columns and rows, and
 * both measuring and placement use it, so they agree on the grid. With a flexible constraint it
 * reads the group's own rect, so the width has to be set before the vertical axis is measured.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    if (constraint != Constraint::Flexible && count < 1) {
        Log::Warning("[GridLayoutGroup] - SetConstraint: count must be at least 1 (Count: {0})", count);
        // Raised to 1 because Arrangement divides by a value taken from it.
        count = 1;
    }
    _constraint = constraint;
    _constraintCount = count;
}

void GridLayoutGroup::Arrangement(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = std::min(_constraintCount, count);
        rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = std::min(_constraintCount, count);
        columns = CeilDiv(count, rows);
    } else {
        float width = OwnRect().Size().x - PaddingTotal(0);
        // A row of n cells has n - 1 gaps, so one gap is added to the width: 320 with cells of 100
        // and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding error from turning
        // an exact fit into 2.
        int fit = static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)));
        fit = std::clamp(fit, 1, count);
        if (_startAxis == StartAxis::Horizontal) {
            columns = fit;
            rows = CeilDiv(count, columns);
        } else {
            float height = OwnRect().Size().y - PaddingTotal(1);
            int fitRows =
                static_cast<int>(std::floor((height + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y)));
            rows = std::clamp(fitRows, 1, count);
            columns = CeilDiv(count, rows);
        }
    }
}

int GridLayoutGroup::Columns() const {
    int columns, rows;
    Arrangement(static_cast<int>(LayoutChildren().size()), columns, rows);
    return columns;
}

int GridLayoutGroup::Rows() const {
    int columns, rows;
    Arrangement(static_cast<int>(LayoutChildren().size()), columns, rows);
    return rows;
}

LayoutSizes GridLayoutGroup::CalculateSizes(Layout&, int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    float gap = axis == 0 ? _spacing.x : _spacing.y;
    auto span = [&](int cells) { return cells <= 0 ? 0.0f : cells * cell + (cells - 1) * gap; };
    float padding = PaddingTotal(axis);
    // The width is what is being worked out here, so Arrangement, which reads it, is not used.
    // Seven children prefer ceil(2.65) = 3 columns.
    if (axis == 0 && _constraint == Constraint::Flexible) {
        // Free width: at least one column, ideally a square-ish grid.
        int ideal = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        return {padding + span(std::min(count, 1)), padding + span(ideal), 0.0f};
    }
    int columns, rows;
    Arrangement(count, columns, rows);
    float size = padding + span(axis == 0 ? columns : rows);
    return {size, size, 0.0f};
}

void GridLayoutGroup::SetChildren(Layout&, int axis) {
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    int columns, rows;
    Arrangement(count, columns, rows);
    // Leaves before the divisions below, as columns and rows are both 0.
    if (count == 0) return;
    float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    float gap = axis == 0 ? _spacing.x : _spacing.y;
    int cells = axis == 0 ? columns : rows;
    float used = cells * cell + (cells - 1) * gap;
    float inner = (axis == 0 ? OwnRect().Size().x : OwnRect().Size().y) - PaddingTotal(axis);
    // Alignment shares out spare room: 400 inside, 320 used and a fraction of 0.5 shift the grid
    // by 40. A grid too large starts at the padding.
    float start = PaddingStart(axis) + std::max(0.0f, inner - used) * AlignmentFraction(axis);
    for (int i = 0; i < count; ++i) {
        // Child 4 in 3 columns goes to column 1, row 1; filling columns of 2 rows, it goes to
        // column 2, row 0.
        int column = _startAxis == StartAxis::Horizontal ? i % columns : i / rows;
        int row = _startAxis == StartAxis::Horizontal ? i / columns : i % rows;
        int index = axis == 0 ? column : row;
        SetChildAlongAxis(*children[i], axis, start + index * (cell + gap), cell);
    }
}

}  // namespace Tessaly::Platform
