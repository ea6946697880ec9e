#pragma once

#include "foundation/math/OrientedPoint.h"

namespace Vessa {

/// Points on a rectangle that stands in the x-y plane of `center`, for trying out anchoring.
struct AnchoringSurface {
    /// (0.5, 0.5) is the centre itself, (0, 0) the corner at minus half the width and height; the point turns with
    /// the centre.
    static OrientedPoint GetRectangularAnchoringPoint(const Vector2& relativePosition, const OrientedPoint& center,
                                                      float width, float height) {
        const Vector3 local((relativePosition.x - 0.5f) * width, (relativePosition.y - 0.5f) * height, 0.0f);
        return {center.TransformPoint(local), center.rotation};
    }
};

}  // namespace Vessa
