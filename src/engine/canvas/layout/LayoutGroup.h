#pragma once

#include "engine/canvas/Align.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// How the group above treats this object.
class LayoutItem final : public Component {
public:
    void Describe(Fields& fields) override { fields("ignore", ignore)("flex", flex); }

    bool ignore = false;
    /// Its share of the room that the other children of a row or a column leave; with 0 it keeps its size.
    float flex = 0.0f;
};

/// Arranges its active children that have a rectangle, in their order, whatever their scale.
class LayoutGroup : public Layout {
public:
    void Describe(Fields& fields) override;

    /// Where the children lie when there is room to spare.
    Align align = Align::Center;

protected:
    struct Child {
        RectTransform* rect;
        float flex;
    };

    /// The children to arrange. Their anchors are gathered in one point, so that their sizes no longer follow the
    /// group's.
    [[nodiscard]] std::vector<Child> TakeChargeOfChildren() const;
    void RebuildChildren() const;
    /// The place, in the group's own space, of content of that size.
    [[nodiscard]] Rect ContentRect(Vector2 size) const;
    /// Puts a child's lower left corner at a point of the group's own space.
    void Put(RectTransform& child, Vector2 corner) const;
};

}  // namespace Engine
