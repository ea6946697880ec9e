/*
 * Places children in equal cells, counted from a fixed column number or from the width at hand.
 * The group takes its new size before the cells are placed in it, and nested layouts are rebuilt
 * last, with their cell's size already set.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace Engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

void GridLayout::Rebuild() {
    const std::vector<Child> children = TakeChargeOfChildren();
    const int count = static_cast<int>(children.size());
    const int perRow = ColumnCount();
    const Vector2 pitch = cellSize + spacing;
    // Rows are rounded up: 7 children at 3 per row make 3 rows.
    const Vector2Int cells(std::min(perRow, count), (count + perRow - 1) / perRow);
    // The last cell has no gap after it; without children this would be negative, hence the limit.
    const Vector2 size = glm::max(Vector2(cells) * pitch - spacing, 0.0f);
    FitTo(size);

    const Rect content = ContentRect(size);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // In that example the last row lacks 2 cells, so centring moves its only child by 1 cell;
        // full rows give 0.
        const int missing = std::max(0, row * perRow + cells.x - count);
        const Vector2 cell(static_cast<float>(i % perRow) + static_cast<float>(missing) * Fractions(align).x,
                           cells.y - 1 - row);
        RectTransform& child = *children[static_cast<std::size_t>(i)].rect;
        child.SetSize(cellSize);
        Put(child, content.Min() + cell * pitch);
    }
    RebuildChildren();
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float tolerance = 0.01f;
    // The tolerance keeps a column that fits exactly from being lost to float rounding.
    const float room = padding.Inside(LocalRect()).width + tolerance;
    return std::max(1, Math::FloorToInt((room + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f)));
}

}  // namespace Engine
