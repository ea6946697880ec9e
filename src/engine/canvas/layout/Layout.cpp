/*
 * Drives layouts, each frame or at once through `RebuildAll`, and applies their measured size to
 * the rectangle.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

void Layout::Describe(Fields& fields) {
    fields("padding", padding)("fit", fit);
}

void Layout::RebuildAll(SceneObject& root) {
    for (const Transform* child : root.GetTransform().Children()) {
        // Children go first because an outer layout may measure them; inactive branches are
        // skipped.
        if (child->Object().IsActiveSelf()) RebuildAll(child->Object());
    }
    if (Layout* const layout = FindEnabled<Layout>(root)) layout->Rebuild();
}

void Layout::FitTo(Vector2 contentSize) const {
    if (fit == Fit::None) return;
    RectTransform& rect = GetRectTransform();
    const Vector2 wanted = contentSize + padding.Sum();
    // An axis that is not fitted keeps its present size, so with `Fit::Width` only the width
    // changes.
    rect.SetSize({FitsAxis(0) ? wanted.x : rect.Width(), FitsAxis(1) ? wanted.y : rect.Height()});
}

void Layout::LateUpdate() {
    // A group rebuilds its children itself, as it needs their sizes.
    const Transform* const parent = GetTransform().Parent();
    // Without this check a child would be rebuilt twice, once by the group and once by itself.
    if (!parent || !FindEnabled<LayoutGroup>(parent->Object())) Rebuild();
}

}  // namespace Engine
