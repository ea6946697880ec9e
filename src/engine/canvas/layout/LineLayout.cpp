/*
 * Lines children up along one axis, with the same code for rows and columns. `Resize` hands out
 * the room, nested layouts then settle within it, and only after that is the line measured, fitted
 * and placed, because a nested layout may change its own size.
 */
#include "engine/canvas/layout/LineLayout.h"

namespace Engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("expand", expand)("stretch", stretch)("reverse", reverse);
}

void LineLayout::Rebuild() {
    std::vector<Child> children = TakeChargeOfChildren();
    if (reverse) std::ranges::reverse(children);
    Resize(children);
    RebuildChildren();
    const Vector2 size = Measure(children);
    FitTo(size);

    const Rect content = ContentRect(size);
    float travelled = 0.0f;
    for (const Child& child : children) {
        const Vector2 childSize = child.rect->Size();
        Vector2 corner = content.Min() + (size - childSize) * Fractions(align);
        // Rows grow rightwards from the left edge, columns downwards from the top, where the
        // child's height is taken off to reach its lower corner.
        corner[along] = along == 0 ? content.x + travelled : content.Max().y - travelled - childSize.y;
        Put(*child.rect, corner);
        travelled += childSize[along] + spacing;
    }
}

void LineLayout::Resize(const std::vector<Child>& children) const {
    const Vector2 room = padding.Inside(LocalRect()).Size();
    const auto shareOf = [this](const Child& child) { return expand && child.flex == 0.0f ? 1.0f : child.flex; };
    // One spacing is added in advance, since the loop takes one off per child though there is one
    // gap fewer.
    float spare = room[along] + spacing;
    float shares = 0.0f;
    for (const Child& child : children) {
        shares += shareOf(child);
        spare -= spacing + (shareOf(child) > 0.0f ? 0.0f : child.rect->Size()[along]);
    }
    for (const Child& child : children) {
        Vector2 size = child.rect->Size();
        // With room 300, spacing 10, a fixed child of 80 and flexes 1 and 3, the spare 200 splits
        // into 50 and 150. An overfull line gives such children 0, not a negative size.
        if (shareOf(child) > 0.0f) size[along] = std::max(spare, 0.0f) * shareOf(child) / shares;
        if (stretch) size[across] = room[across];
        child.rect->SetSize(size);
    }
}

Vector2 LineLayout::Measure(const std::vector<Child>& children) const {
    Vector2 size;
    for (const Child& child : children) {
        const Vector2 childSize = child.rect->Size();
        // The first child, known by its address, has no gap before it.
        size[along] += childSize[along] + (&child == children.data() ? 0.0f : spacing);
        size[across] = std::max(size[across], childSize[across]);
    }
    return size;
}

}  // namespace Engine
