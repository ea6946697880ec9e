#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Children in cells of one size, row by row from the top. A last row that is not full is aligned like the grid.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Rebuild() override;

    Vector2 cellSize{200.0f};
    Vector2 spacing;
    /// With 0, as many as fit.
    int columns = 0;

private:
    [[nodiscard]] int ColumnCount() const;
};

}  // namespace Engine
