/*
 * Spreads the children over a full turn, and does so again only when their number changes or
 * forceUpdate asks for it once.
 */
#include "ui/widgets/CircleLayout.h"

REGISTER_COMPONENT(CircleLayout);

void CircleLayout::Describe(Engine::Fields& fields) {
    fields("forceUpdate", forceUpdate);
}

void CircleLayout::Update() {
    const int count = GetTransform().ChildCount();
    if (count == lastChildCount && !forceUpdate) return;
    lastChildCount = count;
    forceUpdate = false;
    for (int i = 0; i < count; ++i) {
        // Four children face 0, 90, 180 and 270 degrees.
        GetTransform().Child(i).SetLocalEulerAngles(Math::up *
                                                    (360.0f * static_cast<float>(i) / static_cast<float>(count)));
    }
}
