#pragma once

#include "platform/scene/Math.h"
#include "platform/widgets/LayoutGroup.h"

namespace Tessaly::Platform {

// Children in cells of one size, filling rows (or columns) from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }
    // Horizontal fills a row before the next one; vertical fills a column first.
    StartAxis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis axis) { _startAxis = axis; }
    // Flexible fits as many columns as the width allows.
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(Constraint constraint, int count = 1);

    // Columns and rows the current children take at the current width.
    int Columns() const;
    int Rows() const;

    LayoutSizes CalculateSizes(Layout& pass, int axis) override;
    void SetChildren(Layout& pass, int axis) override;

private:
    void Arrangement(int count, int& columns, int& rows) const;

    Vec2 _cellSize{100.0f, 100.0f};
    Vec2 _spacing{};
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Tessaly::Platform
