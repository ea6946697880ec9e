/*
 * Gives groups their shared steps: collect the children, rebuild nested layouts, find the
 * content's place and put each child there. Positions are reckoned from the corner set by
 * `childAnchor`, so `Put` relies on `TakeChargeOfChildren` having set the anchors.
 */
#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {
namespace {

/// Children hang on the top left corner, where lists begin.
constexpr Vector2 childAnchor = Fractions(Align::TopLeft);

}  // namespace

REGISTER_COMPONENT(LayoutItem);

void LayoutGroup::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("align", align);
}

std::vector<LayoutGroup::Child> LayoutGroup::TakeChargeOfChildren() const {
    std::vector<Child> children;
    for (const Transform* transform : GetTransform().Children()) {
        const SceneObject& object = transform->Object();
        const auto rect = object.GetComponent<RectTransform>();
        const auto item = object.GetComponent<LayoutItem>();
        if (!rect || !object.IsActiveSelf() || (item && item->ignore)) continue;
        // Read before the anchors change, since the size of a stretched child depends on them.
        const Vector2 size = rect->Size();
        rect->SetAnchors(childAnchor);
        rect->SetSizeDelta(size);
        children.push_back({rect, item ? item->flex : 0.0f});
    }
    return children;
}

void LayoutGroup::RebuildChildren() const {
    // Ignored children are included: their own `LateUpdate` leaves the rebuild to this group.
    for (const Transform* child : GetTransform().Children()) {
        if (!child->Object().IsActiveSelf()) continue;
        if (Layout* const layout = FindEnabled<Layout>(child->Object())) layout->Rebuild();
    }
}

Rect LayoutGroup::ContentRect(Vector2 size) const {
    const Rect room = padding.Inside(LocalRect());
    // Content of 100 in a room of 300 starts 100 in when centred; content larger than the room
    // sticks out on both sides.
    const Vector2 corner = room.Min() + (room.Size() - size) * Fractions(align);
    return Rect::Between(corner, corner + size);
}

void LayoutGroup::Put(RectTransform& child, Vector2 corner) const {
    const Rect own = LocalRect();
    // The anchored position runs from the anchor to the pivot, so the corner is first moved to the
    // pivot.
    child.SetAnchoredPosition(corner + child.Size() * child.Pivot() - (own.Min() + own.Size() * childAnchor));
}

}  // namespace Engine
