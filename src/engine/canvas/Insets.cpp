/*
 * Reads two numbers as [horizontal, vertical] by repeating them, so [10, 20] gives left and right
 * 10, top and bottom 20; writes all four.
 */
#include "engine/canvas/Insets.h"

namespace Engine {

void FieldTraits<Insets>::Read(Insets& insets, const Json& json, const ReadContext&) {
    const Vector4 sides =
        json.Size() == 2 ? Vector4(ValueOf<Vector2>(json), ValueOf<Vector2>(json)) : ValueOf<Vector4>(json);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

Json FieldTraits<Insets>::Write(const Insets& insets) {
    return WriteValue(Vector4(insets.left, insets.top, insets.right, insets.bottom));
}

}  // namespace Engine
