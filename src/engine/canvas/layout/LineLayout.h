#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Children in one line: see `RowLayout` and `ColumnLayout`.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Rebuild() override;

    float spacing = 0.0f;
    /// The children share the line's length equally.
    bool expand = false;
    /// The children take the line's whole breadth.
    bool stretch = false;
    /// The last child comes first.
    bool reverse = false;

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    void Resize(const std::vector<Child>& children) const;
    [[nodiscard]] Vector2 Measure(const std::vector<Child>& children) const;

    int along;
    int across;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace Engine
