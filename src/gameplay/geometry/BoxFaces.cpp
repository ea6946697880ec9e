/*
 * Gives the faces of a box their frames and places corner patches in a face's own coordinates.
 */
#include "gameplay/geometry/BoxFaces.h"

namespace Vessa::BBCurve::BoxFaces {

// Across and up are ordered so that their cross product is the negated normal; swapping them would
// turn Inward out of the box. For size (2, 4, 6) the top has origin (0, 2, 0) and extent (2, 6).
SlabFace Of(int index, Vector3 size) {
    const Vector3 x = Math::right, y = Math::up, z = Math::forward;
    const Vector3 half = size * 0.5f;
    switch (index) {
        case bottom: return {-y, -y * half.y, z, x, {size.z, size.x}};
        case top: return {y, y * half.y, x, z, {size.x, size.z}};
        case front: return {z, z * half.z, y, x, {size.y, size.x}};
        case back: return {-z, -z * half.z, x, y, {size.x, size.y}};
        case right: return {x, x * half.x, z, y, {size.z, size.y}};
        case left: return {-x, -x * half.x, y, z, {size.y, size.z}};
        default: return {};
    }
}

// For a 2 by 2 face with both sizes 0.25, a and b are 0.75 and the first patch spans (-0.75, 0.75)
// to (-0.5, 0.5).
std::array<Vector2, 16> LayoutPoints(Vector2 faceSize, float edgeSize, float cornerSize) {
    const float a = faceSize.x * 0.5f - edgeSize, b = faceSize.y * 0.5f - edgeSize, c = cornerSize;
    return {{{-a, b},
             {-a + c, b},
             {-a + c, b - c},
             {-a, b - c},
             {a, b},
             {a, b - c},
             {a - c, b - c},
             {a - c, b},
             {a, -b},
             {a - c, -b},
             {a - c, -b + c},
             {a, -b + c},
             {-a, -b},
             {-a, -b + c},
             {-a + c, -b + c},
             {-a + c, -b}}};
}

}  // namespace Vessa::BBCurve::BoxFaces
