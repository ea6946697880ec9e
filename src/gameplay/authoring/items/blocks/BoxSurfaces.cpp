/*
 * Finds a point on one face of a box by choosing the face's middle, rotation and rectangle, then
 * moving across that rectangle.
 */
#include "gameplay/authoring/items/blocks/BoxSurfaces.h"

namespace Vessa::BoxSurfaces {

OrientedPoint At(int face, Vector3 extent, Vector2 relativePosition) {
    const Vector3 half = extent * 0.5f;
    struct Frame {
        Vector3 centre;
        Quaternion rotation;
        Vector2 size;
    };
    Frame frame;
    switch (face) {
        case bottom:
            frame = {{0, -half.y, 0}, Math::LookRotation(Math::up, -Math::forward), {extent.x, extent.z}};
            break;
        case top: frame = {{0, half.y, 0}, Math::LookRotation(-Math::up, Math::forward), {extent.x, extent.z}}; break;
        case front: frame = {{0, 0, half.z}, Math::LookRotation(-Math::forward), {extent.x, extent.y}}; break;
        case rear: frame = {{0, 0, -half.z}, Math::LookRotation(Math::forward), {extent.x, extent.y}}; break;
        case right: frame = {{half.x, 0, 0}, Math::LookRotation(-Math::right), {extent.z, extent.y}}; break;
        case left: frame = {{-half.x, 0, 0}, Math::LookRotation(Math::right), {extent.z, extent.y}}; break;
        default: return OrientedPoint::zero;
    }
    // Measured from the middle of the face: on the top of a 4 x 2 x 6 box the rectangle is 4 x 6,
    // so (1, 0.5) gives an offset of (2, 0), which the frame's rotation then turns into the box's
    // axes.
    const Vector2 offset = (relativePosition - Vector2(0.5f)) * frame.size;
    return {frame.centre + frame.rotation * Vector3(offset, 0.0f), frame.rotation};
}

}  // namespace Vessa::BoxSurfaces
